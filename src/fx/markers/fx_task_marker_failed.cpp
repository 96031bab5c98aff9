/*
 * Places a pooled mark over its target and makes it opaque again on each spawn.
 */
#include "fx/markers/fx_task_marker_failed.h"

#include "engine/graphics/renderers/sprite_renderer.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "interactables/framework/providers/task_marker_position_provider.h"
#include "map/tasks/task_target.h"

namespace Game {

void FXTaskMarkerFailed::Construct() {
    _spriteRenderer = &Object().RequireComponentInChildren<SpriteRenderer>();
}

void FXTaskMarkerFailed::Reinitialize(ITaskTarget* target) {
    // The mark may come back from a fade that ended at alpha 0, so its colour is reset.
    _spriteRenderer->SetColor(Color::White());
    // A position given by the target itself wins over that of its scene object; with neither, or a
    // null target, the mark stays where it was.
    if (const auto* provider = dynamic_cast<const ITaskMarkerPositionProvider*>(target)) {
        Object().SetPosition(provider->GetTaskMarkerPosition());
    } else if (const SceneObject* object = target != nullptr ? target->GetSceneObject() : nullptr) {
        Object().SetPosition(object->GetPosition());
    }
}

const ComponentType<FXTaskMarkerFailed> fxTaskMarkerFailedType;

}  // namespace Game
