/*
 * Turns a text, with or without tags, into a row of symbols that each carry their glyph or
 * picture, tint, link and advance. `Shape` walks the text from the front and either applies a
 * whole tag or adds one character. Tags mostly change the state that `AddCharacter` copies into
 * each symbol after them: the open colors, the current link and the underline.
 */
#include "engine/text/layout/markup.h"

#include "engine/assets/assets.h"
#include "engine/data/ordered_map.h"
#include "engine/data/strings.h"
#include "engine/data/utf8.h"
#include "engine/graphics/sprite.h"
#include "engine/math/codecs.h"
#include "engine/text/fonts/font.h"

namespace Engine {

namespace {

// A known name becomes its code, in upper or lower case, and anything else is parsed as it stands:
// "Red" is read as "#f00".
std::optional<Color> ParseTagColor(const std::string& value) {
    static const OrderedMap<std::string, std::string> names{{"black", "#000"},    {"white", "#fff"}, {"red", "#f00"},
                                                            {"green", "#0f0"},    {"blue", "#00f"},  {"yellow", "#ff0"},
                                                            {"orange", "#ff8000"}};
    return ParseColor(names.ValueOr(ToLower(value), value));
}

class TextShaper {
public:
    // Moves the result out, so a shaper serves for one text; the `&&` lets it be called only on a
    // temporary or a moved one.
    ShapedText Shape(std::string_view text, bool readsTags, std::string_view spriteFolder) && {
        _spriteFolder = spriteFolder;
        while (!text.empty()) {
            // A tag must close before another "<" opens. In "1 < 2 <b>x" the first "<" meets the
            // second and is drawn as text, and then "<b>" is read.
            const size_t end = readsTags && text.front() == '<' ? text.find_first_of("<>", 1) : text.npos;
            if (end != text.npos && text[end] == '>' && ApplyTag(text.substr(1, end - 1))) {
                text.remove_prefix(end + 1);
            } else {
                // This also takes the "<" of a tag that `ApplyTag` refused, so an unknown tag
                // shows as it was written.
                AddCharacter(Utf8::TakeFirst(text));
            }
        }
        return std::move(_shaped);
    }

private:
    bool ApplyTag(std::string_view tag) {
        const size_t equals = tag.find('=');
        const std::string name = ToLower(tag.substr(0, equals));
        const std::string value = equals == tag.npos ? "" : Trim(tag.substr(equals + 1), "\"' ");
        if (name == "color") {
            return PushColor(value);
        }
        if (name == "sprite" || name == "sprite name") {
            return AddSprite(value);
        }
        if (name == "/color") {
            // Drops the innermost color, or nothing when none is open, as the bool counts as 1 or
            // 0.
            _colors.resize(_colors.size() - !_colors.empty());
        } else if (name == "link") {
            // Taken before the link is added, so it is the index of the new one.
            _link = _shaped.Links.size();
            _shaped.Links.push_back({value});
        } else if (name == "/link") {
            _link.reset();
        } else if (name == "u" || name == "/u") {
            _isUnderlined = name == "u";
        } else if (name == "br") {
            AddCharacter('\n');
        } else {
            // All text is bold already.
            return name == "b" || name == "/b";
        }
        return true;
    }

    bool PushColor(const std::string& value) {
        const std::optional<Color> color = ParseTagColor(value);
        if (color) {
            _colors.push_back(*color);
        }
        return color.has_value();
    }

    bool AddSprite(const std::string& name) {
        const Asset<Sprite> inFolder = Assets::Find<Sprite>(Format("{0}/{1}", _spriteFolder, ToLower(name)));
        const Asset<Sprite> sprite = inFolder ? inFolder : Assets::Find<Sprite>(name);
        if (sprite) {
            // The width follows the shape of the picture: 64 by 32 gives twice the height.
            const float advance = ShapedText::IconHeight * sprite->Size.X / sprite->Size.Y;
            _shaped.Symbols.push_back(
                {.Character = TextSymbol::Picture, .Icon = sprite, .Link = _link, .Advance = advance});
        }
        return static_cast<bool>(sprite);
    }

    void AddCharacter(char32_t character) {
        const Glyph& glyph = Runtime::Get<FontStack>().Find(character);
        // Glyph numbers mean something only within their own font, so a pair is kerned only when
        // both come from the same one. White space and pictures have no source and are left out.
        // The kerning goes to the symbol before: an advance of 0.7 with a kerning of -0.05 becomes
        // 0.65.
        if (glyph.Source && !_shaped.Symbols.empty() && _shaped.Symbols.back().Shape.Source == glyph.Source) {
            TextSymbol& previous = _shaped.Symbols.back();
            previous.Advance += glyph.Source->GetKerning(previous.Shape.Index, glyph.Index);
        }
        const std::optional<Color> tint = _colors.empty() ? std::nullopt : std::optional(_colors.back());
        _shaped.Symbols.push_back({character, glyph, {}, tint, _link, _isUnderlined, glyph.Advance});
        if (_link) {
            Utf8::Append(_shaped.Links[*_link].Text, character);
        }
    }

    ShapedText _shaped;
    std::string_view _spriteFolder;
    // The innermost is last and tints the text; when empty, symbols get no tint.
    std::vector<Color> _colors;
    std::optional<size_t> _link;
    bool _isUnderlined = false;
};

}  // namespace

ShapedText ShapedText::FromPlain(std::string_view text) {
    return TextShaper().Shape(text, false, {});
}

ShapedText ShapedText::FromMarkup(std::string_view text, std::string_view spriteFolder) {
    return TextShaper().Shape(text, true, spriteFolder);
}

}  // namespace Engine
