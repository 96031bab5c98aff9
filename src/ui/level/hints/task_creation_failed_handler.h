#pragma once

#include "core/prelude.h"
#include "engine/async/routine.h"

namespace Game {

class AsyncManager;
class GamePauseManager;
class IHintProvider;
class IResourceManager;
class ISaveManager;
class ITaskTarget;
class IWorkerManager;
class LocalizationSystem;
class UIHint;
class UIHintManager;
class WindowManager;
struct TaskCreationFailedNotEnoughFreeWorkersSignal;
struct TaskCreationFailedNotEnoughResourcesSignal;
struct TaskCreationFailedNotEnoughWorkersSignal;
struct TaskCreationFailedPathBlockedSignal;

/// Tells the player why a tap did not become a task: a short-lived error popup over the object and, for most
/// refusals, a toast. On a level that teaches the hints the objects show their own popups, so only the toasts come.
class TaskCreationFailedHandler final : public Service, public IInitializable, public IDisposable {
public:
    /// An error popup stays this long at least, in seconds of play.
    static constexpr float HintShowTime = 1;

    void Construct() override;
    void Initialize() override;
    void Dispose() override;

private:
    void OnNotEnoughResources(const TaskCreationFailedNotEnoughResourcesSignal& signal);
    void OnNotEnoughFreeWorkers(const TaskCreationFailedNotEnoughFreeWorkersSignal& signal);
    void OnNotEnoughWorkers(const TaskCreationFailedNotEnoughWorkersSignal& signal);
    void OnPathBlocked(const TaskCreationFailedPathBlockedSignal& signal);

    /// The target's provider when it may show an error popup now.
    IHintProvider* PopupProvider(ITaskTarget* target) const;
    void ShowAndHide(UIHint& hint, IHintProvider& provider);
    Routine HideHint(UIHint* hint, IHintProvider* provider);
    /// Beneath the object that refused the tap, when it is on the map.
    void ShowToast(std::string key, const ITaskTarget* target);

    bool _isHintTutorial = false;

    Inject<AsyncManager> _asyncManager;
    Inject<UIHintManager> _hintManager;
    Inject<IResourceManager> _resourceManager;
    Inject<SignalBus> _signalBus;
    Inject<GamePauseManager> _gamePauseManager;
    Inject<IWorkerManager> _workerManager;
    Inject<WindowManager> _windowManager;
    Inject<ISaveManager> _saveManager;
    Inject<LocalizationSystem> _localizationSystem;
};

}  // namespace Game
