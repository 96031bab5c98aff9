/*
 * Lets steps reach through a facade to the worker, its scene object, its view and its animation.
 * Where a part is absent, such as the view, the scene object or the collider, the helpers do
 * nothing or return null or the origin, so steps need no checks of their own.
 */
#include "workers/ai/ai_worker_access.h"

#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "interactables/framework/interactable_target.h"
#include "workers/ai/ai_animation_controller.h"
#include "workers/ai/ai_facade.h"
#include "workers/ai/ai_view_controller.h"
#include "workers/worker.h"

namespace Game::AIWorkerAccess {

// The cast looks at the object behind the facade at run time, so it works although `IAIFacade`
// itself need not derive from `IWorker`.
IWorker* AsWorker(IAIFacade& facade) {
    return dynamic_cast<IWorker*>(&facade);
}

const IWorker* AsWorker(const IAIFacade& facade) {
    return dynamic_cast<const IWorker*>(&facade);
}

Engine::SceneObject* GetWorkerObject(IAIFacade& facade) {
    IWorker* worker = AsWorker(facade);
    return worker != nullptr ? worker->GetSceneObject() : nullptr;
}

Engine::Vector3 GetWorkerPosition(IAIFacade& facade) {
    if (IAIViewController* view = facade.GetViewController()) {
        return view->GetPosition();
    }
    Engine::SceneObject* object = GetWorkerObject(facade);
    return object != nullptr ? object->GetPosition() : Engine::Vector3{};
}

Engine::Vector3 GetObjectPosition(const IInteractableTarget& target) {
    const Engine::SceneObject* object = target.GetSceneObject();
    return object != nullptr ? object->GetPosition() : Engine::Vector3{};
}

void SetTapEnabled(IAIFacade& facade, bool enabled) {
    Engine::SceneObject* object = GetWorkerObject(facade);
    // One null test covers both a missing object and a missing collider.
    if (auto* collider = object != nullptr ? object->GetComponent<Engine::Collider>() : nullptr) {
        collider->SetEnabled(enabled);
    }
}

void FaceTowards(IAIFacade& facade, Engine::Vector3 point) {
    // A worker at (2, 1) facing the point (5, 0) gets the direction (3, -1); the depth is dropped.
    facade.GetAnimationController().SetDirection((point - GetWorkerPosition(facade)).XY());
}

void StartWorking(IAIFacade& facade, Engine::Vector3 point, float interactionType) {
    FaceTowards(facade, point);
    IAIAnimationController& animation = facade.GetAnimationController();
    animation.SetState(EAIAnimationState::Working, false);
    // Written on every call, so a figure that is already working still changes to the new kind of
    // work.
    animation.SetInteractAnimation(interactionType);
}

void SetVisible(IAIFacade& facade, bool visible) {
    if (IAIViewController* view = facade.GetViewController()) {
        view->SetVisibility(visible);
    }
}

void PlaceWorker(IAIFacade& facade, Engine::Vector2 point) {
    if (Engine::SceneObject* object = GetWorkerObject(facade)) {
        object->SetPosition({point, object->GetPosition().Z});
    }
}

}  // namespace Game::AIWorkerAccess
