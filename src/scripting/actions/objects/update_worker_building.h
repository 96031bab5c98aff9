#pragma once

#include "core/prelude.h"
#include "engine/graph/graph_action.h"
#include "engine/graph/graph_param.h"

namespace Game {

/// Completes a level object's current interaction as a success, so that a building that workers put up
/// goes on to its next step; then finishes.
class UpdateWorkerBuilding final : public GraphAction {
public:
    GraphParam<SceneObject*> Target;

    void Describe(Fields& fields) override;
    void OnEnter() override;
};

}  // namespace Game
