/*
 * Keeps one incubator's cycle moving and its tally of feeding resource in step with the level. The
 * tally is taken afresh when the game enters PreGameplay and falls by one on each reset signal,
 * which an incubator fires as it closes a cycle; the interaction, hint and outline checks all read
 * it. The countdown in Tick advances through NextState too, so the reset, the path signal and the
 * start of the next countdown are decided in one place.
 */
#include "interactables/kinds/tickets/incubator_controller.h"

#include <set>

#include "engine/container/signal_bus.h"
#include "engine/data/fields.h"
#include "engine/runtime/time.h"
#include "engine/scene/component_type.h"
#include "interactables/framework/object_signals.h"
#include "level/states/game_manager.h"
#include "level/states/game_pause_manager.h"
#include "level/states/game_state_signals.h"
#include "level/vocabulary/balance_settings.h"
#include "map/interactables/i_interactable_manager.h"
#include "map/interactables/interactable_signals.h"
#include "map/paths/path_changed_signal.h"

namespace Game {

void IncubatorController::Describe(Fields& fields) {
    ManyTapController::Describe(fields);
    fields("Timeout", Timeout);
    fields("TargetState", TargetState);
}

void IncubatorController::Initialize() {
    ManyTapController::Initialize();
    GetSignalBus().Subscribe(this, &IncubatorController::OnGameStateChanged);
    GetSignalBus().Subscribe(this, &IncubatorController::OnIncubatorReset);
}

void IncubatorController::OnDestroy() {
    GetSignalBus().Unsubscribe(this, &IncubatorController::OnGameStateChanged);
    GetSignalBus().Unsubscribe(this, &IncubatorController::OnIncubatorReset);
    ManyTapController::OnDestroy();
}

void IncubatorController::OnGameStateChanged(const GameStateChangedSignal& signal) {
    if (signal.NewGameState == GameState::PreGameplay) {
        CountSupply();
    }
}

std::set<EResourceType> IncubatorController::FeedingKinds() const {
    std::set<EResourceType> kinds;
    // Read from the balance of state 0. With no states, no provider or no balance the set stays
    // empty, so CountSupply ends at 0 and the incubator is not interactable.
    const IBalanceSettingsProvider* first =
        GetStatesCount() > 0 ? GetStates()[0]->GetCapabilities().BalanceSettings : nullptr;
    const BalanceSettings* balance = first != nullptr ? first->GetBalanceSettings() : nullptr;
    if (balance != nullptr) {
        for (const ResourceStack& stack : balance->Cost) {
            kinds.insert(stack.ResourceType);
        }
    }
    return kinds;
}

void IncubatorController::CountSupply() {
    const std::set<EResourceType> feeding = FeedingKinds();
    // Starting from zero makes a recount replace the old tally instead of adding to it.
    _countRes = 0;
    for (IInteractableTarget* target : _interactableManager->GetInteractableTargets()) {
        const auto* provider = dynamic_cast<const StateController*>(target);
        if (provider == nullptr) {
            continue;
        }
        for (const ResourceStack& stack : provider->GetAllProvidedResources()) {
            if (feeding.contains(stack.ResourceType)) {
                _countRes += stack.ResourceCount;
            }
        }
    }
}

void IncubatorController::OnIncubatorReset(const IncubatorResetSignal& /*signal*/) {
    // NextState does not touch the tally when it closes a cycle; the one is taken off here, so
    // subtracting there as well would count the cycle twice.
    --_countRes;
    GetSignalBus().Fire(StateChangedSignal{});
}

void IncubatorController::NextState() {
    // Asked before the base call moves the controller on; afterwards the answer would be about the
    // new state.
    const bool closesCycle = IsPreLastState();
    ManyTapController::NextState();
    if (closesCycle) {
        GetSignalBus().Fire(IncubatorResetSignal{});
        SetState(0);
        return;
    }
    GetSignalBus().Fire(PathChangedSignal{});
    // Arms the countdown in Tick. A closed cycle has returned above, so it neither arms it nor
    // fires the path signal.
    if (GetCurrentStateIndex() == TargetState) {
        _timeout = Timeout;
    }
}

void IncubatorController::Tick() {
    ManyTapController::Tick();
    // Outside Gameplay or in a pause the countdown keeps its value and resumes later. A value of 0
    // or less means not armed, which stops NextState from running again each tick: from 1.55 with
    // ticks of 0.5 it goes 1.05, 0.55, 0.05, -0.45, and the fourth tick moves on once.
    if (_game->GetCurrentState() != GameState::Gameplay || _gamePause->IsPaused() || _timeout <= 0) {
        return;
    }
    _timeout -= Time::Delta();
    if (_timeout <= 0) {
        NextState();
    }
}

bool IncubatorController::IsInteractable() const {
    return ManyTapController::IsInteractable() && _countRes > 0;
}

bool IncubatorController::IsShowingHint() const {
    return ManyTapController::IsShowingHint() && _countRes > 0;
}

bool IncubatorController::IsShowingOutline() const {
    return ManyTapController::IsShowingOutline() && _countRes > 0 && GetCurrentStateIndex() == 0;
}

const ComponentType<IncubatorController> incubatorControllerType;

}  // namespace Game
