/*
 * Moves a worker straight to a point as one step of its AI queue. Start sets the moving animation,
 * Tick advances the worker and reports arrival, and Stop sets it standing.
 */
#include "workers/ai/ai_drag_and_drop_task.h"

#include "engine/runtime/time.h"
#include "engine/scene/scene_object.h"
#include "workers/ai/ai_animation_controller.h"
#include "workers/ai/ai_facade.h"
#include "workers/ai/ai_worker_access.h"
#include "workers/worker.h"

namespace Game {

AIDragAndDropTask::AIDragAndDropTask(IAIFacade& worker, Engine::Vector3 targetPosition, float speed, float epsilon)
    : _worker(AIWorkerAccess::AsWorker(worker)), _targetPosition(targetPosition), _speed(speed), _epsilon(epsilon) {}

void AIDragAndDropTask::Start(IAIFacade& worker) {
    SetRunning(true);
    worker.GetAnimationController().SetState(EAIAnimationState::Moving, false);
}

bool AIDragAndDropTask::Tick(IAIFacade& worker) {
    const float factor = _worker != nullptr ? _worker->GetMovementMultiplier() : 1;
    // At speed 5, factor 2 and a frame of 0.02 seconds, the step is 0.2 units.
    const float step = _speed * factor * Time::Delta();
    if (Engine::SceneObject* object = _worker != nullptr ? _worker->GetSceneObject() : nullptr) {
        const Engine::Vector3 current = object->GetPosition();
        // Only X and Y approach the target; the worker keeps its own Z.
        object->SetPosition({Engine::MoveTowards(current.XY(), _targetPosition.XY(), step), current.Z});
    }
    // The comparison is strict, so epsilon must be above zero: with zero, even a worker exactly on
    // the target would never finish.
    return Engine::Distance(AIWorkerAccess::GetWorkerPosition(worker).XY(), _targetPosition.XY()) < _epsilon;
}

void AIDragAndDropTask::Stop(IAIFacade& worker) {
    SetRunning(false);
    worker.GetAnimationController().SetState(EAIAnimationState::Staying, false);
}

}  // namespace Game
