/*
 * Turns finished loads and the start of play into signals about room in trucks and woodpiles. Farm
 * trucks and woodpiles share one path: Initialize subscribes, and the first change to Gameplay
 * calls the subclass's AnnounceEmpty. Each announcement fires the changed room before the check,
 * because listeners to the check act on the count.
 */
#include "interactables/kinds/farm/truck_state_controller.h"

#include "engine/container/signal_bus.h"
#include "engine/data/fields.h"
#include "engine/scene/component_type.h"
#include "level/states/game_state_signals.h"

namespace Game {

void TruckStateController::Describe(Fields& fields) {
    ForwardStateController::Describe(fields);
    fields("truckType", truckType);
}

void TruckStateController::OnInteractionFinished(int /*multiplier*/) {
    // Tested before the move: with three states, loads 1 and 2 move the truck on and load 3
    // reports it full.
    if (IsLastState()) {
        GetSignalBus().Fire(TruckStateChangedSignal{.TruckType = truckType, .TruckIsFull = true});
        return;
    }
    ForwardStateController::OnInteractionFinished(1);
}

void LoadingTargetController::Initialize() {
    ForwardStateController::Initialize();
    GetSignalBus().Subscribe(this, &LoadingTargetController::OnGameStateChanged);
}

void LoadingTargetController::OnGameStateChanged(const GameStateChangedSignal& signal) {
    if (signal.NewGameState != GameState::Gameplay || _isAnnounced) {
        return;
    }
    // Set before announcing, so that a state change arriving during the signals cannot announce
    // twice.
    _isAnnounced = true;
    AnnounceEmpty();
}

void FarmTruckStateController::AnnounceEmpty() {
    GetSignalBus().Fire(FarmTruckStateChangedSignal{.IsTruckFull = false});
    GetSignalBus().Fire(CheckFreeTruckSignal{});
}

void WoodpileStateController::AnnounceEmpty() {
    GetSignalBus().Fire(WoodpileStateChangedSignal{.IsWoodpileFull = false});
    GetSignalBus().Fire(CheckFreeWoodpileSignal{});
}

void WoodpileStateController::OnInteractionFinished(int multiplier) {
    ForwardStateController::OnInteractionFinished(multiplier);
    // Tested after the move, unlike the plain truck, so the load that reaches the last state is
    // itself the one that reports full.
    if (IsLastState()) {
        GetSignalBus().Fire(WoodpileStateChangedSignal{.IsWoodpileFull = true});
        GetSignalBus().Fire(CheckFreeWoodpileSignal{});
    }
}

const ComponentType<TruckStateController> truckStateControllerType;
const ComponentType<FarmTruckStateController> farmTruckStateControllerType;
const ComponentType<WoodpileStateController> woodpileStateControllerType;

}  // namespace Game
