#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/text/fonts/font_stack.h"

namespace Engine {

struct Sprite;

/// The part of a text between `<link=id>` and `</link>`.
struct TextLink {
    std::string Id;
    std::string Text;
};

/// A character or an inline sprite, with what the tags around it say.
struct TextSymbol {
    /// Stands for a sprite.
    static constexpr char32_t Picture = 0xFFFC;

    char32_t Character = 0;
    Glyph Shape;
    Asset<Sprite> Icon;
    std::optional<Color> Tint;
    std::optional<size_t> Link;
    bool IsUnderlined = false;
    /// To the next symbol, in ems.
    float Advance = 0;
};

/// A text with its tags understood and its glyphs chosen.
struct ShapedText {
    /// The height of a sprite, in ems.
    static constexpr float IconHeight = 1.15f;

    static ShapedText FromPlain(std::string_view text);
    /// What is not a known tag shows as it stands.
    static ShapedText FromMarkup(std::string_view text, std::string_view spriteFolder);

    std::vector<TextSymbol> Symbols;
    std::vector<TextLink> Links;
};

}  // namespace Engine
