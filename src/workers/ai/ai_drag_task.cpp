/*
 * Keeps a worker under the pointer during a drag. The grab offset is taken at the start, shrinks
 * from tick to tick and is added to the pointer position on each move signal. The release signal
 * only raises a flag, which the next tick returns to end the step. Stopping drops both
 * subscriptions and puts back the map layer saved at the start.
 */
#include "workers/ai/ai_drag_task.h"

#include "engine/container/signal_bus.h"
#include "engine/scene/scene_object.h"
#include "level/vocabulary/map_entity.h"
#include "map/input/i_input_manager.h"
#include "map/input/input_signals.h"
#include "workers/ai/ai_animation_controller.h"
#include "workers/ai/ai_facade.h"
#include "workers/ai/ai_worker_access.h"

namespace Game {

namespace {

/// A grab offset shorter than this is left as it is.
constexpr float SettledOffset = 0.01f;
/// Each frame the worker slides this share of the way nearer under the finger.
constexpr float OffsetKept = 0.8f;

}  // namespace

void AIDragTask::Start(IAIFacade& worker) {
    SetRunning(true);
    _workerObject = AIWorkerAccess::GetWorkerObject(*_workerFacade);
    _workerFacade->GetAnimationController().SetState(EAIAnimationState::Dancing, false);
    AIWorkerAccess::SetVisible(*_workerFacade, true);
    // Worker minus pointer in the map plane: a worker at (5, 3) grabbed at (4, 3) gives (1, 0), so
    // its origin does not snap to the pointer.
    _deltaPosition = (AIWorkerAccess::GetWorkerPosition(worker) - _inputManager->GetPointerPosition()).XY();
    _signalBus->Subscribe(this, &AIDragTask::OnPointerMoved);
    _signalBus->Subscribe(this, &AIDragTask::OnPointerUp);
    _signalBus->Fire(WorkerDragedSignal{_workerFacade});
    if (MapEntity* entity = GetWorkerEntity()) {
        // Must be read before the overwrite, because Stop restores this value.
        _lastLayer = entity->Layer;
        entity->Layer = EVirtualLayer::Layer10;
        entity->Realign();
    }
}

bool AIDragTask::Tick(IAIFacade& /*worker*/) {
    if (_deltaPosition.Length() > SettledOffset) {
        // An offset of length 1 becomes 0.8, then 0.64, and falls under the limit at the 21st
        // tick.
        _deltaPosition *= OffsetKept;
    }
    return _cancelTask;
}

void AIDragTask::Stop(IAIFacade& worker) {
    SetRunning(false);
    worker.GetAnimationController().SetState(EAIAnimationState::Staying, false);
    _signalBus->Unsubscribe(this, &AIDragTask::OnPointerMoved);
    _signalBus->Unsubscribe(this, &AIDragTask::OnPointerUp);
    if (MapEntity* entity = GetWorkerEntity()) {
        entity->Layer = _lastLayer;
        entity->Realign();
    }
}

void AIDragTask::OnPointerMoved(const InputPreMovedSignal& signal) {
    if (_workerObject != nullptr) {
        // Depth comes from the object itself, so dragging changes only X and Y.
        _workerObject->SetPosition({signal.CurrentPosition + _deltaPosition, _workerObject->GetPosition().Z});
    }
}

void AIDragTask::OnPointerUp(const InputPreUpSignal& /*signal*/) {
    _cancelTask = true;
}

MapEntity* AIDragTask::GetWorkerEntity() const {
    return _workerObject != nullptr ? _workerObject->GetComponentInChildren<MapEntity>() : nullptr;
}

}  // namespace Game
