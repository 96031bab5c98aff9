#pragma once

#include "engine/scene/component.h"

namespace Engine {

/// Sorts all the renderers on and below its object as one, at the object's Z, so that nothing comes between them. Among
/// themselves they keep their own order. Of nested groups the outermost counts.
class SortingGroup final : public Component {
public:
    int SortingLayer = 0;
    int SortingOrder = 0;

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
