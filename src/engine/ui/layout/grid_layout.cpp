/*
 * Lays out equal cells in rows. Measuring the height and placing share one column count, so for
 * the same width they agree on the number of rows. The block is aligned in the area and filled
 * from its top edge down, as y grows upwards.
 */
#include "engine/ui/layout/grid_layout.h"

#include "engine/math/codecs.h"
#include "engine/scene/component_type.h"
#include "engine/ui/rect_transform.h"

namespace Engine {

const ComponentType<GridLayout> gridLayoutType;

void GridLayout::SetCellSize(Vector2 size) {
    _cellSize = size;
    MarkDirty();
}

void GridLayout::SetColumns(int columns) {
    _columns = columns;
    MarkDirty();
}

void GridLayout::Describe(Fields& fields) {
    LayoutGroup::Describe(fields);
    fields("CellSize", _cellSize);
    fields("Spacing", _spacing);
    fields("Columns", _columns);
}

float GridLayout::MeasureWidth(const Children& children) const {
    // No width is given here, so without a fixed count the children are measured as a single row.
    const size_t columns = _columns > 0 ? std::min(static_cast<size_t>(_columns), children.size()) : children.size();
    return MeasureCells(columns, Axis::Horizontal);
}

float GridLayout::MeasureHeight(const Children& children, float width) const {
    const size_t columns = CountColumns(width);
    // Rounds up, so that 7 children in 3 columns need (7 + 2) / 3 = 3 rows.
    return MeasureCells((children.size() + columns - 1) / columns, Axis::Vertical);
}

void GridLayout::Place(const Children& children, const Rect& area) const {
    const size_t columns = CountColumns(area.Width());
    const float height = MeasureHeight(children, area.Width());
    const Vector2 step = _cellSize + _spacing;
    for (size_t index = 0; index < children.size(); ++index) {
        const size_t row = index / columns;
        const size_t cellsInRow = std::min(columns, children.size() - row * columns);
        // Only the width differs from row to row: the last of 7 children in 3 columns is aligned
        // as a row of one cell, within the same full height.
        const Rect block = Align({MeasureCells(cellsInRow, Axis::Horizontal), height}, area);
        const Vector2 corner{block.Min.X + static_cast<float>(index % columns) * step.X,
                             block.Max.Y - static_cast<float>(row) * step.Y - _cellSize.Y};
        children[index]->ImposeArea({corner, corner + _cellSize});
    }
}

size_t GridLayout::CountColumns(float width) const {
    // A row has one gap fewer than cells, hence the extra spacing: a width of 320 with cells of
    // 100 and gaps of 10 gives 330.01 / 110, three columns. At least one results, as callers
    // divide by it.
    const float fitting = (width + _spacing.X + 0.01f) / std::max(_cellSize.X + _spacing.X, 1.0f);
    return static_cast<size_t>(_columns > 0 ? _columns : std::max(static_cast<int>(fitting), 1));
}

float GridLayout::MeasureCells(size_t count, Axis axis) const {
    return static_cast<float>(count) * Along(_cellSize, axis) + SumGaps(count, Along(_spacing, axis));
}

}  // namespace Engine
