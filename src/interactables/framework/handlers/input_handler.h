#pragma once

#include <functional>

#include "core/prelude.h"
#include "interactables/framework/i_input_handler.h"

namespace Game {

class GameManager;
class GameWindowManager;
class GamePauseManager;
class IAdditionalTarget;
class IAIFacade;
class IDroppableTarget;
class IHammerBonusProvider;
class IInteractableTarget;
class IStateController;
class ITaskManager;
class ITaskTarget;
struct InputDownSignal;
struct InputOverSignal;
struct WorkerDragedSignal;

/// Turns a tap on its own level object into one outcome: the hammer bonus, a tap on the current state, a task, one more
/// worker, a raised task, a cancelled task, or a tap on the object's explanation of why it cannot be used.
class InputHandler : public Component, public IInputHandler {
public:
    void StartBonus(std::function<void()> callback) override;
    void StopBonus() override;
    /// Runs the hammer callback when one is set.
    void ApplyBonus();

protected:
    void Construct() override;
    virtual void Initialize();
    virtual void OnInputDown(SceneObject* target, bool isPriority);
    virtual void OnWorkerDraged(IAIFacade* facade);
    virtual void OnWorkerDroped();
    virtual void OnInputOver(SceneObject* target);
    void OnDestroy() override;

    /// The game lets level input through now, and the object takes taps.
    bool CheckAbilityInput() const;
    /// The tapped object is this object, or its current state's.
    bool IsOwnTarget(const SceneObject* target) const;
    /// A tap passes in play, or anywhere while the tutorial window shows.
    bool IsTapLetThrough(const SceneObject* target) const;
    /// Ends a hammer choice that this object was no part of, and a drag in progress.
    void EndPendingChoices();
    /// Runs the hammer callback when the object takes the hammer.
    void TryApplyHammer();

    std::function<void()> _callback;
    InjectOptional<IDroppableTarget> _droppableTarget;
    Inject<GameManager> _gameManager;
    /// Taps on the object a tutorial step points at go through while the step pauses the game.
    InjectOptional<GameWindowManager> _gameWindowManager;
    Inject<GamePauseManager> _gamePauseManager;
    Inject<IHammerBonusProvider> _hammerBonusProvider;
    Inject<IInteractableTarget> _interactableTarget;
    bool _isDraged = false;
    bool _isStartHammerBonus = false;
    Inject<SignalBus> _signalBus;
    Inject<IStateController> _stateController;
    Inject<ITaskManager> _taskManager;
    Inject<ITaskTarget> _taskTarget;
    IAdditionalTarget* _additionalTarget = nullptr;

private:
    /// The level waits for its first tap, and the player has given it.
    bool IsPreGameplayTriggered() const;
    void HandleTap(bool isPriority);
    bool TryTapCurrentState();
    void HandleExistingTask(bool isPriority);
    void OnInputDownSignal(const InputDownSignal& signal);
    void OnInputOverSignal(const InputOverSignal& signal);
    void OnWorkerDragedSignal(const WorkerDragedSignal& signal);
};

}  // namespace Game
