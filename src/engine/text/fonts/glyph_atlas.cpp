#include "engine/text/fonts/glyph_atlas.h"

#include <algorithm>
#include <bit>

#include "engine/assets/assets.h"
#include "engine/data/numbers.h"
#include "engine/text/fonts/font.h"

namespace Engine {

namespace {

constexpr int PageSide = 1024;
constexpr size_t MaxPages = 3;

/// Eight sizes to each doubling above 32 pixels, so that a text that grows or shrinks needs few of them.
int ChooseRasterSize(float pixelsPerEm) {
    const int size = std::clamp(RoundToInt(pixelsPerEm), 8, 256);
    const int step = size <= 32 ? 1 : static_cast<int>(std::bit_floor(static_cast<unsigned>(size))) / 8;
    return (size + step - 1) / step * step;
}

}  // namespace

GlyphAtlas::GlyphAtlas() {
    Runtime::On(FramePhase::Input).Add(this, &GlyphAtlas::Tidy);
}

const AtlasGlyph& GlyphAtlas::Find(const Glyph& glyph, float pixelsPerEm, float spread) {
    const int size = ChooseRasterSize(pixelsPerEm);
    const int quarters = RoundToInt(Clamp01(spread) * size * 4);
    const auto [entry, isNew] = _glyphs.try_emplace({glyph.Source, glyph.Index, size, quarters});
    if (isNew && glyph.Source) {
        entry->second = Add(glyph.Source->Rasterize(glyph.Index, size, quarters / 4.0f), size);
        _hasReadFonts = true;
    }
    return entry->second;
}

AtlasGlyph GlyphAtlas::Add(const GlyphPicture& picture, int pixelsPerEm) {
    // A clear texel on every side lets the edges fade when the glyph lies between pixels.
    const int width = picture.Width + 2;
    const int height = picture.Height + 2;
    if (picture.Texels.empty() || std::max(width, height) > PageSide) {
        return {};
    }
    const TexelRect block = Reserve(width, height);
    Texture& page = *_pages.back();
    page.Write({block.X + 1, block.Y + 1, picture.Width, picture.Height}, picture.Texels);
    const Vector2 corner(picture.Left - 1, picture.Top + 1 - height);
    return {&page, {corner / pixelsPerEm, (corner + Vector2(width, height)) / pixelsPerEm}, page.GetUv(block)};
}

TexelRect GlyphAtlas::Reserve(int width, int height) {
    if (_shelf.Width + width > PageSide) {
        _shelf = {.Y = _shelf.Y + _shelf.Height};
    }
    if (_pages.empty() || _shelf.Y + height > PageSide) {
        _pages.push_back(std::make_unique<Texture>(PageSide, PageSide, TextureFormat::Coverage));
        _shelf = {};
    }
    const TexelRect block{_shelf.Width, _shelf.Y, width, height};
    _shelf.Width += width;
    _shelf.Height = std::max(_shelf.Height, height);
    return block;
}

void GlyphAtlas::Tidy() {
    ClearIfOvergrown();
    ReleaseFontPagesIfRead();
}

void GlyphAtlas::ClearIfOvergrown() {
    if (_pages.size() > MaxPages) {
        _glyphs.clear();
        _pages.clear();
    }
}

// A glyph's outline is read from the font's bytes in its bundle, and the system maps the file around a page that is
// touched in blocks of up to some megabytes: a large font's pages would stay in memory until the scenes next trim it.
void GlyphAtlas::ReleaseFontPagesIfRead() {
    if (_hasReadFonts) {
        Assets::ReleaseFilePages();
        _hasReadFonts = false;
    }
}

}  // namespace Engine
