/*
 * Spawns a row of collectables for one delivery and remembers them until they are destroyed. Each
 * successful Spawn uses the resource kind at the current index for the whole row, then moves the
 * index on. OnInteractableDestroyed removes objects from the same list, so IsAllCollected turns
 * true once the last one has gone.
 */
#include "interactables/kinds/van/van_delivery.h"

#include "core/logging/game_log_tag.h"
#include "core/logging/log.h"
#include "engine/assets/templates/template.h"
#include "engine/container/di_container.h"
#include "engine/data/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"
#include "interactables/framework/state_controller.h"
#include "interactables/kinds/taps/pickups/resource_tap.h"
#include "map/interactables/interactable_signals.h"

namespace Game {

namespace {

constexpr float PopSeconds = 0.2f;

// Starts the collectable at a fifth of its size and runs three scalings in turn, to 1.2, 0.8 and
// 1, for 0.6 seconds altogether.
void PopUp(SceneObject& resource) {
    resource.SetLocalScale(Vector3::Uniform(0.2f));
    Tweens::Sequence(&resource)
        .Append(Tweens::Scale(&resource, &resource, 1.2f, PopSeconds))
        .Append(Tweens::Scale(&resource, &resource, 0.8f, PopSeconds))
        .Append(Tweens::Scale(&resource, &resource, 1, PopSeconds));
}

}  // namespace

void VanResourcesSettings::Describe(Fields& fields) {
    fields("Type", Type);
    fields("Count", Count);
    fields("Sprite", Sprite);
}

std::vector<SceneObject*> VanDelivery::Spawn(const std::vector<VanResourcesSettings>& resources, DiContainer& container,
                                             const Asset<Template>* collectable, const StateController& controller,
                                             Vector3 start, float step) {
    std::vector<SceneObject*> delivered;
    if (collectable == nullptr || !*collectable) {
        Log::TraceErrorFormat(GameLogTag::Level, "VanDelivery: {0} has no collectable to deliver",
                              controller.Object().GetName());
        // Leaving here, or on an empty list below, keeps the turn where it was, so the kind is not
        // skipped.
        return delivered;
    }
    if (resources.empty()) {
        return delivered;
    }
    // Taken once before the loop: the list's length sets how many objects appear, while this one
    // entry sets the type, count and icon of each.
    const VanResourcesSettings& turn = resources[static_cast<size_t>(_currentResource)];
    for (size_t index = 0; index < resources.size(); ++index) {
        // With a start at x 2, a step of 1 and three kinds, the objects stand at x 2, 3 and 4; a
        // negative step lays the row to the left.
        SceneObject& resource =
            container.Instantiate(*collectable, {.Position = start + Vector3{step * static_cast<float>(index), 0, 0}});
        if (auto* tap = resource.GetComponent<ResourceTap>()) {
            tap->SetOverrideIcon(turn.Sprite);
            tap->SetResourceStack({{turn.Count, turn.Type}}, false);
        }
        PopUp(resource);
        _spawnedResources.push_back(&resource);
        delivered.push_back(&resource);
    }
    // Three kinds give the turns 0, 1, 2 and then 0 again.
    _currentResource = (_currentResource + 1) % static_cast<int>(resources.size());
    return delivered;
}

void VanDelivery::OnInteractableDestroyed(const InteractableDestroyedSignal& signal) {
    const auto* target = dynamic_cast<const StateController*>(signal.InteractableTarget);
    if (target == nullptr) {
        return;
    }
    // The signal reports other interactables as well, so a target that is not in this list is
    // ignored. The comparison is by address; the object is not read.
    const auto found = std::ranges::find(_spawnedResources, &target->Object());
    if (found != _spawnedResources.end()) {
        _spawnedResources.erase(found);
    }
}

}  // namespace Game
