#include "interactables/kinds/wild/paddock_cow_state.h"

#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "interactables/framework/path_controller.h"
#include "interactables/framework/state_controller.h"
#include "level/vocabulary/alignable_entity.h"
#include "map/paths/way_point.h"

namespace Game {

void PaddockCowState::Enter() {
    BaseState::Enter();
    _movementProvider = dynamic_cast<IMovementProvider*>(_stateController.Get());
    if (auto* aligned = dynamic_cast<IAlignableEntity*>(_movementProvider)) {
        _transform = &aligned->GetTransform();
    }
    for (const WayPoint* point : _pathController->GetWayPoints()) {
        if (point == nullptr) {
            continue;
        }
        // Moving an object on may change what stands at the way point.
        const std::vector<SceneObject*> standing = point->GetSceneObjects();
        for (SceneObject* object : standing) {
            auto* controller =
                object != nullptr && !object->IsDestroyed() ? object->GetComponent<StateController>() : nullptr;
            // The cow itself stands there too, and is not one of the objects it sets going.
            if (controller != nullptr && controller != dynamic_cast<StateController*>(_stateController.Get())) {
                controller->NextState();
            }
        }
    }
}

const ComponentType<PaddockCowState> paddockCowStateType;

}  // namespace Game
