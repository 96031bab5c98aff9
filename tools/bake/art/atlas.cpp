#include "tools/bake/art/atlas.h"

#include <algorithm>
#include <bit>
#include <memory>
#include <span>

#include <zstd.h>

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

#include "engine/graphics/textures/baked_art.h"
#include "engine/graphics/textures/halving.h"
#include "engine/graphics/textures/texel_blocks.h"

namespace Bake {
namespace {

constexpr int MaxPageSide = 2048;
/// Rasters are laid out in cells of the smallest mipmap, with one cell of their own edge colour on every side.
constexpr int CellSide = 4;

/// The game decompresses a page a strip of rows at a time, through a buffer the size of the window that the data may
/// look back into: a window of 64 rows of the widest page keeps that buffer small, at about the same ratio.
std::string CompressBytes(std::span<const std::byte> data, int level) {
    constexpr int WindowLog = 19;
    const std::unique_ptr<ZSTD_CCtx, decltype(&ZSTD_freeCCtx)> context(ZSTD_createCCtx(), &ZSTD_freeCCtx);
    ZSTD_CCtx_setParameter(context.get(), ZSTD_c_compressionLevel, level);
    ZSTD_CCtx_setParameter(context.get(), ZSTD_c_windowLog, WindowLog);
    std::string bytes(ZSTD_compressBound(data.size()), '\0');
    bytes.resize(ZSTD_compress2(context.get(), bytes.data(), bytes.size(), data.data(), data.size()));
    return bytes;
}

std::string CompressTexels(std::span<const std::uint32_t> texels, int level) {
    return CompressBytes(std::as_bytes(texels), level);
}

int CellsFor(int texels) {
    return (texels + CellSide - 1) / CellSide + 2;
}

bool IsBackdrop(const RasterShape& shape) {
    return std::max(shape.Width, shape.Height) > MaxPageSide - 2 * CellSide ||
           shape.Width * shape.Height > MaxPageSide * MaxPageSide / 6;
}

/// A software driver compiles a program anew for a texture with a side that is a power of two, which most pages and
/// backdrops have not, so a page with such a side grows by a cell of nothing.
int AvoidPowerOfTwo(int side) {
    return std::has_single_bit(static_cast<unsigned>(side)) ? side + CellSide : side;
}

/// Takes as many of the waiting rectangles as fit.
AtlasPage FillPage(std::vector<stbrp_rect>& waiting, const std::vector<const StoredRaster*>& rasters) {
    constexpr int Cells = MaxPageSide / CellSide;
    std::vector<stbrp_node> nodes(Cells);
    stbrp_context packer;
    stbrp_init_target(&packer, Cells, Cells, nodes.data(), Cells);
    stbrp_pack_rects(&packer, waiting.data(), static_cast<int>(waiting.size()));

    AtlasPage page;
    for (const stbrp_rect& cells : waiting) {
        if (cells.was_packed) {
            const RasterShape shape = rasters[cells.id]->GetShape();
            const Engine::TexelRect place{(cells.x + 1) * CellSide, (cells.y + 1) * CellSide, shape.Width,
                                          shape.Height};
            page.Items.push_back({static_cast<size_t>(cells.id), rasters[cells.id], place});
            page.Width = std::max(page.Width, (cells.x + cells.w) * CellSide);
            page.Height = std::max(page.Height, (cells.y + cells.h) * CellSide);
        }
    }
    std::erase_if(waiting, [](const stbrp_rect& cells) { return cells.was_packed != 0; });
    page.Width = AvoidPowerOfTwo(page.Width);
    page.Height = AvoidPowerOfTwo(page.Height);
    return page;
}

/// Repeats the raster's edges around it, so that filtering never reaches a neighbour.
void CopyWithEdges(const AtlasPage::Item& item, const AtlasPage& page, std::vector<std::uint32_t>& pageTexels) {
    const std::vector<std::uint32_t> texels = item.Raster->GetTexels();
    const auto [left, top, width, height] = item.Place;
    const int edge = std::min(left, CellSide);
    for (int y = -edge; y < height + edge; ++y) {
        const std::uint32_t* from = &texels[static_cast<size_t>(std::clamp(y, 0, height - 1)) * width];
        std::uint32_t* to = &pageTexels[static_cast<size_t>(top + y) * page.Width + left];
        std::fill_n(to - edge, edge, from[0]);
        std::copy_n(from, width, to);
        std::fill_n(to + width, edge, from[width - 1]);
    }
}

/// The blocks of the page, then those of its halvings, so that the game packs none of them itself.
std::vector<std::uint8_t> PackLevels(const std::vector<std::uint32_t>& pageTexels, int width, int height) {
    const auto* first = reinterpret_cast<const std::uint8_t*>(pageTexels.data());
    std::vector<std::uint8_t> level(first, first + pageTexels.size() * sizeof(std::uint32_t));
    std::vector<std::uint8_t> blocks = Engine::TexelBlocks::Pack(level, width, height);
    for (int halving = 1; halving <= Engine::BakedTexture::Halvings && width > 1 && height > 1; ++halving) {
        std::vector<std::uint8_t> half(static_cast<size_t>(width / 2) * (height / 2) * sizeof(std::uint32_t));
        Engine::HalveRows<sizeof(std::uint32_t)>(level.data(), width, height / 2, half.data());
        width /= 2;
        height /= 2;
        level = std::move(half);
        const std::vector<std::uint8_t> packed = Engine::TexelBlocks::Pack(level, width, height);
        blocks.insert(blocks.end(), packed.begin(), packed.end());
    }
    return blocks;
}

}  // namespace

std::string StoredRaster::Store(Raster raster) {
    static_assert(std::endian::native == std::endian::little);
    for (std::uint32_t& texel : raster.Texels) {
        texel = (texel & 0xff00ff00) | (texel >> 16 & 0xff) | (texel & 0xff) << 16;
    }
    return Engine::WriteBakedHeader(raster.Shape) + CompressTexels(raster.Texels, 1);
}

RasterShape StoredRaster::GetShape() const {
    return Engine::ReadBakedHeader<RasterShape>(_bytes);
}

std::vector<std::uint32_t> StoredRaster::GetTexels() const {
    const RasterShape shape = GetShape();
    std::vector<std::uint32_t> texels(static_cast<size_t>(shape.Width) * shape.Height);
    const size_t size = texels.size() * sizeof(std::uint32_t);
    if (ZSTD_decompress(texels.data(), size, &_bytes[sizeof(shape)], _bytes.size() - sizeof(shape)) != size) {
        throw std::runtime_error("a raster in the bake's cache is damaged");
    }
    return texels;
}

std::vector<AtlasPage> AtlasPage::Pack(const std::vector<const StoredRaster*>& rasters) {
    std::vector<AtlasPage> pages;
    std::vector<stbrp_rect> waiting;
    for (size_t index = 0; index < rasters.size(); ++index) {
        const RasterShape shape = rasters[index]->GetShape();
        if (IsBackdrop(shape) || rasters.size() == 1) {
            pages.push_back({shape.Width, shape.Height, {{index, rasters[index], {0, 0, shape.Width, shape.Height}}}});
        } else {
            waiting.push_back({.id = static_cast<int>(index), .w = CellsFor(shape.Width), .h = CellsFor(shape.Height)});
        }
    }
    while (!waiting.empty()) {
        pages.push_back(FillPage(waiting, rasters));
    }
    return pages;
}

std::string AtlasPage::Bake(PageUse use) const {
    constexpr int CompressionLevel = 6;
    std::vector<std::uint32_t> texels(static_cast<size_t>(Width) * Height);
    for (const Item& item : Items) {
        CopyWithEdges(item, *this, texels);
    }
    const bool isOpaque = std::ranges::all_of(texels, [](std::uint32_t texel) { return texel >> 24 == 0xff; });
    const bool inBlocks = !use.IsDrawnEveryFrame && std::min(Width, Height) >= Engine::TexelBlocks::Side;
    const std::string header =
        Engine::WriteBakedHeader(Engine::BakedTexture{Width, Height, isOpaque, use.IsDrawnSmall, inBlocks});
    if (!inBlocks) {
        return header + CompressTexels(texels, CompressionLevel);
    }
    const std::vector<std::uint8_t> blocks = PackLevels(texels, Width, Height);
    return header + CompressBytes(std::as_bytes(std::span(blocks)), CompressionLevel);
}

}  // namespace Bake
