#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/assets/asset_type.h"

namespace Engine {

/// A glyph's coverage in rows from the top, and where its upper left corner lies from the pen, with Y up.
struct GlyphPicture {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    std::vector<std::uint8_t> Texels;
};

/// One font file. Lengths are in ems and unhinted, so a text is laid out the same at every size.
class Font {
public:
    explicit Font(const AssetData& data);
    ~Font();

    /// Zero when the font lacks the character.
    unsigned FindGlyph(char32_t character) const;
    float GetAdvance(unsigned glyph) const;
    float GetKerning(unsigned left, unsigned right) const;

    /// `spread` grows the shape by so many pixels on every side, with round corners.
    GlyphPicture Rasterize(unsigned glyph, int pixelsPerEm, float spread) const;

private:
    struct Face;

    AssetData _data;
    std::unique_ptr<Face> _face;
};

}  // namespace Engine
