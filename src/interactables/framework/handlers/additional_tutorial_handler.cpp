/*
 * Keeps one cost popup in step with the path, the stock and the object's task. The signal handlers
 * refresh stored flags and then call Update, which picks between ShowCost and ReturnHint. The path
 * flag starts false, so nothing shows before a path or state signal has set it. A finished task
 * leads to Dispose, after which Update returns at once.
 */
#include "interactables/framework/handlers/additional_tutorial_handler.h"

#include "engine/container/signal_bus.h"
#include "interactables/framework/i_aviability_handler.h"
#include "interactables/framework/interactable_target.h"
#include "interactables/framework/object_signals.h"
#include "interactables/framework/providers/hint_tutorial_provider.h"
#include "level/feedback/hint_rows.h"
#include "level/vocabulary/balance_settings.h"
#include "level/vocabulary/balance_settings_provider.h"
#include "level/vocabulary/hint_provider.h"
#include "map/paths/path_changed_signal.h"
#include "map/resources/i_resource_manager.h"
#include "map/resources/resource_changed_signal.h"
#include "map/tasks/task.h"
#include "map/tasks/task_signals.h"
#include "map/tasks/task_target.h"
#include "ui/level/hints/i_ui_hint_manager.h"

namespace Game {

namespace {

// Channels are fractions of 255, so 118 becomes about 0.46.
constexpr Color Covered{0, 118.0f / 255, 19.0f / 255, 1};
constexpr Color Short{136.0f / 255, 4.0f / 255, 7.0f / 255, 1};

UIHint::UIHintType SideFlag(EHintPositionType side) {
    switch (side) {
        case EHintPositionType::Right:
            return UIHint::UIHintType::Right;
        case EHintPositionType::Left:
            return UIHint::UIHintType::Left;
        case EHintPositionType::Down:
            return UIHint::UIHintType::Down;
        // Up adds no side flag and shares the None returned at the end.
        case EHintPositionType::Up:
            break;
    }
    return UIHint::UIHintType::None;
}

}  // namespace

void AdditionalTutorialHandler::Initialize() {
    _signalBus->Subscribe<ResourceChangedSignal>(this, &AdditionalTutorialHandler::OnResourceChanged);
    _signalBus->Subscribe<PathChangedSignal>(this, &AdditionalTutorialHandler::OnPathChanged);
    _signalBus->Subscribe<StateChangedSignal>(this, &AdditionalTutorialHandler::OnStateChanged);
    _signalBus->Subscribe(this, &AdditionalTutorialHandler::OnTaskCreated);
    _signalBus->Subscribe(this, &AdditionalTutorialHandler::OnTaskStatusChanged);
}

void AdditionalTutorialHandler::Dispose() {
    _isDisposed = true;
    _signalBus->UnsubscribeAll(this);
    ReturnHint();
}

void AdditionalTutorialHandler::OnResourceChanged() {
    _isResourceAvailable = _aviabilityHandler->IsResourcesAvailable();
    Update();
}

void AdditionalTutorialHandler::OnPathChanged() {
    _isPathAvailable = _aviabilityHandler->IsPathAvailable();
    Update();
}

void AdditionalTutorialHandler::OnStateChanged() {
    // Both flags are refreshed before the single Update, so the popup is not drawn from one new
    // and one old answer.
    _isResourceAvailable = _aviabilityHandler->IsResourcesAvailable();
    _isPathAvailable = _aviabilityHandler->IsPathAvailable();
    Update();
}

void AdditionalTutorialHandler::OnTaskCreated(const TaskCreatedSignal& signal) {
    // The bus also carries tasks of other objects, so the target is compared by address before the
    // flag is touched.
    if (signal.Task->GetTarget() == _taskTarget.Get()) {
        _isTaskCreated = true;
        Update();
    }
}

void AdditionalTutorialHandler::OnTaskStatusChanged(const TaskStatusChangedSignal& signal) {
    if (signal.Task->GetTarget() != _taskTarget.Get()) {
        return;
    }
    const ETaskStatus status = signal.ETaskStatus;
    if (status == ETaskStatus::Finished || status == ETaskStatus::Done) {
        // The player has learnt the object; a task that the hammer finished counts too.
        Dispose();
        return;
    }
    if (status == ETaskStatus::Cancelled) {
        // Only a cancel makes the cost showable again. Other statuses that reach this point leave
        // the flag alone, so the popup stays hidden while the task is under way.
        _isTaskCreated = false;
    }
    Update();
}

void AdditionalTutorialHandler::Update() {
    if (_isDisposed) {
        return;
    }
    const BalanceSettings* balance = _balanceSettingsProvider->GetBalanceSettings();
    const bool hasCost = balance != nullptr && !balance->Cost.empty();
    // A shortage of resources is not tested here because it changes the popup's type and colour,
    // not whether it shows. The hasCost test also lets ShowCost use the balance settings without a
    // null check.
    if (hasCost && _isPathAvailable && _interactableTarget->IsInteractable() && !_isTaskCreated) {
        ShowCost();
    } else {
        ReturnHint();
    }
}

void AdditionalTutorialHandler::ShowCost() {
    if (!_hintPool) {
        return;
    }
    const ResourceStacks& cost = _balanceSettingsProvider->GetBalanceSettings()->Cost;
    const EHintPositionType side = _hintTutorialProvider->GetHintTutorialPosition();
    const UIHint::UIHintType type =
        (_isResourceAvailable ? UIHint::UIHintType::Require : UIHint::UIHintType::ErrorNoResources) | SideFlag(side);
    const ResourceStacks stock = _resourceManager->GetResources(cost);
    // Repeated signals with the same content stop here and keep the popup. If the cost is 3 and
    // the stock goes from 1 to 2, the type stays ErrorNoResources but the stacks differ, so the
    // popup is replaced.
    if (_uiHint != nullptr && _shownType == type && _shownStock == stock) {
        return;
    }
    // A popup holds its rows for good, so a change of content takes a fresh one.
    ReturnHint();
    _shownType = type;
    _shownStock = stock;
    _uiHint = _hintPool->TakeHint(*_hintProvider, type);
    // With no hint taken, the pointer stays null, so the next Update tries again even though the
    // type and stock already match.
    if (_uiHint == nullptr) {
        return;
    }
    _uiHint->SetType(type)
        .AddRow(UIRowDefinitionMixed{.Header = {},
                                     .ResourcesNotEnough = stock,
                                     .Resources = cost,
                                     .Color = _isResourceAvailable ? Covered : Short})
        .SetPosition(_hintProvider->GetHintPosition(side))
        .SetMediumHint();
}

void AdditionalTutorialHandler::ReturnHint() {
    if (_uiHint != nullptr && _hintPool) {
        _hintPool->ReturnHint(*_uiHint);
    }
    // Cleared even without a pool, so a hint that was given back is not used again and a second
    // call does nothing.
    _uiHint = nullptr;
}

}  // namespace Game
