/*
 * Shows one mark over the place its worker had when the mark was taken; the position is read once,
 * and each late update only places the mark at that stored point again.
 */
#include "fx/tasks/fx_cancel_task.h"

#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/images/image.h"
#include "ui/level/canvas/ui_game_canvas.h"
#include "workers/worker.h"

namespace Game {

void FXCancelTask::Construct() {
    _image = &Object().RequireComponentInChildren<Image>();
}

void FXCancelTask::Reinitialize(IWorker* worker) {
    // The manager's fade leaves a returned mark at alpha 0, so a reused one would otherwise stay
    // invisible.
    _image->SetColor(_image->GetColor().WithAlpha(1));
    const SceneObject* object = worker != nullptr ? worker->GetSceneObject() : nullptr;
    _position.Set(Object(), object != nullptr ? object->GetPosition() : Vector3());
}

void FXCancelTask::OnDespawn() {
    Object().SetActive(false);
}

const ComponentType<FXCancelTask> fxCancelTaskType;

}  // namespace Game
