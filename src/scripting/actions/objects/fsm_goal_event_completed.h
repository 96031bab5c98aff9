#pragma once

#include "engine/graph/graph_action.h"
#include "engine/graph/graph_param.h"
#include "scripting/fsm/tutorial_provider.h"

namespace Game {

/// Counts one occurrence of a named goal event, and finishes.
class FSMGoalEventCompleted final : public GraphAction, public ITutorialProvider {
public:
    std::string GoalEvent;
    bool UnHideHiddenGoal = true;

    void Describe(Fields& fields) override;
    void OnEnter() override;
    void SetOption(DiContainer& container) override;
    void Dispose() override;

private:
    SignalBus* _signalBus = nullptr;
};

}  // namespace Game
