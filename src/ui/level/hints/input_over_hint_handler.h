#pragma once

#include <set>

#include "core/prelude.h"

namespace Game {

class GameManager;
class GamePauseManager;
class IHintProvider;
class ISaveManager;
class ITaskManager;
class UIHintManager;
class SwitchRestoreableState;
class UIHint;
struct InputOverSignal;
struct InteractableDestroyedSignal;
struct TaskCreatedSignal;
struct TaskStatusChangedSignal;

/// Shows what an object gives or costs while the mouse rests on it or a finger is held on it, and takes the popup away
/// when the pointer leaves, when the tap became a task or its task finished, or when the object is gone. Workers get
/// no such popup, and on a level that teaches the hints the objects show their own. While an object's choice of
/// resources is open no popup shows, as it would cover the choice's buttons.
class InputOverHintHandler final : public Service, public IInitializable, public IDisposable {
public:
    void Construct() override;
    void Initialize() override;
    void Dispose() override;

    /// Removes the popup shown, whatever the pointer left.
    void OnInputOut();

private:
    void OnInputOver(const InputOverSignal& signal);
    void OnTaskCreated(const TaskCreatedSignal& signal);
    void OnTaskStatusChanged(const TaskStatusChangedSignal& signal);
    void OnObjectDestroyed(const InteractableDestroyedSignal& signal);
    /// The failure popup of the same provider takes the place of the hover popup, so it is only forgotten.
    void OnTaskCreationFailed(const SceneObject* target);
    void Forget();

    Inject<GameManager> _gameManager;
    Inject<GamePauseManager> _gamePauseManager;
    Inject<UIHintManager> _hintManager;
    Inject<SignalBus> _signalBus;
    Inject<ITaskManager> _taskManager;
    Inject<ISaveManager> _saveManager;
    /// The object whose popup shows, its provider and the popup.
    SceneObject* _currentObject = nullptr;
    IHintProvider* _currentProvider = nullptr;
    UIHint* _currentHint = nullptr;
    /// The objects whose choice of resources is open.
    std::set<const SwitchRestoreableState*> _openChoices;
    bool _isHintTutorial = false;
};

}  // namespace Game
