/*
 * Holds an object in its last state for a production countdown and then sends it back to the
 * first. NextState enters the last state, loads _timeout and announces the start; Tick runs the
 * time down and calls NextState again, which announces the stop. The separate _isBlocked flag,
 * switched by Blocked and Unblocked, narrows the base class's answers about interaction, bonus,
 * hint and outline.
 */
#include "interactables/kinds/select/select_state_controller.h"

#include "engine/container/signal_bus.h"
#include "engine/runtime/time.h"
#include "engine/scene/component_type.h"
#include "interactables/framework/object_signals.h"
#include "interactables/kinds/production/resource_provider_state.h"
#include "level/feedback/producing_signals.h"
#include "map/paths/path_changed_signal.h"
#include "map/tasks/i_task_manager.h"
#include "meta/bonuses/bonus_signals.h"
#include "meta/boosters/booster_scene_settings.h"

namespace Game {

void SelectStateController::Tick() {
    StateController::Tick();
    if (GetCurrentStateIndex() == GetLastIndex()) {
        // Tested before the subtraction, so the end comes one Tick after the timer drops below
        // zero. From 1 with steps of 0.5 it reads 0.5, 0 and -0.5, and the fourth Tick moves on.
        if (_timeout < 0) {
            NextState();
        }
        // A multiplier of 2 runs an InteractionTime of 10 down in about 5 seconds.
        _timeout -= Time::Delta() * _multiplier;
    }
}

void SelectStateController::NextState() {
    auto* last = GetStates().empty() ? nullptr : dynamic_cast<BaseState*>(GetStates().back());
    if (GetCurrentStateIndex() != GetLastIndex()) {
        SetState(GetLastIndex());
        const BalanceSettings* balance = last != nullptr ? last->GetBalanceSettings() : nullptr;
        // Without balance settings the time is 0, and the stop follows almost at once.
        _timeout = balance != nullptr ? balance->InteractionTime : 0;
        GetSignalBus().Fire(ProducingStartSignal{last, _timeout, _multiplier});
        return;
    }
    // Sent while the last state is still current; the path signal waits until the first state is
    // in place.
    GetSignalBus().Fire(ProducingStopSignal{last});
    SetState(0);
    GetSignalBus().Fire(PathChangedSignal{});
}

bool SelectStateController::IsLastState() const {
    // With no states the last index is -1, which must not pass for a real state.
    return !GetStates().empty() && GetCurrentStateIndex() == GetLastIndex();
}

void SelectStateController::OnInteractionFinished(int multiplier) {
    StateController::OnInteractionFinished(multiplier);
    NextState();
    GetSignalBus().Fire(UpdateBonusSignal{BonusType::MultifunctionalHammer});
    GetSignalBus().Fire(UpdateBonusSignal{BonusType::FireworksStrikeBonus});
}

bool SelectStateController::IsAvailableBonus() const {
    return StateController::IsAvailableBonus() && !_isBlocked;
}

void SelectStateController::AppliedBooster(const BoosterSceneSettings& settings) {
    StateController::AppliedBooster(settings);
    // The parameter replaces the multiplier, so boosters do not add up; without parameters the old
    // value stays.
    if (settings.BoosterType == BoosterType::Acceleration && !settings.FloatParams.empty()) {
        _multiplier = settings.FloatParams[0];
    }
}

ResourceStacks SelectStateController::GetProvidedResourcesForDeadlockManager() const {
    const auto* provider =
        GetStates().size() > 1 ? dynamic_cast<const ResourceProviderState*>(GetStates()[1]) : nullptr;
    // The second state answers when it is a provider, whatever state is current; otherwise the
    // controller's own resources count.
    return provider != nullptr ? provider->GetProvidedResources() : GetProvidedResources();
}

bool SelectStateController::IsInteractable() const {
    return StateController::IsInteractable() && !_isBlocked;
}

bool SelectStateController::IsShowingHint() const {
    return StateController::IsShowingHint() && !_isBlocked;
}

bool SelectStateController::IsShowingOutline() const {
    return StateController::IsShowingOutline() && !_isBlocked;
}

void SelectStateController::Blocked() {
    // Set before the signal, so a listener that asks already finds the object blocked.
    _isBlocked = true;
    GetSignalBus().Fire(StateChangedSignal{});
}

void SelectStateController::Unblocked() {
    _isBlocked = false;
}

bool SelectStateController::IsBlocked() const {
    // With 4 states, indices 2 and 3 count as blocked; with two or fewer, every valid index does.
    return _isBlocked || GetCurrentStateIndex() >= GetStatesCount() - 2 ||
           !GetTaskManager().CheckTaskNotDuplicated(*this);
}

const ComponentType<SelectStateController> selectStateControllerType;

}  // namespace Game
