#pragma once

#include <limits>
#include <optional>
#include <string>

#include "engine/text/layout/markup.h"
#include "engine/text/layout/text_layout.h"
#include "engine/text/text_settings.h"

namespace Engine {

class DrawList;

/// What `Text` and `WorldText` share: the words, how they are set and how they are painted.
///
/// Fields: `Text`, `Style`, `Markup`, `SpriteFolder` and those of `TextSettings`. The markup is `<color=#rrggbb>`,
/// `<link="id">` and `<u>` with their closing tags, `<br>`, and `<sprite name="Coin">`, which shows the sprite
/// "coin" of `SpriteFolder` or else the one with that very key.
class TextBlock {
public:
    TextStyle Style;
    /// Only so many characters are drawn, each where it will stay: for a text that is typed out.
    int MaxVisibleCharacters = std::numeric_limits<int>::max();

    virtual ~TextBlock() = default;

    const std::string& GetText() const { return _text; }
    void SetText(std::string text);
    /// Switch it off for anything that a player wrote.
    void SetMarkup(bool hasMarkup);
    /// These two leave the tags out. A sprite counts as one character.
    std::string GetShownText() const;
    int GetCharacterCount() const { return static_cast<int>(GetShaped().Symbols.size()); }

    const TextSettings& GetSettings() const { return _settings; }
    void SetSettings(const TextSettings& settings);
    void SetFontSize(float size) { Change(_settings.FontSize, size); }
    void SetAutoSize(bool isOn) { Change(_settings.AutoSize, isOn); }
    void SetFontSizeMin(float size) { Change(_settings.FontSizeMin, size); }
    void SetFontSizeMax(float size) { Change(_settings.FontSizeMax, size); }
    void SetAlignment(Anchor alignment) { Change(_settings.Align, alignment); }

    /// The room that it takes when its lines are at most so wide.
    Vector2 GetPreferredSize(float width = std::numeric_limits<float>::infinity()) const;

protected:
    /// The preferred size may have changed.
    virtual void OnTextChanged() {}

    void DescribeText(Fields& fields);
    const ShapedText& GetShaped() const;
    const TextLayout& GetLayoutIn(const Rect& area) const;
    void Paint(DrawList& list, const Rect& area, Color color) const;

private:
    template <class T>
    void Change(T& setting, T value) {
        if (setting != value) {
            setting = value;
            ForgetLayout();
        }
    }
    void ForgetShape();
    void ForgetLayout();

    std::string _text;
    std::string _spriteFolder = "ui/icons";
    bool _hasMarkup = true;
    TextSettings _settings;
    mutable std::optional<ShapedText> _shaped;
    mutable std::optional<TextLayout> _layout;
    mutable Rect _layoutArea;
};

}  // namespace Engine
