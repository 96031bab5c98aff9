/*
 * Declares a graph action whose script fields give the length and strength of a gentle shake.
 */
#pragma once

#include "engine/graph/graph_action.h"
#include "engine/graph/graph_param.h"
#include "scripting/fsm/tutorial_provider.h"

namespace Game {

/// Shakes the map's camera gently, and finishes.
class CameraSmoothShake final : public GraphAction, public ITutorialProvider {
public:
    float SmoothShakeTime = 3;
    float SmoothShakeIntensity = 0.5f;

    void Describe(Fields& fields) override;
    void OnEnter() override;
    void SetOption(DiContainer& container) override;
    void Dispose() override;

private:
    // Belongs to the container; null before SetOption and after Dispose, which OnEnter checks for.
    SignalBus* _signalBus = nullptr;
};

}  // namespace Game
