#pragma once

#include "core/prelude.h"
#include "engine/container/injectable.h"
#include "workers/ai/ai_animation_controller.h"

namespace Engine {
class Animator;
}

namespace Game {

class IWorkerView;
class WorkerMovementController;
struct GamePauseChangedSignal;

/// The animation of a runner whose figures play one looping clip whatever it does: only its facing follows its way,
/// and it turns to the player when it stops. No parameter of the state table is written.
class RunnerSimpleAnimationController final : public Service,
                                              public IAIAnimationController,
                                              public IInitializable,
                                              public ITickable,
                                              public IDisposable {
public:
    void SetInteractAnimation(float /*interactionType*/) override {}
    /// Unlike the standard facing, a move straight up faces bottom right.
    void SetDirection(Vector2 direction) override;
    void SetState(EAIAnimationState state, bool force) override;
    void SetMoveType(float /*moveType*/) override {}
    void SetIgnorePause(bool ignorePause) override;
    EAIAnimationState GetState() const override { return _currentState; }
    void SetSpeedMultiplier(float multiplier);

    void Initialize() override;
    void Tick() override;
    void Dispose() override;

private:
    void OnPauseChanged(const GamePauseChangedSignal& signal);
    void SetPlaybackSpeed(float speed);

    InjectAll<Animator> _animators;
    Inject<IWorkerView> _view;
    Inject<WorkerMovementController> _movement;
    Inject<SignalBus> _signalBus;

    EAIAnimationState _currentState = EAIAnimationState::Staying;
    bool _ignorePause = false;
    float _speedMultiplier = 1;
};

}  // namespace Game
