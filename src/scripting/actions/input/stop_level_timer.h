#pragma once

#include "engine/graph/graph_action.h"
#include "scripting/fsm/tutorial_provider.h"

namespace Game {

/// Stops the level's countdown (`Stop`) or lets it run again.
///
///     - StopLevelTimer: {Stop: true}
class StopLevelTimer final : public GraphAction, public ITutorialProvider, public Owner {
public:
    bool Stop = false;

    void Describe(Fields& fields) override;
    void SetOption(DiContainer& container) override;
    void Dispose() override { _signalBus = nullptr; }
    void OnEnter() override;

private:
    SignalBus* _signalBus = nullptr;
};

}  // namespace Game
