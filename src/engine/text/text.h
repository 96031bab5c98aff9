#pragma once

#include <optional>

#include "engine/text/text_block.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout/layout.h"

namespace Engine {

/// A label of the user interface. Unlike other graphics it lets taps through, unless `TakesTaps` is set.
///
///     Text: {Text: Play, FontSize: 32, Style: {OutlineWidth: 0.12}}
///     Text: {Color: "#4a2c1a", Align: TopLeft, AutoSize: true, FontSizeMin: 14, FontSizeMax: 22}
///
///     _count->SetText(Format("{0}/{1}", done, total));
class Text final : public Graphic, public TextBlock, public ILayoutElement {
public:
    Text() { TakesTaps = false; }

    /// Where its characters are now, and at what size.
    const TextLayout& GetLayout() const;
    std::optional<TextLink> FindLink(Vector2 screenPoint) const;

    /// For `TextField`: scrolls and clips the text to keep the place before that character in sight.
    void SetCaret(std::optional<size_t> index, bool isLit = false);
    /// The place between two characters that is nearest to the point.
    size_t FindCaret(Vector2 screenPoint) const;

    float GetPreferredWidth() const override { return GetPreferredSize().X; }
    float GetPreferredHeight(float width) const override { return GetPreferredSize(width).Y; }

    void Describe(Fields& fields) override;
    void Draw(DrawList& list, const Rect& rect) override;

private:
    void OnTextChanged() override { MarkLayoutDirty(); }
    Rect GetCaretRect() const;
    Vector2 GetScroll() const;

    std::optional<size_t> _caret;
    bool _isCaretLit = false;
};

}  // namespace Engine
