/*
 * Behaves as a plain state controller until its current state is a `StaircaseState`. From then on
 * finished interactions no longer advance it, the exit point and animation settings come from that
 * state, and the worker count comes from the worker manager. `Initialize()` hooks it to its way
 * point, and `Teleported()` flips passing workers between hidden and shown. `Hurry()` keeps their
 * speed in step with that.
 */
#include "interactables/kinds/staircases/staircase_entity.h"

#include "engine/container/signal_bus.h"
#include "engine/data/fields.h"
#include "engine/scene/component_type.h"
#include "interactables/kinds/staircases/staircase_state.h"
#include "map/paths/way_point.h"
#include "map/workers/i_worker_manager.h"
#include "meta/bonuses/bonus_signals.h"
#include "workers/ai/ai_view_controller.h"
#include "workers/i_worker_view.h"
#include "workers/worker_facade.h"

namespace Game {

const ComponentType<StaircaseEntity> staircaseEntityType;

void StaircaseEntity::Describe(Fields& fields) {
    StateController::Describe(fields);
    fields("_targetStaircase", _targetStaircase);
    fields("_targetSubLevel", _targetSubLevel);
    fields("_checkWorkerCount", _checkWorkerCount);
}

void StaircaseEntity::Initialize() {
    StateController::Initialize();
    // `Teleported()` dereferences the way point, so a staircase without one must not be hooked.
    if (WayPoint* point = GetWayPoint()) {
        point->SetTeleport(this);
    }
}

StaircaseState* StaircaseEntity::GetStaircaseState() const {
    return dynamic_cast<StaircaseState*>(GetCurrentState());
}

void StaircaseEntity::OnInteractionFinished(int multiplier) {
    StateController::OnInteractionFinished(multiplier);
    // Tested after the base call, so it judges the state which that call left behind.
    if (GetStaircaseState() == nullptr) {
        NextState();
    }
    GetSignalBus().Fire(UpdateBonusSignal{BonusType::MultifunctionalHammer});
    GetSignalBus().Fire(UpdateBonusSignal{BonusType::FireworksStrikeBonus});
}

int StaircaseEntity::GetWorkerCount() const {
    const BalanceSettings* balance = GetBalanceSettings();
    if (GetStaircaseState() == nullptr || balance == nullptr) {
        return StateController::GetWorkerCount();
    }
    const int registered = _workerManager->GetWorkerCount(balance->WorkerType);
    // With a balance count of 3 and the flag set, 5 registered workers give 3 and 2 give 2. With
    // the flag off, 5 give 5.
    return _checkWorkerCount && registered >= balance->WorkerCount ? balance->WorkerCount : registered;
}

Engine::Vector3 StaircaseEntity::GetExitPoint() const {
    const StaircaseState* state = GetStaircaseState();
    return state != nullptr ? state->GetExitPoint() : Object().GetPosition();
}

const StaircaseAnimationTriggerSettings* StaircaseEntity::GetAnimationTriggerSettings() const {
    const StaircaseState* state = GetStaircaseState();
    return state != nullptr ? state->GetAnimationTriggerSettings() : nullptr;
}

// The movement reports a passage twice, on turning toward the way point and on arriving there; the flip belongs to
// the first of the two.
void StaircaseEntity::Teleported(IAIFacade& worker) {
    auto* facade = dynamic_cast<WorkerFacade*>(&worker);
    if (facade == nullptr || facade->WorkerType == EWorkerType::Worker) {
        return;
    }
    // Within its reach of the way point it arrives; farther off it is only turning toward it.
    const Engine::Vector3 at = facade->Object().GetPosition() - GetWayPoint()->Object().GetPosition();
    // Measured in X and Y only, so a difference in depth does not keep a worker from arriving.
    const bool isArriving = Engine::Vector2{at.X, at.Y}.Length() < facade->GetEpsilon();
    // A far report flips the worker and records it; the near report that follows erases the record
    // and stops, so the passage flips it once. A worker first reported within reach has no record,
    // and is flipped right away without leaving one.
    if (isArriving && _approaching.erase(&worker) > 0) {
        return;
    }
    if (!isArriving) {
        _approaching.insert(&worker);
    }
    IWorkerView& view = facade->GetWorkerView();
    const bool wasVisible = view.GetVisibility();
    view.SetVisibility(!wasVisible);
    // The old visibility is the right argument: a worker that was visible has just been hidden and
    // must speed up, while one that was hidden is showing again and loses the boost.
    Hurry(*facade, wasVisible);
}

void StaircaseEntity::Hurry(WorkerFacade& worker, bool hurry) {
    if (hurry) {
        worker.AddSpeedMultiplier({.type = WorkerSpeedMultiplierType::Movement,
                                   .id = std::string(WorkerSpeedMultiplierIds::Staircase),
                                   .multiplier = HiddenSpeed});
        return;
    }
    // Matches both type and id, so movement multipliers from other sources stay. The id must
    // remain the one used when adding, or the worker would keep its hidden speed.
    worker.RemoveSpeedMultiplier([](const WorkerSpeedMultiplier& multiplier) {
        return multiplier.type == WorkerSpeedMultiplierType::Movement &&
               multiplier.id == WorkerSpeedMultiplierIds::Staircase;
    });
}

}  // namespace Game
