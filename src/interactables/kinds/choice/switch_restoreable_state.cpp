/*
 * Runs a resource source through a choice: Tap takes it from Ready to WaitingCommand, OnClick to
 * Waiting, and OnInteractionFinished starts the restoring. Each step checks the phase it expects,
 * so late or repeated calls fall through. A pick either pushes a worker task or, with a hammer
 * pending, finishes at once. A lost task, a refused task or a change of hammer mode leads back
 * through SetReady, which also reports the choice as closed. The chosen kind is kept in
 * `_currentType` and later filters what is dropped.
 */
#include "interactables/kinds/choice/switch_restoreable_state.h"

#include <algorithm>

#include "engine/container/signal_bus.h"
#include "engine/scene/component_type.h"
#include "fx/drops/fx_drop_resources_manager.h"
#include "fx/floating/fx_floating_resources_manager.h"
#include "interactables/framework/i_state_controller.h"
#include "interactables/framework/object_signals.h"
#include "interactables/framework/resource_adjustments.h"
#include "level/feedback/hint_rows.h"
#include "level/feedback/resource_choice_signals.h"
#include "level/feedback/ui_hint.h"
#include "map/resources/i_resource_manager.h"
#include "map/tasks/i_task_manager.h"
#include "map/tasks/task.h"
#include "map/tasks/task_signals.h"
#include "map/tasks/task_target.h"
#include "meta/bonuses/bonus_signals.h"

namespace Game {

void SwitchRestoreableState::Construct() {
    RestoreableState::Construct();
    const Game::BalanceSettings* balance = GetBalanceSettings();
    // Without balance settings the timeout keeps the value it already had.
    _maxTimeout = balance != nullptr ? balance->FloatParam0 : _maxTimeout;
    _currentTimeout = _maxTimeout;
}

void SwitchRestoreableState::Enter() {
    RestoreableState::Enter();
    // These handlers are needed only while the state is current; Exit must remove the same four.
    _signalBus->Subscribe(this, &SwitchRestoreableState::OnTaskRemoved);
    _signalBus->Subscribe(this, &SwitchRestoreableState::OnStartBonus);
    _signalBus->Subscribe(this, &SwitchRestoreableState::OnStopBonus);
    _signalBus->Subscribe(this, &SwitchRestoreableState::OnCancelBonus);
}

void SwitchRestoreableState::Exit() {
    RestoreableState::Exit();
    _signalBus->Unsubscribe(this, &SwitchRestoreableState::OnTaskRemoved);
    _signalBus->Unsubscribe(this, &SwitchRestoreableState::OnStartBonus);
    _signalBus->Unsubscribe(this, &SwitchRestoreableState::OnStopBonus);
    _signalBus->Unsubscribe(this, &SwitchRestoreableState::OnCancelBonus);
}

// The choice

void SwitchRestoreableState::Tap() {
    if (_currentState != EState::Ready) {
        return;
    }
    _signalBus->Fire(ResourcesSelectingSignal{this});
    SetPhase(EState::WaitingCommand);
}

void SwitchRestoreableState::OnClick(EResourceType type) {
    if (_currentState != EState::WaitingCommand) {
        return;
    }
    // Kind and phase are set before anything else runs, because both ways of finishing below
    // depend on Waiting.
    _currentType = type;
    SetPhase(EState::Waiting);
    _signalBus->Fire(ResourcesSelectedSignal{this});
    if (_isApplyBonus) {
        FinishWithHammer();
        return;
    }
    PushWorkerTask();
}

void SwitchRestoreableState::FinishWithHammer() {
    // Goes through the normal finish, which would return at once in any phase but Waiting. The
    // pending hammer is cleared afterwards, so the next pick sends a worker again.
    OnInteractionFinished(_multiplierBonus);
    _isApplyBonus = false;
    _multiplierBonus = 1;
}

void SwitchRestoreableState::PushWorkerTask() {
    // A cross-cast from the controller interface to the task interface; a controller that is no
    // task target is handled like a refused task.
    auto* controller = dynamic_cast<ITaskTarget*>(_stateController.Get());
    if (controller == nullptr || !_taskManager->TryPushTask(*controller, false, false)) {
        // No worker or no way: the source is the player's again.
        SetReady(true);
    }
}

void SwitchRestoreableState::OnCancel() {
    // Sets the phase directly instead of calling SetReady, so the base's steps for becoming ready
    // are not run.
    SetPhase(EState::Ready);
    _signalBus->Fire(ResourcesSelectedSignal{this});
}

void SwitchRestoreableState::SetPhase(EState phase) {
    _currentState = phase;
    // The outline, the hammer's reach and the hints follow whether the source takes work.
    _signalBus->Fire(UpdateBonusSignal{BonusType::MultifunctionalHammer});
    _signalBus->Fire(StateChangedSignal{});
}

void SwitchRestoreableState::OnTaskRemoved(const TaskRemovedSignal& signal) {
    // Tasks can also go away in other phases; only a source still waiting for its worker has to be
    // given back.
    if (signal.Task == nullptr || _currentState != EState::Waiting) {
        return;
    }
    const auto* controller = dynamic_cast<const IStateController*>(signal.Task->GetTarget());
    // The signal reports tasks of any object, so the target's current state is compared with this
    // one.
    if (controller != nullptr && controller->GetCurrentState() == this) {
        SetReady(true);
    }
}

void SwitchRestoreableState::OnStartBonus(const StartBonusSignal& signal) {
    BonusChanged(signal.BonusType);
}

void SwitchRestoreableState::OnStopBonus(const StopBonusSignal& signal) {
    BonusChanged(signal.BonusType);
}

void SwitchRestoreableState::OnCancelBonus(const CancelBonusSignal& signal) {
    BonusChanged(signal.BonusType);
}

void SwitchRestoreableState::BonusChanged(BonusType type) {
    // A choice opened by ApplyHammerBonus has `_isApplyBonus` set and stays open when the mode
    // ends; one opened by a plain tap is closed.
    if (type == BonusType::MultifunctionalHammer && _currentState == EState::WaitingCommand && !_isApplyBonus) {
        SetReady(true);
    }
}

// The cycle

void SwitchRestoreableState::SetReady(bool isSilently) {
    RestoreableState::SetReady(isSilently);
    // Becoming ready can end a choice without a pick, so the same signal as for a pick or a
    // dismissal is sent.
    _signalBus->Fire(ResourcesSelectedSignal{this});
}

void SwitchRestoreableState::OnInteractionFinished(int /*multiplier*/) {
    // Keeps a finish that comes without a pick from emptying the source.
    if (_currentState != EState::Waiting) {
        return;
    }
    // The worker carries the chosen kind home; nothing drops here.
    _isInteractaion = false;
    PlaySound(AudioSettings.Finish);
    SetRestore();
}

void SwitchRestoreableState::ApplyHammerBonus(float multiplier) {
    RestoreableState::ApplyHammerBonus(multiplier);
    // Set before Tap, so that the choice is already marked as the hammer's when it opens.
    _isApplyBonus = true;
    // The fraction is cut off: 2.5 becomes 2.
    _multiplierBonus = static_cast<int>(multiplier);
    Tap();
}

// What the worker brings

std::optional<Game::DropResources> SwitchRestoreableState::GetDropResources() {
    std::optional<Game::DropResources> drop = RestoreableState::GetDropResources();
    // With Food picked, a drop of 5 Food and 3 of another kind keeps just the 5 Food. An absent
    // drop stays absent.
    if (drop) {
        std::erase_if(drop->ResourceStacks,
                      [this](const ResourceStack& stack) { return stack.ResourceType != _currentType; });
    }
    return drop;
}

void SwitchRestoreableState::DropResources(Vector3 position, const ResourceStacks& resources) {
    if (_fxDropResourcesManager) {
        _fxDropResourcesManager->DropResources(position, resources, false, false);
    }
    // The stock is credited whether or not the effect managers exist; they only show it.
    _resourceManager->Push(resources);
    if (IsAdditionalResources()) {
        // Only the addition of the kinds that came, shown as the extra that it is.
        const ResourceStacks extra = ResourceAdjustments::OfKinds(GetAdditionalResources(), resources);
        if (_fxDropResourcesManager) {
            _fxDropResourcesManager->DropResources(position, extra, true, false);
        }
        _resourceManager->Push(extra);
    }
    if (_fxFloatingResourcesManager) {
        // The drops and the stock take base and addition separately, while the floating text gets
        // one combined list.
        const ResourceStacks shown =
            IsAdditionalResources() ? ResourceAdjustments::Increased(resources, GetAdditionalResources()) : resources;
        _fxFloatingResourcesManager->DropResources(position, shown, false);
    }
}

void SwitchRestoreableState::OnHintShown(UIHint& hint) {
    const Game::BalanceSettings* balance = GetBalanceSettings();
    if (balance == nullptr) {
        return;
    }
    if (!balance->Cost.empty()) {
        hint.SetType(UIHint::UIHintType::Require).SetPosition(GetHintPosition(EHintPositionType::Up));
        hint.AddRow(UIRowDefinitionNegative{"", balance->Cost}).FitToScreen();
    }
    // With both a cost and a gift the hint gets two rows, and the type set here, coming last, is
    // the one that stays.
    if (!balance->Give.empty()) {
        // One of these, as the player picks.
        hint.SetType(UIHint::UIHintType::Give).SetPosition(GetHintPosition(EHintPositionType::Up));
        hint.AddRow(UIRowDefinitionSlash{"", "/", GetHintGiveRow()}).FitToScreen();
    }
}

const ComponentType<SwitchRestoreableState> switchRestoreableStateType;

}  // namespace Game
