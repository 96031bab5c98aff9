#pragma once

#include "core/prelude.h"
#include "engine/container/injectable.h"
#include "engine/tween/tween.h"
#include "workers/ai/ai_animation_controller.h"

namespace Engine {
class Animator;
}

namespace Game {

class WorkerFacade;
struct GamePauseChangedSignal;

/// The animation of a cloud: it works, says hello as it comes out of its geyser, and pulses where others dance. It
/// keeps going through pauses, and faces the player whatever way it flies.
class CloudAnimationController final : public Service,
                                       public IAIAnimationController,
                                       public IInitializable,
                                       public IDisposable {
public:
    static constexpr float PulseStrength = 0.15f;
    static constexpr float PulseSeconds = 1;
    static constexpr int PulseVibrato = 5;
    static constexpr float PulseElasticity = 7;

    // IAIAnimationController
    void SetInteractAnimation(float /*interactionType*/) override {}
    void SetDirection(Vector2 direction) override;
    void SetState(EAIAnimationState state, bool force) override;
    void SetMoveType(float /*moveType*/) override {}
    void SetIgnorePause(bool ignorePause) override;
    EAIAnimationState GetState() const override { return _currentState; }

    void Initialize() override;
    void Dispose() override;

    void SetSpeedMultiplier(float value);

private:
    /// The pulse that replaces the dance.
    void SetApply(bool isPulsing);
    void StopPulse();
    void SetPlaybackSpeed(float speed);
    void OnPauseChanged(const GamePauseChangedSignal& signal);

    InjectAll<Animator> _animators;
    Inject<SignalBus> _signalBus;
    Inject<WorkerFacade> _workerFacade;

    EAIAnimationState _currentState = EAIAnimationState::Staying;
    float _speedMultiplier = 1;
    bool _ignorePause = true;
    Tween _sequence;
};

}  // namespace Game
