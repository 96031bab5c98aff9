/*
 * Keeps a text with its settings and paints it. Two caches are filled on demand: the shaped
 * symbols, which depend on the words and markup, and the layout, which also depends on the
 * settings and the area. Setters drop what they make stale through `ForgetShape` or
 * `ForgetLayout`, and both end in `OnTextChanged`. `Paint` hands symbols and layout to a
 * `TextPainter`, which keeps references and so must not outlive them.
 */
#include "engine/text/text_block.h"

#include <algorithm>

#include "engine/data/fields.h"
#include "engine/data/utf8.h"
#include "engine/graphics/draw_list.h"
#include "engine/graphics/sprite.h"
#include "engine/text/fonts/glyph_atlas.h"

namespace Engine {

namespace {

/// Paints a text layer by layer, so that no letter's outline covers its neighbour.
class TextPainter {
public:
    TextPainter(DrawList& list, std::span<const TextSymbol> symbols, const TextLayout& layout)
        : _list(list), _symbols(symbols), _layout(layout), _pixelsPerEm(layout.FontSize * list.GetPixelsPerUnit()) {}

    void PaintBehind(Color color, float spread, Vector2 offset) {
        for (size_t index = 0; index < _symbols.size(); ++index) {
            PaintGlyph(index, color, spread, offset);
        }
    }

    void PaintFaces(Color color, Color faceColor) {
        for (size_t index = 0; index < _symbols.size(); ++index) {
            const TextSymbol& symbol = _symbols[index];
            // A tint replaces the component's colour but not its fading: a tint alpha of 0.5 in a
            // component at 0.5 gives 0.25.
            const Color ink = faceColor * (symbol.Tint ? symbol.Tint->WithAlpha(symbol.Tint->A * color.A) : color);
            PaintGlyph(index, ink, 0, {});
            if (symbol.IsUnderlined) {
                // As wide as the symbol's advance, so the lines under neighbours join into one.
                _list.AddRect(Place(index, {{0, -0.18f}, {symbol.Advance, -0.1f}}, {}), ink);
            }
            if (symbol.Icon) {
                const Vector2 size = Vector2{symbol.Advance, ShapedText::IconHeight} * _layout.FontSize;
                const Rect area = Rect::Around(_layout.GetCell(index, symbol.Advance).Center(), size);
                // Sprites keep their own colours and take just the fading.
                _list.AddSprite(*symbol.Icon, area, Color::White().WithAlpha(color.A));
            }
        }
    }

private:
    void PaintGlyph(size_t index, Color color, float spread, Vector2 offset) {
        const AtlasGlyph& glyph = _atlas.Find(_symbols[index].Shape, _pixelsPerEm, spread);
        if (glyph.Page) {
            _list.AddQuad(glyph.Page, Place(index, glyph.Area, offset), glyph.Uv, color);
        }
    }

    /// Baselines fall on pixels, which keeps letters sharp; sideways they keep their exact spacing.
    Rect Place(size_t index, const Rect& ems, Vector2 offset) const {
        Vector2 pen = _layout.Pens[index];
        // Under a turned transform a baseline does not follow a row of pixels, so the pen is left
        // alone.
        if (_list.GetTransform().XAxis.Y == 0) {
            pen.Y = _list.SnapToPixel(pen).Y;
        }
        return {pen + (ems.Min + offset) * _layout.FontSize, pen + (ems.Max + offset) * _layout.FontSize};
    }

    DrawList& _list;
    std::span<const TextSymbol> _symbols;
    const TextLayout& _layout;
    float _pixelsPerEm;
    GlyphAtlas& _atlas = Runtime::Get<GlyphAtlas>();
};

}  // namespace

void TextBlock::SetText(std::string text) {
    // Setting the same text again costs no new layout, which matters to `TextField`, as it does so
    // on every update while focused.
    if (text != _text) {
        _text = std::move(text);
        ForgetShape();
    }
}

void TextBlock::SetMarkup(bool hasMarkup) {
    if (hasMarkup != _hasMarkup) {
        _hasMarkup = hasMarkup;
        ForgetShape();
    }
}

std::string TextBlock::GetShownText() const {
    std::string text;
    for (const TextSymbol& symbol : GetShaped().Symbols) {
        Utf8::Append(text, symbol.Character);
    }
    return text;
}

// The symbols are measured in ems and survive a change of size or alignment.
void TextBlock::SetSettings(const TextSettings& settings) {
    _settings = settings;
    ForgetLayout();
}

Vector2 TextBlock::GetPreferredSize(float width) const {
    return TextLayout::Measure(GetShaped().Symbols, _settings, width);
}

void TextBlock::DescribeText(Fields& fields) {
    fields("Text", _text);
    fields("Style", Style);
    fields("Markup", _hasMarkup);
    fields("SpriteFolder", _spriteFolder);
    _settings.Describe(fields);
    // Reading writes straight into the members, past the setters, so the caches must be dropped
    // here.
    if (fields.IsReading()) {
        ForgetShape();
    }
}

const ShapedText& TextBlock::GetShaped() const {
    if (!_shaped) {
        _shaped = _hasMarkup ? ShapedText::FromMarkup(_text, _spriteFolder) : ShapedText::FromPlain(_text);
    }
    return *_shaped;
}

const TextLayout& TextBlock::GetLayoutIn(const Rect& area) const {
    // Remembers one area at a time. Asking for another replaces the layout behind references
    // handed out before.
    if (!_layout || area != _layoutArea) {
        _layout = TextLayout::Arrange(GetShaped().Symbols, _settings, area);
        _layoutArea = area;
    }
    return *_layout;
}

// The layout covers the whole text even when fewer symbols are painted, so letters do not move as
// more appear. Shadow, outline and faces are laid down in that order. The shadow spreads by the
// outline's width, to match the outlined letter.
void TextBlock::Paint(DrawList& list, const Rect& area, Color color) const {
    const int visibleCount = std::clamp(MaxVisibleCharacters, 0, GetCharacterCount());
    TextPainter painter(list, std::span(GetShaped().Symbols).first(visibleCount), GetLayoutIn(area));
    const Color fade = Color::White().WithAlpha(color.A);
    if (Style.ShadowOffset != Vector2()) {
        painter.PaintBehind(Style.ShadowColor * fade, Style.OutlineWidth, Style.ShadowOffset);
    }
    if (Style.OutlineWidth > 0) {
        painter.PaintBehind(Style.OutlineColor * fade, Style.OutlineWidth, {});
    }
    painter.PaintFaces(color, Style.FaceColor);
}

void TextBlock::ForgetShape() {
    _shaped.reset();
    ForgetLayout();
}

void TextBlock::ForgetLayout() {
    // Dropped before the hook runs, so an override that asks for the layout gets a new one.
    _layout.reset();
    OnTextChanged();
}

}  // namespace Engine
