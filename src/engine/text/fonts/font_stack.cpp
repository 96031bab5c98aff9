/*
 * Finds the first font in order that has a character, and remembers each answer, even that no font
 * has it.
 */
#include "engine/text/fonts/font_stack.h"

#include "engine/assets/assets.h"
#include "engine/data/strings.h"
#include "engine/text/fonts/font.h"

namespace Engine {

namespace {

/// Control codes, joiners and marks of direction.
bool TakesNoRoom(char32_t character) {
    return (character < ' ' && character != '\t') || (character >= 0x200B && character <= 0x200F) ||
           character == 0xFE0F || character == 0xFEFF;
}

}  // namespace

FontStack::FontStack() {
    for (const std::string& key : Assets::GetKeys<Font>()) {
        _fonts.emplace_back(key);
    }
    if (_fonts.empty()) {
        // `Search` takes the first font without a check.
        throw AssetError("The assets hold no font");
    }
}

const Glyph& FontStack::Find(char32_t character) {
    const auto known = _glyphs.find(character);
    // Nothing is removed from the map and its growth leaves references to values valid, so an
    // answer stays good as long as the stack.
    return known != _glyphs.end() ? known->second : _glyphs[character] = Search(character);
}

Glyph FontStack::Search(char32_t character) const {
    const Font& first = *_fonts.front();
    // Tested before white space, so that a line break gets no advance.
    if (TakesNoRoom(character)) {
        return {};
    }
    if (IsWhiteSpace(character)) {
        return {.Advance = first.GetAdvance(first.FindGlyph(' '))};
    }
    for (const Asset<Font>& font : _fonts) {
        if (const unsigned index = font->FindGlyph(character)) {
            return {font.Get(), index, font->GetAdvance(index)};
        }
    }
    return {&first, 0, first.GetAdvance(0)};
}

}  // namespace Engine
