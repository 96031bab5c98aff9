#pragma once

#include "engine/graph/graph_action.h"
#include "engine/graph/graph_param.h"
#include "scripting/fsm/tutorial_provider.h"

namespace Game {

/// Sets the map's animated decorations playing their effect on a loop, and finishes.
class AnimationLoop final : public GraphAction, public ITutorialProvider {
public:
    void OnEnter() override;
    void SetOption(DiContainer& container) override;
    void Dispose() override;

private:
    SignalBus* _signalBus = nullptr;
};

}  // namespace Game
