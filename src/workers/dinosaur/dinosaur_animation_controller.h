#pragma once

#include <string>

#include "core/prelude.h"
#include "engine/container/injectable.h"
#include "workers/ai/ai_animation_controller.h"

namespace Engine {
class Animator;
}

namespace Game {

class WorkerAnimatorEventListener;
class WorkerFacade;
class WorkerModel;
class WorkerMovementController;
struct GamePauseChangedSignal;

/// The plain animation of the beasts and of the designer's own workers: it walks, works and dances on every animator
/// alike, without the standard worker's waves, sulks, speeds of work or changes of look. It stops with the pause unless
/// told to ignore it, and passes the blows of its work clips on only for the first worker of a task.
class DinosaurAnimationController final : public Service,
                                          public IAIAnimationController,
                                          public IInitializable,
                                          public ITickable,
                                          public IDisposable {
public:
    /// Below this the figure counts as standing, and its steps fall silent.
    static constexpr float MovingSpeedThreshold = 0.01f;

    // IAIAnimationController
    void SetInteractAnimation(float interactionType) override;
    void SetDirection(Vector2 direction) override;
    /// A state already shown is not shown again, forced or not.
    void SetState(EAIAnimationState state, bool force) override;
    void SetMoveType(float moveType) override;
    /// Only remembered: the playback speed is left as it is.
    void SetIgnorePause(bool ignorePause) override { _ignorePause = ignorePause; }
    EAIAnimationState GetState() const override { return _currentState; }

    void Initialize() override;
    void Tick() override;
    void Dispose() override;

    /// The playback speed of every animator outside the pause.
    void SetSpeedMultiplier(float value);

private:
    void SetSpeed(float speed);
    void SetDancing(bool dancing);
    void SetParameter(std::string_view parameter, float value);
    void SetPlaybackSpeed(float speed);
    void OnPauseChanged(const GamePauseChangedSignal& signal);
    void OnAnimationEvent(WorkerAnimatorEventListener* sender, const std::string& name);

    Inject<WorkerAnimatorEventListener> _animatorEventListener;
    InjectAll<Animator> _animators;
    Inject<SignalBus> _signalBus;
    Inject<WorkerModel> _workerModel;
    Inject<WorkerMovementController> _workerMovementController;
    Inject<WorkerFacade> _workerFacade;

    EAIAnimationState _currentState = EAIAnimationState::Staying;
    float _speedMultiplier = 1;
    bool _ignorePause = false;
};

}  // namespace Game
