/*
 * Caches, for each bonus kind, whether it can be used at the moment. Signals about workers, tasks,
 * stock, paths, sub-levels, counts and game states lead to CheckAll or to a check of one kind, and
 * both end in CheckAvailabilityBonus, which writes the flag. IsAvailabilityBonus only reads that
 * flag, so its answer is as fresh as the last check. Initialize has to run before the signals
 * matter, and Dispose drops the subscriptions.
 */
#include "meta/bonuses/bonus_availability_handler.h"

#include <algorithm>

#include "engine/container/signal_bus.h"
#include "engine/data/enum.h"
#include "interactables/framework/state_controller.h"
#include "level/states/game_manager.h"
#include "level/states/game_state_signals.h"
#include "level/sublevels/sub_level_signals.h"
#include "map/interactables/i_interactable_manager.h"
#include "map/paths/path_changed_signal.h"
#include "map/resources/resource_changed_signal.h"
#include "map/tasks/cancel_availability.h"
#include "map/tasks/task_signals.h"
#include "map/workers/worker_signals.h"
#include "meta/bonuses/bonus_signals.h"
#include "meta/bonuses/fireworks_strike_handler.h"
#include "ui/level/bonus/bonus_panel_signals.h"

namespace Game {

void BonusAvailabilityHandler::Initialize() {
    // No check runs here, so all kinds read as unavailable until the first signal or an outside
    // call to a check.
    for (const BonusType type : EnumValues<BonusType>()) {
        _availabilityBonus[type] = false;
    }
    const auto checkAll = [this](const auto& /*signal*/) { CheckAll(); };
    _signalBus->Subscribe<WorkerBusySignal>(this, checkAll);
    _signalBus->Subscribe<WorkerFreeSignal>(this, checkAll);
    _signalBus->Subscribe<TaskCreatedSignal>(this, checkAll);
    _signalBus->Subscribe<TaskRemovedSignal>(this, checkAll);
    _signalBus->Subscribe<ResourceChangedSignal>(this, checkAll);
    _signalBus->Subscribe<PathChangedSignal>(this, checkAll);
    _signalBus->Subscribe<SubLevelChangedSignal>(this, checkAll);
    _signalBus->Subscribe<BonusCountChangedSignal>(this, checkAll);
    // These two signals name a kind, so only its flag is recomputed.
    _signalBus->Subscribe<UpdateBonusSignal>(
        this, [this](const UpdateBonusSignal& signal) { CheckAvailabilityBonus(signal.BonusType); });
    _signalBus->Subscribe<StopBonusSignal>(
        this, [this](const StopBonusSignal& signal) { CheckAvailabilityBonus(signal.BonusType); });
    _signalBus->Subscribe<GameStateChangedSignal>(this, [this](const GameStateChangedSignal& signal) {
        // Either half is enough: BoosterApplying to PreGameplay passes by the old state,
        // PreGameplay to Gameplay by the new one.
        if (signal.NewGameState == GameState::Gameplay || signal.OldGameState == GameState::BoosterApplying) {
            CheckAll();
        }
    });
}

void BonusAvailabilityHandler::Dispose() {
    _signalBus->UnsubscribeAll(this);
}

bool BonusAvailabilityHandler::IsAvailabilityBonus(BonusType type) const {
    // A plain lookup that inserts nothing; a kind without an entry counts as unavailable.
    const auto found = _availabilityBonus.find(type);
    return found != _availabilityBonus.end() && found->second;
}

void BonusAvailabilityHandler::CheckAll() {
    for (const BonusType type : EnumValues<BonusType>()) {
        CheckAvailabilityBonus(type);
    }
}

void BonusAvailabilityHandler::CheckAvailabilityBonus(BonusType type) {
    switch (type) {
        case BonusType::MultifunctionalHammer: {
            const bool available = IsHammerAvailable();
            if (!available) {
                // Sent on each check that finds no target, not just when the flag flips.
                _signalBus->Fire(CancelBonusSignal{BonusType::MultifunctionalHammer});
            }
            // Compared before the flag is overwritten, and the panel signal follows the write, so
            // a listener that asks back gets the new value. False to false sends nothing.
            const bool changed = _availabilityBonus[type] != available;
            _availabilityBonus[type] = available;
            if (changed) {
                _signalBus->Fire(BonusPanelUpdateSignal{});
            }
            return;
        }
        case BonusType::CancelTask:
            // The service is an optional injection; without it the kind stays unavailable.
            _availabilityBonus[type] = _cancelAvailability && _cancelAvailability->IsAvailability();
            return;
        case BonusType::FireworksStrikeBonus:
            // Targets are searched for only in play, as the left side is tested first.
            _availabilityBonus[type] = IsInPlay() && _fireworksStrikeHandler->TargetExists();
            return;
        case BonusType::Acceleration:
        case BonusType::QuickResources:
        case BonusType::SuperWorker:
            _availabilityBonus[type] = IsInPlay();
            return;
    }
}

bool BonusAvailabilityHandler::IsInPlay() const {
    const GameState state = _gameManager->GetCurrentState();
    return state == GameState::PreGameplay || state == GameState::Gameplay;
}

bool BonusAvailabilityHandler::IsHammerAvailable() const {
    // One target that passes is enough. The cast gives null for targets of other classes, which
    // are skipped.
    return std::ranges::any_of(_interactableManager->GetInteractableTargets(), [](IInteractableTarget* target) {
        const auto* controller = dynamic_cast<const StateController*>(target);
        return controller && controller->IsPathAvailable() && controller->IsAvailableBonus();
    });
}

}  // namespace Game
