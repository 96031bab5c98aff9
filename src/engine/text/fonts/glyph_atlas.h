#pragma once

#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "engine/graphics/textures/texture.h"
#include "engine/text/fonts/font_stack.h"

namespace Engine {

struct GlyphPicture;

/// Where the atlas holds a glyph.
struct AtlasGlyph {
    /// Null when there is nothing to draw.
    const Texture* Page = nullptr;
    /// Around the pen, in ems.
    Rect Area;
    Rect Uv;
};

/// Keeps glyphs drawn at the sizes at which they reach the screen, so that text is sharp at any scale. When it has
/// grown too large it starts afresh between two frames.
class GlyphAtlas final : public Subsystem {
public:
    GlyphAtlas();

    /// `spread` is in ems. The answer is good for this frame.
    const AtlasGlyph& Find(const Glyph& glyph, float pixelsPerEm, float spread);

private:
    AtlasGlyph Add(const GlyphPicture& picture, int pixelsPerEm);
    TexelRect Reserve(int width, int height);
    /// Between two frames.
    void Tidy();
    void ClearIfOvergrown();
    void ReleaseFontPagesIfRead();

    /// By font, glyph, size and quarter pixels of spread.
    std::map<std::tuple<const Font*, unsigned, int, int>, AtlasGlyph> _glyphs;
    std::vector<std::unique_ptr<Texture>> _pages;
    /// The filled part of the last page's last row of glyphs.
    TexelRect _shelf;
    /// Whether a glyph was drawn since the fonts' pages last went.
    bool _hasReadFonts = false;
};

}  // namespace Engine
