#pragma once

#include "core/prelude.h"
#include "engine/container/injectable.h"
#include "level/feedback/ui_hint.h"
#include "level/vocabulary/resource_stack.h"

namespace Game {

class IAviabilityHandler;
class IBalanceSettingsProvider;
class IHintProvider;
class IHintTutorialProvider;
class IInteractableTarget;
class IResourceManager;
class ITaskTarget;
class IUIHintManager;
struct TaskCreatedSignal;
struct TaskStatusChangedSignal;

/// On a hint-tutorial level, shows what an object costs in a popup beside it until the player has had a task done
/// on it: green when the stock covers it, red when not, and hidden while its task is under way.
class AdditionalTutorialHandler final : public Service, public IInitializable, public IDisposable {
public:
    void Initialize() override;
    /// Ends it for good: the popup goes, and nothing shows it again.
    void Dispose() override;

private:
    void OnResourceChanged();
    void OnPathChanged();
    void OnStateChanged();
    void OnTaskCreated(const TaskCreatedSignal& signal);
    void OnTaskStatusChanged(const TaskStatusChangedSignal& signal);
    bool IsOwn(const TaskCreatedSignal& signal) const;
    void Update();
    void ShowCost();
    void ReturnHint();

    Inject<SignalBus> _signalBus;
    Inject<IBalanceSettingsProvider> _balanceSettingsProvider;
    Inject<IResourceManager> _resourceManager;
    Inject<ITaskTarget> _taskTarget;
    InjectOptional<IUIHintManager> _hintPool;
    Inject<IHintProvider> _hintProvider;
    Inject<IInteractableTarget> _interactableTarget;
    Inject<IAviabilityHandler> _aviabilityHandler;
    Inject<IHintTutorialProvider> _hintTutorialProvider;
    bool _isPathAvailable = false;
    bool _isResourceAvailable = false;
    bool _isTaskCreated = false;
    bool _isDisposed = false;
    UIHint* _uiHint = nullptr;
    /// What the shown popup says.
    UIHint::UIHintType _shownType = UIHint::UIHintType::None;
    ResourceStacks _shownStock;
};

}  // namespace Game
