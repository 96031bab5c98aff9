#pragma once

#include "engine/graph/graph_action.h"
#include "engine/graph/graph_param.h"

namespace Game {

/// Waits until the object can be tapped.
///
///     - WaitIsInteractableObject: {TargetController: ../Objects/gate}
class WaitIsInteractableObject final : public GraphAction {
public:
    GraphParam<SceneObject*> TargetController;

    void Describe(Fields& fields) override;
    void OnUpdate() override;
};

}  // namespace Game
