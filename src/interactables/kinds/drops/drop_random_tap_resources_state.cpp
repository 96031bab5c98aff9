/*
 * Throws a random selection of the listed entries each time an interaction finishes. Pick draws
 * the entries, GetLanding matches each one to an offset by its place in the draw, and Throw builds
 * the collectable and sends it off. When the collectable is in a tap state, it is also told which
 * worker it is meant for.
 */
#include "interactables/kinds/drops/drop_random_tap_resources_state.h"

#include <cstdlib>

#include "core/collections/weighted_random.h"
#include "engine/container/di_container.h"
#include "engine/data/fields.h"
#include "engine/math/codecs.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "interactables/framework/state_controller.h"
#include "interactables/kinds/drops/resource_throw.h"
#include "interactables/kinds/taps/pickups/resource_tap_state.h"
#include "map/tasks/i_task_manager.h"
#include "map/tasks/task.h"

namespace Game {

namespace {

/// Left, right, down and up, in turn, when the designer gave too few landing offsets.
constexpr Vector3 FallbackLandings[] = {{-0.5f, 0, 0}, {0.5f, 0, 0}, {0, -0.5f, 0}, {0, 0.5f, 0}};

}  // namespace

void DropRandomTapResourcesState::Describe(Fields& fields) {
    BaseState::Describe(fields);
    fields("ResourcesDropCount", ResourcesDropCount);
    fields("ResourceDropSettings", ResourceDropSettings);
    fields("ResourceDropEndPositions", ResourceDropEndPositions);
}

void DropRandomTapResourcesState::OnInteractionFinished(int multiplier) {
    BaseState::OnInteractionFinished(multiplier);
    DropResources();
}

void DropRandomTapResourcesState::DropResources() {
    PlaySound(AudioSettings.Finish);
    const std::vector<AdditionalResourceDropSettingsWeighed> picks = Pick();
    for (size_t index = 0; index < picks.size(); ++index) {
        Throw(picks[index], GetLanding(index, picks.size()));
    }
}

std::vector<AdditionalResourceDropSettingsWeighed> DropRandomTapResourcesState::Pick() const {
    std::vector<AdditionalResourceDropSettingsWeighed> left = ResourceDropSettings;
    // Capping at the list's length keeps the draw from running on an empty list. With a count of
    // -3 and two entries, both are thrown; a count of 0 throws none.
    const size_t count = std::min(static_cast<size_t>(std::abs(ResourcesDropCount)), left.size());
    std::vector<AdditionalResourceDropSettingsWeighed> picks;
    const auto weight = [](const AdditionalResourceDropSettingsWeighed& entry) { return entry.RandomWeight; };
    while (picks.size() < count) {
        const auto* chosen = WeightedRandom::Choose<AdditionalResourceDropSettingsWeighed>(left, weight);
        // The pointer leads into the remaining entries, so the entry must be copied before the
        // erase shifts them. Its distance from the start of the data is the index to erase.
        picks.push_back(*chosen);
        left.erase(left.begin() + (chosen - left.data()));
    }
    return picks;
}

Vector3 DropRandomTapResourcesState::GetLanding(size_t index, size_t count) const {
    // The designer's offsets are used for all picks or for none. With 5 picks and 4 offsets each
    // pick uses the fallbacks, and the fifth, index 4, wraps round to the first one, left.
    if (ResourceDropEndPositions.size() >= count) {
        return ResourceDropEndPositions[index];
    }
    return FallbackLandings[index % std::size(FallbackLandings)];
}

void DropRandomTapResourcesState::Throw(const AdditionalResourceDropSettingsWeighed& entry, Vector3 landing) {
    // Works on a copy, so the icon chosen for this throw does not alter the entry.
    AdditionalResourceDropSettings shown = entry;
    shown.OverrideIcon = GetOverrideIcon(entry);
    const Vector3 origin = Object().GetPosition();
    SceneObject& resource =
        ResourceThrow::Make(*_container, shown, Object(), GetStartResourceDropSettings(entry), IsAdditionalResources());
    if (auto* controller = resource.GetComponent<StateController>()) {
        if (auto* tapState = dynamic_cast<ResourceTapState*>(controller->GetCurrentState())) {
            const auto* owner = dynamic_cast<const ITaskTarget*>(_stateController.Get());
            const std::shared_ptr<Task> task = owner != nullptr ? _taskManager->GetTaskForTarget(*owner) : nullptr;
            // Takes the first worker assigned to this object's task. It becomes null when the
            // controller is no task target, there is no task, or nobody is assigned.
            tapState->TargetWorker =
                task && !task->GetAssignedWorkers().empty() ? task->GetAssignedWorkers().front() : nullptr;
        }
    }
    // The path is measured from the object's position, while the collectable itself was made at
    // the entry's start offset from there.
    ResourceThrow::Throw(this, resource, origin, entry, landing);
}

Asset<Sprite> DropRandomTapResourcesState::GetOverrideIcon(
    const AdditionalResourceDropSettingsWeighed& settings) const {
    return settings.OverrideIcon;
}

Vector3 DropRandomTapResourcesState::GetStartResourceDropSettings(
    const AdditionalResourceDropSettingsWeighed& settings) const {
    return Object().GetPosition() + settings.StartDropPosition;
}

const ComponentType<DropRandomTapResourcesState> dropRandomTapResourcesStateType;

}  // namespace Game
