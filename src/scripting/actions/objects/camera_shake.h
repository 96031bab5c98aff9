#pragma once

#include "engine/graph/graph_action.h"
#include "engine/graph/graph_param.h"
#include "scripting/fsm/tutorial_provider.h"

namespace Game {

/// Shakes the map's camera for `ShakeTime` seconds, and finishes.
class CameraShake final : public GraphAction, public ITutorialProvider {
public:
    float ShakeTime = 1;

    void Describe(Fields& fields) override;
    void OnEnter() override;
    void SetOption(DiContainer& container) override;
    void Dispose() override;

private:
    SignalBus* _signalBus = nullptr;
};

}  // namespace Game
