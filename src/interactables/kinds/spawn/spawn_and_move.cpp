/*
 * Makes one object from a template, sends it to its landing point and later steps both it and its
 * owner on. The owning state calls Spawn, then passes landing signals and rocket hits here.
 */
#include "interactables/kinds/spawn/spawn_and_move.h"

#include "engine/assets/templates/template.h"
#include "engine/container/di_container.h"
#include "engine/scene/scene_object.h"
#include "interactables/framework/base_state.h"
#include "interactables/framework/providers/moving_provider.h"
#include "interactables/framework/state_controller.h"
#include "map/interactables/interactable_signals.h"

namespace Game {

void SpawnAndMove::Spawn(DiContainer& container, BaseState& state) {
    if (_spawned) {
        return;
    }
    state.SetInteractable(false);
    const Vector3 origin = state.Object().GetPosition();
    if (ResourceDropSettings.ResourceTemplate) {
        SceneObject& object = container.Instantiate(
            ResourceDropSettings.ResourceTemplate,
            {.Parent = state.Object().GetParent(), .Position = origin + ResourceDropSettings.StartDropPosition});
        // The scale is set after the detach, so the former parent's scale has no part in it.
        object.SetParent(nullptr);
        object.SetLocalScale({1, 1, 1});
        _object = &object;
        if (auto* moving = object.GetComponent<IMovingProvider>()) {
            // Both offsets count from the state: at x 5, with a start of 1 and an end of 3, the
            // object appears at 6 and heads for 8.
            moving->SetTargetPoint(origin + ResourceDropSettings.EndDropPosition);
        }
    }
    // Set even when there is no template, so later calls do nothing either way.
    _spawned = true;
}

StateController* SpawnAndMove::GetSpawnedController() const {
    SceneObject* object = _object.Get();
    return object != nullptr ? object->GetComponent<StateController>() : nullptr;
}

void SpawnAndMove::OnMoveComplete(const FlyingStateControllerMoveCompleteSignal& signal, IStateController& own) const {
    StateController* spawned = GetSpawnedController();
    // Landings of other objects are ignored.
    if (spawned == nullptr || signal.StateController != spawned) {
        return;
    }
    spawned->NextState();
    own.NextState();
}

void SpawnAndMove::OnRocketHit(IStateController& own) const {
    if (StateController* spawned = GetSpawnedController()) {
        spawned->NextState();
    }
    own.NextState();
}

}  // namespace Game
