#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/geometry.h"
#include "engine/ui/layout/layout.h"

namespace Engine {

/// Places its object's active children. Each gets the size that its rectangle states, or else that of its content.
///
/// Fields: `Padding`, and `Align` (an `Anchor`; the centre by default) for where the children go in the spare room.
/// A filling anchor stretches them: `FillTop` gives a column of rows that are as wide as the group.
class LayoutGroup : public Component, public ILayoutElement {
public:
    Margins GetPadding() const { return _padding; }
    void SetPadding(Margins padding);
    void SetAlignment(Anchor alignment);

    /// For `Layout`, which knows when.
    void Arrange();

    float GetPreferredWidth() const final;
    float GetPreferredHeight(float width) const final;

    void Describe(Fields& fields) override;
    void Construct() override { MarkDirty(); }
    void OnEnable() override { MarkDirty(); }
    void OnDisable() override { MarkDirty(); }
    void OnChildrenChanged() override;

protected:
    using Children = std::vector<RectTransform*>;

    /// These three leave the padding out.
    virtual float MeasureWidth(const Children& children) const = 0;
    virtual float MeasureHeight(const Children& children, float width) const = 0;
    virtual void Place(const Children& children, const Rect& area) const = 0;

    bool Stretches(Axis axis) const { return Along(SpanOf(_alignment).Size(), axis) != 0; }
    /// Where something of that size goes in the area.
    Rect Align(Vector2 size, const Rect& area) const;
    /// The room between that many children.
    static float SumGaps(size_t count, float spacing) {
        return count > 1 ? static_cast<float>(count - 1) * spacing : 0;
    }
    void MarkDirty();

private:
    Children CollectChildren() const;

    Margins _padding;
    Anchor _alignment = Anchor::Center;
};

}  // namespace Engine
