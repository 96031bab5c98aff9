#include "interactables/homes/custom_worker_building.h"

#include "core/logging/game_log_tag.h"
#include "core/logging/log.h"
#include "engine/container/signal_bus.h"
#include "engine/data/fields.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "interactables/framework/i_aviability_handler.h"
#include "interactables/framework/state_capabilities.h"
#include "map/interactables/interactable_signals.h"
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
    GetSignalBus().Unsubscribe<StateChangedGlobalSignal>(this);
    SleepingWorkerBuilding::OnDestroy();
}

bool CustomWorkerBuilding::IsNeedToSpawn() const {
    return GetCurrentStateIndex() == 0 && _spawnWorkerAfterFirstState;
}

bool CustomWorkerBuilding::IsWakeable(bool isOpen) const {
    if (_waitForTargetState && GetCurrentStateIndex() == 0) {
        return isOpen && _spawnWorkerAfterFirstState && !_whilePlayAnimation && _targetStateController != nullptr &&
               _targetStateController->GetCurrentStateIndex() == _targetState;
    }
    return isOpen && IsNeedToSpawn() && IsTargetAvailable() && !_whilePlayAnimation;
}

bool CustomWorkerBuilding::IsInteractable() const {
    return IsWakeable(SleepingWorkerBuilding::IsInteractable());
}

bool CustomWorkerBuilding::IsShowingHint() const {
    return IsWakeable(SleepingWorkerBuilding::IsShowingHint());
}

bool CustomWorkerBuilding::IsShowingOutline() const {
    return IsWakeable(GetAviabilityHandler().IsFrozenAvailable());
}

void CustomWorkerBuilding::OnInteractionFinished(int multiplier) {
    if (IsNeedToSpawn()) {
        // The upgrade makes the worker at once and shows it at the next physics step.
        SleepingWorkerBuilding::OnInteractionFinished(1);
        GiveCustomHomePosition();
    }
    Tell(&StateCapabilities::Interactable, &IInteractableTarget::OnInteractionFinished, multiplier);
    WakeUp();
}

void CustomWorkerBuilding::GiveCustomHomePosition() {
    if (_customHomePosition == nullptr) {
        return;
    }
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

void CustomWorkerBuilding::OnWorkerReleased(IWorker& worker) {
    auto* facade = dynamic_cast<WorkerFacade*>(&worker);
    if (SwitchTargetToNextStateAtEnd && _targetStateController != nullptr && facade != nullptr) {
        facade->GetWorkerController().SetGoalTarget(_targetStateController);
    }
}

void CustomWorkerBuilding::Tick() {
    SleepingWorkerBuilding::Tick();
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
        OnInteractionFinished(1);
    }
}

const ComponentType<CustomWorkerBuilding> customWorkerBuildingType;

}  // namespace Game
