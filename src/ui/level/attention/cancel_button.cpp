/*
 * Places a button over a task's target and turns a tap into an attempt to cancel that target's
 * task. Spawning sets the position and ties the click to the target; despawning unties it, so the
 * target must stay alive between the two.
 */
#include "ui/level/attention/cancel_button.h"

#include "engine/data/fields.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "interactables/framework/providers/task_marker_position_provider.h"
#include "map/tasks/i_task_manager.h"
#include "map/tasks/task.h"
#include "map/tasks/task_target.h"
#include "ui/framework/widgets/buttons/ui_button_2022.h"
#include "ui/level/tutorial/tutorial_window.h"

namespace Game {

const ComponentType<CancelButton> cancelButtonType;

void CancelButton::Describe(Fields& fields) {
    fields("Button", _button);
}

void CancelButton::Reinitialize(ITaskTarget* target) {
    _position.Set(Object(), GetButtonPosition(*target));
    if (_button != nullptr) {
        _button->onClick.Add(this, [this, target] { OnClick(target); });
    }
}

Vector3 CancelButton::GetButtonPosition(const ITaskTarget& target) {
    // A target that provides its own spot comes first; otherwise the button sits at the target's
    // object, or at the origin when there is none.
    if (const auto* provider = dynamic_cast<const ITaskMarkerPositionProvider*>(&target)) {
        return provider->GetCancelButtonPosition();
    }
    const SceneObject* object = target.GetSceneObject();
    return object != nullptr ? object->GetPosition() : Vector3();
}

void CancelButton::OnClick(ITaskTarget* target) {
    if (TutorialWindow::IsShowingIn(_gameWindowManager.Get())) {
        return;
    }
    if (const std::shared_ptr<Task> task = _taskManager->GetTaskForTarget(*target)) {
        // Has to precede the attempt below, which should find the task open to cancelling.
        task->SetIgnoreCancel(false);
    }
    _taskManager->TryCancelTask(*target, false);
}

void CancelButton::OnDespawned() {
    Object().SetActive(false);
    if (_button != nullptr) {
        // A handler left on a reused button would still act on the earlier target.
        _button->onClick.Remove(this);
    }
}

}  // namespace Game
