/*
 * Places children in a row or a column, sharing the length along the line and fitting each child
 * across it by itself. Heights depend on widths, so a row shares out its widths before it measures
 * any height, and a column fits each child's width before it measures and shares the heights.
 * Measuring and placing get their widths from the same helpers, so for an equal width the measured
 * height matches what is placed.
 */
#include "engine/ui/layout/line_layout.h"

#include "engine/data/fields.h"
#include "engine/scene/component_type.h"
#include "engine/ui/rect_transform.h"

namespace Engine {

const ComponentType<HorizontalLayout> horizontalLayoutType;
const ComponentType<VerticalLayout> verticalLayoutType;

void LineLayout::SetSpacing(float spacing) {
    _spacing = spacing;
    MarkDirty();
}

void LineLayout::Describe(Fields& fields) {
    LayoutGroup::Describe(fields);
    fields("Spacing", _spacing);
}

std::vector<float> LineLayout::Share(const std::vector<LayoutRequest>& requests, float room, Axis axis) const {
    LayoutRequest total;
    for (const LayoutRequest& request : requests) {
        total = {total.Min + request.Min, total.Preferred + request.Preferred, total.Flexible + request.Flexible};
    }
    room -= SumGaps(requests.size(), _spacing);
    const float spare = room - total.Preferred;
    // Counts only when no child is flexible. Unless the alignment stretches along the line it is
    // 0, and the spare room stays outside the block for LineUp to align.
    const float evenShare = Stretches(axis) && !requests.empty() ? 1 / static_cast<float>(requests.size()) : 0;

    std::vector<float> lengths;
    for (const LayoutRequest& request : requests) {
        // Only the proportion matters: flexible values of 1 and 3 split 80 spare units into 20 and
        // 60.
        const float share = total.Flexible > 0 ? request.Flexible / total.Flexible : evenShare;
        // Rounding alone must not squeeze a text into wrapping.
        const bool isShort = spare < -0.01f;
        // When room is short, each child goes the same fraction of the way from its minimum to its
        // preferred length. A fixed 100 and a text that prefers 200, in a room of 200, give a
        // fraction of (200 - 100) / (300 - 100) = 0.5 and lengths of 100 and 100.
        lengths.push_back(isShort ? Lerp(request.Min, request.Preferred, InverseLerp(total.Min, total.Preferred, room))
                                  : request.Preferred + std::max(spare, 0.0f) * share);
    }
    return lengths;
}

float LineLayout::FitAcross(const LayoutRequest& request, float room, Axis axis) const {
    const bool fills = Stretches(axis) || request.Flexible > 0;
    // Content that is too long is held to the room, but not below its minimum: in a room of 200, a
    // text that prefers 300 gets 200, while a stated 300 stays 300.
    return std::max(request.Min, fills || request.Preferred > room + 0.01f ? room : request.Preferred);
}

void LineLayout::LineUp(const Children& children, const std::vector<Vector2>& sizes, const Rect& area,
                        Axis axis) const {
    // Summed on both axes for simplicity of the arithmetic; only the part along the line is used
    // below, and each child is aligned across by its own size.
    Vector2 total = Vector2{1, 1} * SumGaps(sizes.size(), _spacing);
    for (const Vector2 size : sizes) {
        total += size;
    }
    const Rect line = Align(total, area);
    float passed = 0;
    for (size_t index = 0; index < children.size(); ++index) {
        const Vector2 size = sizes[index];
        Vector2 corner = Align(size, area).Min;
        // A column steps down from its top edge: from 300, a child 40 high has its corner at 260,
        // and after a gap of 8 the next, 30 high, has it at 222.
        SetAlong(corner, axis, axis == Axis::Horizontal ? line.Min.X + passed : line.Max.Y - passed - size.Y);
        children[index]->ImposeArea({corner, corner + size});
        passed += Along(size, axis) + _spacing;
    }
}

float HorizontalLayout::MeasureWidth(const Children& children) const {
    float width = SumGaps(children.size(), GetSpacing());
    for (const RectTransform* child : children) {
        width += Layout::MeasureWidth(*child).Preferred;
    }
    return width;
}

float HorizontalLayout::MeasureHeight(const Children& children, float width) const {
    const std::vector<float> widths = ShareWidth(children, width);
    float height = 0;
    for (size_t index = 0; index < children.size(); ++index) {
        height = std::max(height, Layout::MeasureHeight(*children[index], widths[index]).Preferred);
    }
    return height;
}

void HorizontalLayout::Place(const Children& children, const Rect& area) const {
    std::vector<Vector2> sizes;
    for (const float width : ShareWidth(children, area.Width())) {
        // One size is added per turn, so their number is the index of the current child.
        const LayoutRequest height = Layout::MeasureHeight(*children[sizes.size()], width);
        sizes.push_back({width, FitAcross(height, area.Height(), Axis::Vertical)});
    }
    LineUp(children, sizes, area, Axis::Horizontal);
}

std::vector<float> HorizontalLayout::ShareWidth(const Children& children, float width) const {
    std::vector<LayoutRequest> requests;
    for (const RectTransform* child : children) {
        requests.push_back(Layout::MeasureWidth(*child));
    }
    return Share(requests, width, Axis::Horizontal);
}

float VerticalLayout::MeasureWidth(const Children& children) const {
    float width = 0;
    for (const RectTransform* child : children) {
        width = std::max(width, Layout::MeasureWidth(*child).Preferred);
    }
    return width;
}

float VerticalLayout::MeasureHeight(const Children& children, float width) const {
    float height = SumGaps(children.size(), GetSpacing());
    for (const RectTransform* child : children) {
        height += Layout::MeasureHeight(*child, FitWidth(*child, width)).Preferred;
    }
    return height;
}

void VerticalLayout::Place(const Children& children, const Rect& area) const {
    std::vector<Vector2> sizes;
    std::vector<LayoutRequest> requests;
    for (const RectTransform* child : children) {
        // The height stays 0 until Share has seen the requests of the whole column.
        sizes.push_back({FitWidth(*child, area.Width()), 0});
        requests.push_back(Layout::MeasureHeight(*child, sizes.back().X));
    }
    const std::vector<float> heights = Share(requests, area.Height(), Axis::Vertical);
    for (size_t index = 0; index < sizes.size(); ++index) {
        sizes[index].Y = heights[index];
    }
    LineUp(children, sizes, area, Axis::Vertical);
}

float VerticalLayout::FitWidth(const RectTransform& child, float width) const {
    return FitAcross(Layout::MeasureWidth(child), width, Axis::Horizontal);
}

}  // namespace Engine
