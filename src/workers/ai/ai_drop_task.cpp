#include "workers/ai/ai_drop_task.h"

#include <cmath>

#include "engine/container/signal_bus.h"
#include "engine/graphics/camera.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/runtime/time.h"
#include "engine/scene/scene_object.h"
#include "interactables/framework/providers/droppable_target.h"
#include "map/cameras/i_main_camera.h"
#include "map/input/i_input_manager.h"
#include "map/input/input_manager_settings.h"
#include "map/input/input_proxy.h"
#include "map/input/input_signals.h"
#include "map/tasks/i_task_manager.h"
#include "map/tasks/task_target.h"
#include "workers/ai/ai_worker_access.h"
#include "workers/worker.h"

namespace Game {

namespace {

/// Units a second at which a worker that was not taken glides back.
constexpr float GlideSpeed = 20;
/// Nearer than this to where it was picked up, it is back.
constexpr float ArrivalDistance = 0.001f;

/// What a collider under the pointer stands for; null for workers, which are never drop targets.
Engine::SceneObject* DropObjectOf(Engine::Collider& hit) {
    Engine::SceneObject& object = hit.Object();
    if (object.GetComponent<IWorker>() != nullptr) {
        return nullptr;
    }
    if (const auto* proxy = object.GetComponent<InputProxy>()) {
        return proxy->Target;
    }
    return &object;
}

bool IsDroppable(const Engine::SceneObject* object) {
    if (object == nullptr || object->IsDestroyed()) {
        return false;
    }
    const auto* target = object->GetComponent<IDroppableTarget>();
    return target != nullptr && target->IsDroppableState();
}

bool IsNearer(float distance, float best) {
    return std::nearbyint((distance - best) * 100.0) < 0;
}

}  // namespace

void AIDropTask::Start(IAIFacade& worker) {
    SetRunning(true);
    _workerObject = AIWorkerAccess::GetWorkerObject(worker);
    _signalBus->Fire(WorkerDropedSignal{});
    Engine::SceneObject* dropObject = FindDropTarget(_inputManager->GetPointerPosition().XY());
    auto* target = dropObject != nullptr ? dropObject->GetComponent<ITaskTarget>() : nullptr;
    IWorker* dropped = AIWorkerAccess::AsWorker(worker);
    if (target != nullptr && dropped != nullptr) {
        // An accepted drop rebuilds this worker's queue from here, and stops this step once on the way.
        _isDrop = _taskManager->TryPushDropTask(*target, *dropped);
    }
}

bool AIDropTask::Tick(IAIFacade& /*worker*/) {
    if (_isDrop || _workerObject == nullptr) {
        return true;
    }
    const Engine::Vector3 current = _workerObject->GetPosition();
    const Engine::Vector2 position = Engine::MoveTowards(current.XY(), _lastPosition, GlideSpeed * Time::Delta());
    _workerObject->SetPosition({position, current.Z});
    return Engine::Distance(position, _lastPosition) < ArrivalDistance;
}

void AIDropTask::Stop(IAIFacade& worker) {
    SetRunning(false);
    if (_isDrop) {
        AIWorkerAccess::SetTapEnabled(worker, false);
    }
}

Engine::SceneObject* AIDropTask::FindDropTarget(Engine::Vector2 point) const {
    const Engine::Camera* camera = _camera->GetView();
    if (camera == nullptr || _inputManager->IsPointerOverUI()) {
        return nullptr;
    }
    const Engine::Vector2 origin = camera->ScreenToWorld(camera->WorldToScreen(point));
    std::vector<Engine::SceneObject*> candidates;
    for (Engine::Collider* hit : Physics::OverlapCircle(origin, _inputSettings->RaycastDropRadius)) {
        Engine::SceneObject* candidate = DropObjectOf(*hit);
        if (IsDroppable(candidate)) {
            candidates.push_back(candidate);
        }
    }
    return ChooseNearest(candidates, point);
}

Engine::SceneObject* AIDropTask::ChooseNearest(const std::vector<Engine::SceneObject*>& candidates,
                                               Engine::Vector2 point) {
    // A scan, not a sort: the comparison that rounds the differences is no ordering a sort may rely on.
    Engine::SceneObject* best = nullptr;
    float bestDistance = 0;
    for (Engine::SceneObject* candidate : candidates) {
        const float distance = Engine::Distance(candidate->GetPosition().XY(), point);
        if (best == nullptr || IsNearer(distance, bestDistance)) {
            best = candidate;
            bestDistance = distance;
        }
    }
    return best;
}

}  // namespace Game
