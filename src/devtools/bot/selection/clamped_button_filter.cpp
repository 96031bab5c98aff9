/*
 * Decides which hold-down buttons the bot may act on, and passes every other target through
 * untouched. It traces the blocked ways to the targets, collects the gates on them and takes those
 * gates' buttons as worth pressing. Records of buttons seen with a task persist between calls, so
 * that a hold can be timed, ended and followed by a pause. Expired records must go first, before
 * anything is looked up in them.
 */
#include "devtools/bot/selection/clamped_button_filter.h"

#include <algorithm>

#include "devtools/bot/selection/bot_target_view.h"
#include "engine/runtime/time.h"
#include "engine/scene/scene_object.h"
#include "interactables/kinds/buttons/clamped_button_controller.h"
#include "interactables/kinds/gates/return_steering_state_controller.h"
#include "map/buildings/i_building_manager.h"
#include "map/buildings/worker_provider_building.h"
#include "map/paths/i_path_graph.h"
#include "map/paths/path.h"
#include "map/paths/way_point.h"
#include "map/tasks/task_manager.h"

namespace Game {

namespace {

/// An idle button is held only with one more free worker than the hold takes.
constexpr int FreeWorkersToHold = 2;

}  // namespace

std::vector<IInteractableTarget*> ClampedButtonFilter::Filter(DiContainer& level,
                                                              const std::vector<IInteractableTarget*>& targets) {
    // Objects of earlier levels are gone, and their records with them.
    std::erase_if(_pressedButtons, [](const Pressed& pressed) { return pressed.Object.Get() == nullptr; });
    // Uses the whole incoming list, so targets that cannot be reached yet must still be in it:
    // their blocked ways are what point to the buttons.
    const std::vector<const ClampedButtonController*> blocking = FindBlockingButtons(level, targets);
    std::vector<IInteractableTarget*> kept;
    for (IInteractableTarget* target : targets) {
        auto* button = dynamic_cast<ClampedButtonController*>(target);
        if (button == nullptr) {
            kept.push_back(target);
            continue;
        }
        // Once a hold has opened the gate, the way may no longer count as blocked. The record and
        // the busy check keep the button in play then, or the bot could not get back to it to let
        // it go.
        const bool isWanted = std::ranges::find(blocking, button) != blocking.end() ||
                              Find(button->GetSceneObject()) != nullptr || button->IsBusy();
        if (isWanted && IsKept(level, target, *button)) {
            kept.push_back(target);
        }
    }
    return kept;
}

std::vector<const ClampedButtonController*> ClampedButtonFilter::FindBlockingButtons(
    DiContainer& level, const std::vector<IInteractableTarget*>& targets) {
    std::vector<const ReturnSteeringStateController*> gates;
    for (IInteractableTarget* target : targets) {
        const auto* controller = BotTargetView::AsController(target);
        // Gates are not traced as targets themselves; only the way to something else makes a gate
        // matter.
        if (controller != nullptr && dynamic_cast<const ReturnSteeringStateController*>(controller) == nullptr) {
            AddGatesOnBlockedWay(level, *controller, gates);
        }
    }
    std::vector<const ClampedButtonController*> buttons;
    for (const ReturnSteeringStateController* gate : gates) {
        for (const ButtonController* button : gate->Buttons) {
            if (const auto* clamped = dynamic_cast<const ClampedButtonController*>(button)) {
                buttons.push_back(clamped);
            }
        }
    }
    // A button shared by two gates appears twice, which is harmless because the caller only tests
    // membership.
    return buttons;
}

void ClampedButtonFilter::AddGatesOnBlockedWay(DiContainer& level, const StateController& target,
                                               std::vector<const ReturnSteeringStateController*>& gates) {
    const IBuildingManager& buildings = level.Resolve<IBuildingManager>();
    const IWorkerProviderBuilding* home =
        buildings.GetBuildingForWorkerType(target.GetWorkerType(), ESubLevelType::Main);
    // A worker kind without a home on the main level is traced from the ordinary workers' home
    // instead.
    if (home == nullptr) {
        home = buildings.GetBuildingForWorkerType(EWorkerType::Worker, ESubLevelType::Main);
    }
    if (home == nullptr || home->GetSceneObject() == nullptr || target.GetSceneObject() == nullptr) {
        return;
    }
    IPathGraph& graph = level.Resolve<IPathGraph>();
    const int from = graph.GetWayPointIndex(*home->GetSceneObject());
    const int to = graph.GetWayPointIndex(*target.GetSceneObject());
    // A negative index means that the object has no way point, so there is no way to examine.
    if (from < 0 || to < 0) {
        return;
    }
    const PathPtr path = graph.SearchPathFull(from, to, false);
    if (path->PathStatus != Path::EPathStatus::Blocked) {
        return;
    }
    const TaskManager& tasks = level.Resolve<TaskManager>();
    for (const WayPoint* point : path->WayPoints) {
        for (const SceneObject* object : point->GetSceneObjects()) {
            const auto* gate = object ? object->GetComponent<ReturnSteeringStateController>() : nullptr;
            // The gate itself must have an available path, so one that cannot be reached yet adds
            // no buttons. The search in `gates` keeps a gate that spans several way points from
            // being added twice.
            if (gate != nullptr && tasks.CheckPathAvailable(*gate) && std::ranges::find(gates, gate) == gates.end()) {
                gates.push_back(gate);
            }
        }
    }
}

// Example: a task first seen at 100 s starts the record. The button is left out while held, and
// kept again after 130 s if still busy, so that it can be let go. Once empty and without a task it
// stays out until a pass after 160 s removes the record; later passes judge it afresh.
bool ClampedButtonFilter::IsKept(DiContainer& level, IInteractableTarget* target, ClampedButtonController& button) {
    SceneObject* object = button.GetSceneObject();
    const bool hasTask = BotTargetView::GetTask(level, target) != nullptr;
    Pressed* pressed = Find(object);
    if (hasTask && pressed == nullptr) {
        // The clock starts when the task is seen, so the worker's walk to the button counts
        // towards the hold time.
        _pressedButtons.push_back({object, Time::Scaled()});
        pressed = &_pressedButtons.back();
    }
    if (pressed != nullptr) {
        const double held = Time::Scaled() - pressed->SeenAt;
        if (held > HoldTime && button.IsBusy()) {
            return true;
        }
        if (button.IsEmpty() && !hasTask) {
            if (held > ForgetTime) {
                // `pressed` points into this vector and is invalid after the erase, so the method
                // must return without reading it again.
                std::erase_if(_pressedButtons, [object](const Pressed& entry) { return entry.Object == object; });
            }
            return false;
        }
    }
    if (target->IsInteractable() && target->IsAvailable()) {
        return !hasTask && BotTargetView::HasFreeWorkers(level, target, FreeWorkersToHold);
    }
    return false;
}

// The pointer is good only until a record is added or erased.
ClampedButtonFilter::Pressed* ClampedButtonFilter::Find(const SceneObject* object) {
    auto found =
        std::ranges::find_if(_pressedButtons, [object](const Pressed& entry) { return entry.Object == object; });
    return found != _pressedButtons.end() ? &*found : nullptr;
}

}  // namespace Game
