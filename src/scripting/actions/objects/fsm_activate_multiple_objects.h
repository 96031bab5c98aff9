#pragma once

#include "core/prelude.h"
#include "engine/graph/graph_action.h"
#include "engine/graph/graph_param.h"

namespace Game {

/// Switches scene objects on, and finishes.
class FSMActivateMultipleObjects final : public GraphAction {
public:
    GraphParam<std::vector<SceneObject*>> Targets;

    void Describe(Fields& fields) override;
    void OnEnter() override;
};

}  // namespace Game
