#pragma once

#include "engine/graph/graph_action.h"
#include "engine/graph/graph_param.h"
#include "scripting/fsm/tutorial_provider.h"

namespace Game {

class GoalManager;

/// Reveals the hidden goals of a tag, and finishes.
class ActivateGoal final : public GraphAction, public ITutorialProvider {
public:
    std::string GoalTag;

    void Describe(Fields& fields) override;
    void OnEnter() override;
    void SetOption(DiContainer& container) override;
    void Dispose() override;

private:
    GoalManager* _goalManager = nullptr;
};

}  // namespace Game
