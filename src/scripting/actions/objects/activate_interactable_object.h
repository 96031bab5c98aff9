#pragma once

#include "core/prelude.h"
#include "engine/graph/graph_action.h"
#include "engine/graph/graph_param.h"

namespace Game {

/// Makes a level object's current state tappable or not, and has its outline looked at again. With
/// `IgnoreLastState`, an object in its last state is left alone.
class ActivateInteractableObject final : public GraphAction {
public:
    GraphParam<SceneObject*> TargetObject;
    bool Flag = true;
    bool IgnoreLastState = false;

    void Describe(Fields& fields) override;
    void OnEnter() override;
};

}  // namespace Game
