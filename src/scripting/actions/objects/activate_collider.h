#pragma once

#include "core/prelude.h"
#include "engine/graph/graph_action.h"
#include "engine/graph/graph_param.h"

namespace Game {

/// Switches the collider of a scene object on or off, and finishes.
class ActivateCollider final : public GraphAction {
public:
    GraphParam<SceneObject*> TargetObject;
    bool Activate = true;

    void Describe(Fields& fields) override;
    void OnEnter() override;
};

}  // namespace Game
