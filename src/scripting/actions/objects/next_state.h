#pragma once

#include "core/prelude.h"
#include "engine/graph/graph_action.h"
#include "engine/graph/graph_param.h"

namespace Game {

/// Moves a level object on to its next state (past the last, the object goes), and finishes.
class NextState final : public GraphAction {
public:
    GraphParam<SceneObject*> Target;

    void Describe(Fields& fields) override;
    void OnEnter() override;
};

}  // namespace Game
