#pragma once

#include "engine/scene/component.h"
#include "engine/ui/geometry.h"
#include "engine/ui/layout/layout.h"

namespace Engine {

/// Changes what its rectangle asks of a layout. A fixed length needs none: state it on the rectangle.
///
///     LayoutElement: {FlexibleWidth: 1}              # takes the room that is left in a row
///     LayoutElement: {MinWidth: 120, MaxWidth: 320}  # bounds a size that follows the content
///     LayoutElement: {Ignore: true}                  # keeps its own anchors inside a group
class LayoutElement final : public Component {
public:
    bool IsIgnored() const { return _isIgnored; }
    void SetIgnored(bool isIgnored);

    LayoutRequest Adjust(LayoutRequest request, Axis axis) const;

    void Describe(Fields& fields) override;
    void OnEnable() override { MarkDirty(); }
    void OnDisable() override { MarkDirty(); }

private:
    static constexpr float Unbounded = 1e6f;

    void MarkDirty();

    Vector2 _min;
    Vector2 _max{Unbounded, Unbounded};
    Vector2 _flexible;
    bool _isIgnored = false;
};

}  // namespace Engine
