#pragma once

#include <unordered_map>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/runtime/runtime.h"

namespace Engine {

class Font;

/// A character as some font draws it.
struct Glyph {
    /// Null for one that leaves no ink.
    const Font* Source = nullptr;
    unsigned Index = 0;
    /// In ems.
    float Advance = 0;
};

/// The game's fonts in their order of preference. One is opened when a character is missing from all before it.
class FontStack final : public Subsystem {
public:
    FontStack();

    /// The first font's empty box, for a character that none has.
    const Glyph& Find(char32_t character);

private:
    Glyph Search(char32_t character) const;

    std::vector<Asset<Font>> _fonts;
    std::unordered_map<char32_t, Glyph> _glyphs;
};

}  // namespace Engine
