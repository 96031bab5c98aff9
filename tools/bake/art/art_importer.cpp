#include "tools/bake/art/art_importer.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <tuple>

#include <fmt/format.h>

#include "engine/graphics/textures/baked_art.h"
#include "tools/bake/art/atlas.h"

namespace Bake {
namespace {

const Importer artImporter("art", [](Baking& baking) { baking.GetShared<ArtImporter>().ImportArtFolder(); });

/// What a raster depends on besides the markup.
std::string DescribeRasterSettings(const Drawing& drawing) {
    std::string settings = fmt::format("raster 1, scale {}", drawing.Scale);
    if (const auto& frame = drawing.Frame) {
        settings += fmt::format(", frame {} {} {} {}", frame->Min.X, frame->Min.Y, frame->Max.X, frame->Max.Y);
    }
    if (const auto& pivot = drawing.Pivot) {
        settings += fmt::format(", pivot {} {}", pivot->X, pivot->Y);
    }
    return settings;
}

void CheckSlices(const Drawing& drawing, Engine::Vector2 size) {
    const Engine::SpriteBorder& border = drawing.Border;
    if (border.Left + border.Right >= size.X || border.Top + border.Bottom >= size.Y) {
        throw ArtError(drawing.Line, "data-slice leaves no middle to stretch");
    }
}

/// Drawn on the reference screen, where an art pixel is a pixel, at less than half its texels, it needs mipmaps. The
/// driver makes them for a whole page at once, and for a large page they cost a third of it again, so such sprites get
/// pages of their own.
bool IsDrawnSmall(const Drawing& drawing, const RasterShape& shape) {
    constexpr float MipmapShrink = 2;
    const float longerSide = std::max(shape.Size.X, shape.Size.Y);
    return drawing.DrawnAt && drawing.Scale * longerSide > MipmapShrink * *drawing.DrawnAt;
}

/// Atlases of what one window, one landscape or one kind of worker shows, whose small sprites leave with it.
constexpr std::array OwnSmallSetPrefixes = {std::string_view("windows/"), std::string_view("levels/"),
                                            std::string_view("ground/"), std::string_view("workers/")};

/// The small pages of the shared atlases are one set, as an icon is mostly drawn on a small frame of another. A
/// window's atlas keeps its small sprites apart as well, on pages that leave with the window, so that what the menus'
/// windows draw small is not held by a level that draws the rest; so do a landscape's ground, whose road no level of
/// another landscape draws, and a kind of worker that only some levels have, whose parts are drawn together.
std::string GetSmallSet(const std::string& atlas) {
    const auto isOwn = [&](std::string_view prefix) { return atlas.starts_with(prefix); };
    return std::ranges::any_of(OwnSmallSetPrefixes, isOwn) ? atlas : "";
}

}  // namespace

/// One sprite on its way through the import.
struct ArtImporter::Piece {
    const Source* File;
    Bake::Drawing Drawing;
    StoredRaster Raster;

    SourcePlace GetPlace() const { return File->At(Drawing.Line); }
};

ArtImporter::ArtImporter(Baking& baking) : _baking(baking), _artFolder(baking.GetSources("art", ".svg")) {
    AddToLibrary(_artFolder);
}

void ArtImporter::Import(std::span<const Source> sources) {
    AddToLibrary(sources);
    MakeSprites(sources);
}

void ArtImporter::AddToLibrary(std::span<const Source> sources) {
    for (const Source& source : sources) {
        ReportingFaults(source, [&] { _library.Add(source.Key, source.Text); });
    }
}

void ArtImporter::MakeSprites(std::span<const Source> sources) {
    const std::vector<Piece> pieces = DrawPieces(sources);
    // What is drawn in every frame keeps pages of its own, so that the rest of its atlas stays in blocks.
    std::map<std::tuple<std::string, std::string, PageUse>, std::vector<const Piece*>> byPages;
    for (const Piece& piece : pieces) {
        if (!piece.Raster.IsEmpty()) {
            const std::string label = _baking.GetLabel(Engine::TypeOf<Engine::Sprite>()->Name, piece.Drawing.Key);
            const PageUse use{IsDrawnSmall(piece.Drawing, piece.Raster.GetShape()), piece.Drawing.IsDrawnEveryFrame};
            const std::string atlas = use.IsDrawnSmall ? GetSmallSet(piece.Drawing.Atlas) : piece.Drawing.Atlas;
            byPages[{label, atlas, use}].push_back(&piece);
        }
    }
    for (const auto& [name, members] : byPages) {
        AddAtlas(std::get<0>(name), members, std::get<2>(name));
    }
}

std::vector<ArtImporter::Piece> ArtImporter::DrawPieces(std::span<const Source> sources) {
    std::vector<Piece> pieces;
    for (const Source& source : sources) {
        ReportingFaults(source, [&] {
            for (Drawing& drawing : _library.GetDrawings(source.Key)) {
                pieces.push_back({&source, std::move(drawing)});
            }
        });
    }
    _baking.ForEach(pieces.size(), [&](size_t index) {
        Piece& piece = pieces[index];
        const Drawing& drawing = piece.Drawing;
        ReportingFaults(*piece.File, [&] {
            const auto draw = [&] { return StoredRaster::Store(Raster::Draw(drawing)); };
            piece.Raster = StoredRaster(_baking.Cached({DescribeRasterSettings(drawing), drawing.Markup}, draw));
            CheckSlices(drawing, piece.Raster.GetShape().Size);
        });
    });
    return pieces;
}

void ArtImporter::AddAtlas(const std::string& label, const std::vector<const Piece*>& pieces, PageUse use) {
    std::vector<const StoredRaster*> rasters(pieces.size());
    std::ranges::transform(pieces, rasters.begin(), [](const Piece* piece) { return &piece->Raster; });
    const std::vector<AtlasPage> pages = AtlasPage::Pack(rasters);

    _baking.ForEach(pages.size(), [&](size_t index) {
        const AtlasPage& page = pages[index];
        // No two pages share a sprite, so the first one's key can name the page.
        const Piece& first = *pieces[page.Items.front().Index];
        std::string layout = fmt::format("atlas 6, {}{}{} x {}", use.IsDrawnSmall ? "small, " : "",
                                         use.IsDrawnEveryFrame ? "every frame, " : "", page.Width, page.Height);
        for (const auto& [member, raster, place] : page.Items) {
            const Piece& piece = *pieces[member];
            const RasterShape shape = raster->GetShape();
            const Engine::BakedSprite sprite{shape.Size, shape.Pivot, piece.Drawing.Border, shape.Content,
                                             place.GetUv(page.Width, page.Height)};
            _baking.Add<Engine::Sprite>(piece.Drawing.Key, WriteBakedHeader(sprite) + first.Drawing.Key,
                                        piece.GetPlace());
            layout += fmt::format(", at {} {}: ", place.X, place.Y) + raster->GetBytes();
        }
        _baking.AddToLabel(label, Engine::TypeOf<Engine::Texture>()->Name, first.Drawing.Key,
                           _baking.Cached({layout}, [&] { return page.Bake(use); }), first.GetPlace());
    });
}

void ArtImporter::ReportingFaults(const Source& source, const std::function<void()>& work) {
    try {
        work();
    } catch (const ArtError& error) {
        _baking.Report({source.At(error.Line), error.what()});
    }
}

}  // namespace Bake
