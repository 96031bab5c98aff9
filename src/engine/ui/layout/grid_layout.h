#pragma once

#include "engine/ui/layout/layout_group.h"

namespace Engine {

/// Equal cells, row by row from the upper left: `GridLayout: {CellSize: [96, 96], Spacing: 8, Columns: 3}`.
/// Without `Columns`, a row holds as many as fit. A row that is not full is aligned by itself.
class GridLayout final : public LayoutGroup {
public:
    Vector2 GetCellSize() const { return _cellSize; }
    void SetCellSize(Vector2 size);
    Vector2 GetSpacing() const { return _spacing; }
    void SetColumns(int columns);

    void Describe(Fields& fields) override;

private:
    float MeasureWidth(const Children& children) const override;
    float MeasureHeight(const Children& children, float width) const override;
    void Place(const Children& children, const Rect& area) const override;

    size_t CountColumns(float width) const;
    float MeasureCells(size_t count, Axis axis) const;

    Vector2 _cellSize{100, 100};
    Vector2 _spacing;
    int _columns = 0;
};

}  // namespace Engine
