#pragma once

#include "core/prelude.h"
#include "engine/graph/graph_action.h"
#include "engine/graph/graph_param.h"

namespace Game {

/// Destroys level objects, after `delay` seconds when that is above 0, and finishes.
class DestroyStateControllers final : public GraphAction {
public:
    GraphParam<std::vector<SceneObject*>> controllers;
    float delay = 0;

    void Describe(Fields& fields) override;
    void Reset() override;
    void OnEnter() override;
};

}  // namespace Game
