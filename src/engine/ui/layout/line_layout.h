#pragma once

#include "engine/ui/layout/layout_group.h"

namespace Engine {

/// Children one after another, `Spacing` apart. Spare room goes to the flexible ones; when room is short, those that
/// follow their content give way.
class LineLayout : public LayoutGroup {
public:
    float GetSpacing() const { return _spacing; }
    void SetSpacing(float spacing);

    void Describe(Fields& fields) override;

protected:
    /// The lengths along the line.
    std::vector<float> Share(const std::vector<LayoutRequest>& requests, float room, Axis axis) const;
    /// One child's length across the line.
    float FitAcross(const LayoutRequest& request, float room, Axis axis) const;
    /// Puts children of these sizes in a line from the upper left.
    void LineUp(const Children& children, const std::vector<Vector2>& sizes, const Rect& area, Axis axis) const;

private:
    float _spacing = 0;
};

/// A row, from left to right: `HorizontalLayout: {Spacing: 8, Padding: [16, 4], Align: Left}`.
class HorizontalLayout final : public LineLayout {
private:
    float MeasureWidth(const Children& children) const override;
    float MeasureHeight(const Children& children, float width) const override;
    void Place(const Children& children, const Rect& area) const override;

    std::vector<float> ShareWidth(const Children& children, float width) const;
};

/// A column, from the top down: `VerticalLayout: {Spacing: 8, Align: FillTop}`.
class VerticalLayout final : public LineLayout {
private:
    float MeasureWidth(const Children& children) const override;
    float MeasureHeight(const Children& children, float width) const override;
    void Place(const Children& children, const Rect& area) const override;

    float FitWidth(const RectTransform& child, float width) const;
};

}  // namespace Engine
