#pragma once

#include <string>

#include "core/prelude.h"
#include "engine/container/injectable.h"
#include "workers/ai/ai_animation_controller.h"

namespace Engine {
class Animator;
}

namespace Game {

class IWorkerView;
class WorkerAnimatorEventListener;
class WorkerFacade;
class WorkerModel;
class WorkerMovementController;
struct GamePauseChangedSignal;
struct WorkerSkinChangedSignal;
struct WorkerSpeedUpdatedSignal;

/// Drives all of a worker's figures together through the parameters of their state table: walking and its load,
/// working and its kind, standing, dancing, waving and sulking. It faces the figure along its way, plays speed factors
/// as playback speeds, waves after ten idle seconds, freezes with the pause and passes the blows of the work clips to
/// the object being worked on.
class WorkerAnimationController : public Service,
                                  public IAIAnimationController,
                                  public IInitializable,
                                  public ITickable,
                                  public IDisposable {
public:
    static constexpr float IdleTimeoutMax = 10;
    /// Below this the figure counts as standing, and its steps fall silent.
    static constexpr float MovingSpeedThreshold = 0.05f;

    // IAIAnimationController
    void SetInteractAnimation(float interactionType) override;
    void SetDirection(Vector2 direction) override;
    void SetState(EAIAnimationState state, bool force) override;
    void SetMoveType(float moveType) override;
    void SetIgnorePause(bool ignorePause) override;
    EAIAnimationState GetState() const override { return _currentState; }

    void SetSpeedMoveAnimation(float speed);
    void SetSpeedInteractAnimation(float speed);
    void SetSpeed(float speed);
    void SetWorking(bool working);
    void SetDancing(bool dancing);
    void SetSad(bool sad);

    void Initialize() override;
    void Tick() override;
    void Dispose() override;

protected:
    /// Along the way the worker goes.
    void FaceMoveDirection();
    IWorkerView& GetView() const;

private:
    enum class Reach { Active, Every };

    bool IsActive(const Animator& animator) const;
    bool IsEligible(Animator& animator, std::string_view first, std::string_view second = {}) const;
    void Write(std::string_view parameter, float value, Reach reach = Reach::Active);
    void Wave();
    void OnPauseChanged(const GamePauseChangedSignal& signal);
    void OnSpeedUpdated(const WorkerSpeedUpdatedSignal& signal);
    void OnSkinChanged(const WorkerSkinChangedSignal& signal);
    void OnAnimationEvent(WorkerAnimatorEventListener* sender, const std::string& name);
    void SetPlaybackSpeed(float speed);

    InjectAll<Animator> _animators;
    Inject<WorkerModel> _workerModel;
    Inject<WorkerMovementController> _workerMovementController;
    Inject<WorkerFacade> _workerFacade;
    Inject<WorkerAnimatorEventListener> _listener;
    Inject<SignalBus> _signalBus;

    EAIAnimationState _currentState = EAIAnimationState::Staying;
    float _idleTimeout = IdleTimeoutMax;
    float _currentMoveType = 1;
    float _interactAnimation = 0;
    float _moveSpeed = 0;
    float _interactSpeed = 0;
    Vector2 _direction;
    bool _ignorePause = false;
    bool _isPaused = false;
};

}  // namespace Game
