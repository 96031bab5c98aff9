/*
 * Keeps a worker asleep while the home is in state 0 and wakes it through an upgrade. Finished
 * work and a matching StateChangedGlobalSignal both end in OnInteractionFinished, which upgrades
 * the home, hands over the home point and starts the wake-up. When that ends, the base class calls
 * back OnWorkerReleased for each worker and then WatchForSleep, which lets Tick look again for a
 * home in need of a sleeper. A content check at the end rejects a home point whose way point
 * another object bars.
 */
#include "interactables/homes/custom_worker_building.h"

#include <limits>

#include "core/logging/game_log_tag.h"
#include "core/logging/log.h"
#include "engine/assets/content_check.h"
#include "engine/container/signal_bus.h"
#include "engine/data/field_context.h"
#include "engine/data/fields.h"
#include "engine/data/format.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "interactables/framework/base_state.h"
#include "interactables/framework/i_aviability_handler.h"
#include "interactables/framework/state_capabilities.h"
#include "map/interactables/interactable_signals.h"
#include "map/paths/path.h"
#include "map/paths/way_point.h"
#include "workers/custom/custom_worker_hungry_controller.h"
#include "workers/worker_facade.h"

namespace Game {

void CustomWorkerBuilding::Describe(Fields& fields) {
    SleepingWorkerBuilding::Describe(fields);
    fields("_workerSleepObject", _sleepObject);
    fields("_spawnWorkerAfterFirstState", _spawnWorkerAfterFirstState);
    fields("_customHomePosition", _customHomePosition);
    fields("_waitForTargetState", _waitForTargetState);
    fields("_targetStateController", _targetStateController);
    fields("_targetState", _targetState);
    fields("SwitchTargetToNextStateAtEnd", SwitchTargetToNextStateAtEnd);
}

void CustomWorkerBuilding::Initialize() {
    SleepingWorkerBuilding::Initialize();
    GetSignalBus().Subscribe(this, &CustomWorkerBuilding::CheckTargetState);
}

void CustomWorkerBuilding::OnDestroy() {
    // Names the one signal that this class subscribed to; the base classes hold subscriptions of
    // their own under the same object.
    GetSignalBus().Unsubscribe<StateChangedGlobalSignal>(this);
    SleepingWorkerBuilding::OnDestroy();
}

bool CustomWorkerBuilding::IsNeedToSpawn() const {
    return GetCurrentStateIndex() == 0 && _spawnWorkerAfterFirstState;
}

bool CustomWorkerBuilding::IsWakeable(bool isOpen) const {
    // In this mode the state of the target object replaces the search for work, so
    // IsTargetAvailable is not asked. With _targetState 2, a target in state 1 keeps the home shut
    // and one in state 2 opens it, if the other conditions hold. Without a target controller it
    // stays shut.
    if (_waitForTargetState && GetCurrentStateIndex() == 0) {
        return isOpen && _spawnWorkerAfterFirstState && !_whilePlayAnimation && _targetStateController != nullptr &&
               _targetStateController->GetCurrentStateIndex() == _targetState;
    }
    // IsNeedToSpawn holds only in state 0, so a home that has moved on can no longer be woken by a
    // tap, whatever work there is.
    return isOpen && IsNeedToSpawn() && IsTargetAvailable() && !_whilePlayAnimation;
}

bool CustomWorkerBuilding::IsInteractable() const {
    return IsWakeable(SleepingWorkerBuilding::IsInteractable());
}

bool CustomWorkerBuilding::IsShowingHint() const {
    return IsWakeable(SleepingWorkerBuilding::IsShowingHint());
}

bool CustomWorkerBuilding::IsShowingOutline() const {
    // The outline starts from the frozen flag alone, not from the base class's answer, so it can
    // show where IsInteractable still says no.
    return IsWakeable(GetAviabilityHandler().IsFrozenAvailable());
}

void CustomWorkerBuilding::OnInteractionFinished(int multiplier) {
    // Has to be asked before the upgrade, which takes the home out of state 0 and so turns the
    // answer to false.
    if (IsNeedToSpawn()) {
        // The upgrade makes the worker at once and shows it at the next physics step.
        SleepingWorkerBuilding::OnInteractionFinished(1);
        // Must follow the upgrade: the new worker is found through GetWorkers(), which does not
        // hold it earlier.
        GiveCustomHomePosition();
    }
    Tell(&StateCapabilities::Interactable, &IInteractableTarget::OnInteractionFinished, multiplier);
    // Stands outside the condition, so an interaction finished in a later state also plays the
    // wake-up and lets the workers out again, without a new upgrade here.
    WakeUp();
}

void CustomWorkerBuilding::GiveCustomHomePosition() {
    if (_customHomePosition == nullptr) {
        return;
    }
    // Only the first worker of the home's type gets the point. The search ends there even if its
    // controller is of another class, so the error below means that no worker of that type was
    // found at all.
    for (IWorker* worker : GetWorkers()) {
        if (worker->GetWorkerType() != WorkerType) {
            continue;
        }
        auto* facade = dynamic_cast<WorkerFacade*>(worker);
        if (auto* controller = facade != nullptr
                                   ? dynamic_cast<CustomWorkerHungryController*>(&facade->GetWorkerController())
                                   : nullptr) {
            controller->CustomHomePosition = _customHomePosition;
        }
        return;
    }
    Log::TraceErrorFormat(GameLogTag::Gameplay,
                          "CustomWorkerBuilding: CustomHomePosition for worker [{0}] exists, but worker not found. "
                          "Scene: {1}",
                          WorkerType, Engine::Scenes::GetActive().Name);
}

// Runs for each worker inside SpawnFacade, after it has been placed at the start and before the
// home's signals. A worker that is not a WorkerFacade gets no goal.
void CustomWorkerBuilding::OnWorkerReleased(IWorker& worker) {
    auto* facade = dynamic_cast<WorkerFacade*>(&worker);
    if (SwitchTargetToNextStateAtEnd && _targetStateController != nullptr && facade != nullptr) {
        facade->GetWorkerController().SetGoalTarget(_targetStateController);
    }
}

void CustomWorkerBuilding::Tick() {
    SleepingWorkerBuilding::Tick();
    // The flag starts out true, so a home that begins in state 0 and spawns from it announces
    // itself and shows the sleeper on its first Tick. Clearing the flag keeps later ticks quiet.
    // WatchForSleep sets it again after a release, but then nothing happens unless the home is
    // back in state 0.
    if (_checkNeedToSpawn && IsNeedToSpawn()) {
        _checkNeedToSpawn = false;
        FireInteractionFinished();
        ShowSleeper(true);
    }
}

void CustomWorkerBuilding::CheckTargetState(const StateChangedGlobalSignal& signal) {
    // Once awake, the home is not woken again when the object comes back to that state.
    if (!_waitForTargetState || !IsNeedToSpawn() || signal.Controller == nullptr ||
        signal.Controller != _targetStateController) {
        return;
    }
    if (_targetStateController->GetCurrentStateIndex() == _targetState) {
        // Takes the same path as finished work, with a multiplier of 1, so the upgrade, the home
        // point and the wake-up all take place.
        OnInteractionFinished(1);
    }
}

const ComponentType<CustomWorkerBuilding> customWorkerBuildingType;

namespace {

/// The way point of the map nearest to the place, or none on a tree without way points, as a template on its own.
const WayPoint* NearestWayPoint(SceneObject& root, Vector3 place) {
    const WayPoint* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (const WayPoint* point : root.GetComponentsInChildren<WayPoint>(Inactive::Include)) {
        const float distance = PlaneDistance(point->Object().GetPosition(), place);
        // The strict comparison keeps the first point found when two are equally near.
        if (distance < best) {
            best = distance;
            nearest = point;
        }
    }
    return nearest;
}

/// Whether the object stands on its way point as the level begins: its first state keeps it in the way-point graph.
bool BarsItsWayPoint(SceneObject& object) {
    // Inactive states are searched as well, so the first one counts even when another state is
    // shown.
    const std::vector<BaseState*> states = object.GetComponentsInChildren<BaseState>(Inactive::Include);
    return !states.empty() && states.front()->PathSettings.Attached;
}

}  // namespace

// A worker sent home to a way point that another object bars can never arrive, and stays busy for ever.
const ContentCheck<CustomWorkerBuilding> customHomePositionCheck([](const CustomWorkerBuilding& home) {
    const SceneObject* point = home.GetCustomHomePosition();
    if (point == nullptr) {
        return;
    }
    const WayPoint* nearest = NearestWayPoint(home.Object().GetRoot(), point->GetPosition());
    // Without way points there is nothing to compare with, so the home passes the check.
    if (nearest == nullptr) {
        return;
    }
    for (SceneObject* object : nearest->GetSceneObjects()) {
        // The home itself is left out: it may stand on the way point of its own worker's home
        // point.
        if (object != nullptr && object != &home.Object() && BarsItsWayPoint(*object)) {
            throw FieldError("_customHomePosition",
                             Format("the home point {0} lies on the way point of {1}, which {1} bars: the worker "
                                    "would never get home and stay busy for ever; give it a free way point",
                                    point->GetName(), object->GetName()));
        }
    }
});

}  // namespace Game
