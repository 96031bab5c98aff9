/*
 * Draws the badge of one queued task: Reinitialize, run at spawn and again at every renumbering,
 * moves it to the target and picks the blue or the green pair.
 */
#include "ui/level/markers/task_marker.h"

#include "engine/data/fields.h"
#include "engine/data/format.h"
#include "engine/graphics/renderers/sprite_renderer.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/text/world_text.h"
#include "interactables/framework/providers/task_marker_position_provider.h"
#include "map/tasks/task_target.h"

namespace Game {

void TaskMarker::Describe(Fields& fields) {
    fields("Blue", Blue);
    fields("Green", Green);
    fields("Number", Number);
    fields("NumberGreen", NumberGreen);
    fields("Mode", _mode);
}

// A null target leaves the marker where it stands but still refreshes its look. In Multiclick,
// order 0 with Pending gives a blue 1, and order 2 with another status a green 3.
void TaskMarker::Reinitialize(ITaskTarget* target, ETaskStatus status, int order) {
    if (target != nullptr) {
        Object().SetPosition(GetMarkerPosition(*target));
    }
    if (_mode != ETaskManagerMode::Multiclick) {
        ShowLook(false, "");
        return;
    }
    ShowLook(status != ETaskStatus::Pending, Format("{0}", order + 1));
}

Vector3 TaskMarker::GetMarkerPosition(const ITaskTarget& target) {
    // A target that provides its own marker position takes precedence over its scene object; with
    // neither, the default Vector3 is used.
    if (const auto* provider = dynamic_cast<const ITaskMarkerPositionProvider*>(&target)) {
        return provider->GetTaskMarkerPosition();
    }
    const SceneObject* object = target.GetSceneObject();
    return object != nullptr ? object->GetPosition() : Vector3();
}

void TaskMarker::ShowLook(bool isAssigned, const std::string& number) {
    Green->SetEnabled(isAssigned);
    NumberGreen->SetEnabled(isAssigned);
    Blue->SetEnabled(!isAssigned);
    Number->SetEnabled(!isAssigned);
    Number->SetText(number);
    NumberGreen->SetText(number);
}

const ComponentType<TaskMarker> taskMarkerType;

}  // namespace Game
