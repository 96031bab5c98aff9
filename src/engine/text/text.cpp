/*
 * Connects a block of text to its rectangle on the screen: it draws the text and finds the link or
 * caret place under a point. Layouts come from the cache in `TextBlock`, for the rectangle's
 * present size. Once a caret is set, drawing is clipped and shifted by `GetScroll`, and
 * `FindCaret` takes the same shift off the point.
 */
#include "engine/text/text.h"

#include <algorithm>

#include "engine/graphics/draw_list.h"
#include "engine/scene/component_type.h"
#include "engine/ui/rect_transform.h"

namespace Engine {

const ComponentType<Text> textType;

const TextLayout& Text::GetLayout() const {
    return GetLayoutIn(GetRectTransform().GetRect());
}

std::optional<TextLink> Text::FindLink(Vector2 screenPoint) const {
    const Vector2 point = GetRectTransform().ScreenToLocal(screenPoint);
    const TextLayout& layout = GetLayout();
    const ShapedText& shaped = GetShaped();
    for (size_t index = 0; index < shaped.Symbols.size(); ++index) {
        const TextSymbol& symbol = shaped.Symbols[index];
        if (symbol.Link && layout.GetCell(index, symbol.Advance).Contains(point)) {
            return shaped.Links[*symbol.Link];
        }
    }
    return std::nullopt;
}

// Affects drawing and scrolling but not line breaks, so the cached layout stays valid.
void Text::SetCaret(std::optional<size_t> index, bool isLit) {
    _caret = index;
    _isCaretLit = isLit;
}

size_t Text::FindCaret(Vector2 screenPoint) const {
    // The nearest line wins before the nearest place in it.
    const Vector2 point = GetRectTransform().ScreenToLocal(screenPoint) - GetScroll();
    const TextLayout& layout = GetLayout();
    const auto gapTo = [&](size_t index) {
        const Vector2 gap = layout.GetCell(index, 0).Center() - point;
        // Pairs compare their first part first, so the vertical gap decides before the horizontal
        // one.
        return std::pair(std::abs(gap.Y), std::abs(gap.X));
    };
    size_t nearest = 0;
    for (size_t index = 1; index < layout.Pens.size(); ++index) {
        nearest = gapTo(index) < gapTo(nearest) ? index : nearest;
    }
    return nearest;
}

void Text::Describe(Fields& fields) {
    Graphic::Describe(fields);
    DescribeText(fields);
}

void Text::Draw(DrawList& list, const Rect& rect) {
    if (!_caret) {
        Paint(list, rect, GetColor());
        return;
    }
    const Affine unscrolled = list.GetTransform();
    // The clip is pushed before the scroll is applied, so it stays on the rectangle while the text
    // moves beneath it.
    list.PushClip(rect);
    list.SetTransform(unscrolled * Affine::From(GetScroll(), 0, {1, 1}));
    Paint(list, rect, GetColor());
    if (_isCaretLit) {
        list.AddRect(GetCaretRect(), GetColor() * Style.FaceColor);
    }
    list.SetTransform(unscrolled);
    list.PopClip();
}

// Needs a caret to be set, which both callers check. An index past the end is drawn at the end.
Rect Text::GetCaretRect() const {
    constexpr float CaretEms = 0.08f;
    const TextLayout& layout = GetLayout();
    return layout.GetCell(std::min(*_caret, layout.Pens.size() - 1), CaretEms);
}

// Worked out afresh from the caret, with no memory of the last scroll. In a rectangle from 0 to
// 100, a caret from 130 to 132 gives -32, which brings its right edge to 100. A caret inside the
// rectangle gives zero.
Vector2 Text::GetScroll() const {
    if (!_caret) {
        return {};
    }
    const Rect rect = GetRectTransform().GetRect();
    const Rect caret = GetCaretRect();
    const Vector2 below = rect.Min - caret.Min;
    const Vector2 above = rect.Max - caret.Max;
    return {std::max(below.X, 0.0f) + std::min(above.X, 0.0f), std::max(below.Y, 0.0f) + std::min(above.Y, 0.0f)};
}

}  // namespace Engine
