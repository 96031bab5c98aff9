#pragma once

#include <string>

#include "engine/graph/graph_action.h"
#include "engine/graph/graph_param.h"

namespace Game {

/// Branches on whether the object can be tapped now.
///
///     - CheckIntetactableTagret: {IntetactableTagret: ../Objects/gate, SendTrueEvent: OPEN, SendFalseEvent: SHUT}
class CheckIntetactableTagret final : public GraphAction {
public:
    GraphParam<SceneObject*> IntetactableTagret;
    std::string SendTrueEvent;
    std::string SendFalseEvent;

    void Describe(Fields& fields) override;
    void OnEnter() override;
};

}  // namespace Game
