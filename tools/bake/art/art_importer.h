#pragma once

#include <span>
#include <vector>

#include "tools/bake/art/art_library.h"
#include "tools/bake/art/atlas.h"
#include "tools/bake/importer.h"

namespace Bake {

/// Turns SVG text into sprites and their atlases. Another importer can hand it drawings that it has generated, which
/// may use the palette and everything else under `assets/art/`:
///
///     grounds.push_back({.Key = "grounds/" + level.Key, .Path = level.Path, .Text = PaintGround(level)});
///     baking.GetShared<ArtImporter>().Import(grounds);
class ArtImporter {
public:
    explicit ArtImporter(Baking& baking);

    /// Only the sprites of one call share atlases. Not within `Baking::ForEach`.
    void Import(std::span<const Source> sources);
    void ImportArtFolder() { MakeSprites(_artFolder); }

private:
    struct Piece;

    void AddToLibrary(std::span<const Source> sources);
    void MakeSprites(std::span<const Source> sources);
    std::vector<Piece> DrawPieces(std::span<const Source> sources);
    void AddAtlas(const std::string& label, const std::vector<const Piece*>& pieces, PageUse use);
    void ReportingFaults(const Source& source, const std::function<void()>& work);

    Baking& _baking;
    std::vector<Source> _artFolder;
    ArtLibrary _library;
};

}  // namespace Bake
