#pragma once

#include "engine/graph/graph_action.h"
#include "scripting/fsm/tutorial_provider.h"

namespace Game {

/// Holds the map's taps back (`InputBlocked`), or lets them go again. Every such action holds with the same empty
/// token, so that two holds in a row leave one and any later release ends it.
///
///     - GameInputToggle: {InputBlocked: true}
class GameInputToggle final : public GraphAction, public ITutorialProvider, public Owner {
public:
    bool InputBlocked = false;

    void Describe(Fields& fields) override;
    void SetOption(DiContainer& container) override;
    void Dispose() override { _signalBus = nullptr; }
    void OnEnter() override;

private:
    SignalBus* _signalBus = nullptr;
};

}  // namespace Game
