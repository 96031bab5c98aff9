/*
 * Creates a collectable from a drop entry and moves it along a curved path. Make places it and
 * hands it its stack; Throw then only animates the object it is given.
 */
#include "interactables/kinds/drops/resource_throw.h"

#include "engine/assets/templates/template.h"
#include "engine/container/di_container.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"
#include "interactables/kinds/taps/pickups/resource_drop_settings_provider.h"
#include "interactables/kinds/taps/pickups/resource_tap.h"

namespace Game::ResourceThrow {

namespace {

// Shared by all throws whatever their distance, so a farther landing means a faster flight.
constexpr float ThrowSeconds = 0.4f;

}  // namespace

SceneObject& Make(DiContainer& container, const AdditionalResourceDropSettings& entry, SceneObject& state,
                  Vector3 start, bool isAdditionalResources) {
    SceneObject& resource =
        container.Instantiate(entry.ResourceTemplate, {.Parent = state.GetParent(), .Position = start});
    resource.SetParent(nullptr);
    // A template without this component is still returned, but carries neither icon nor stack.
    if (auto* tap = resource.GetComponent<ResourceTap>()) {
        tap->SetOverrideIcon(entry.OverrideIcon);
        tap->SetResourceStack(GetProvidedResources(entry), isAdditionalResources);
    }
    return resource;
}

void Throw(const Owner* owner, SceneObject& resource, Vector3 origin, const ResourceDropSettings& entry,
           Vector3 landing) {
    // The copy takes the given landing in place of the entry's own and keeps the entry's other
    // settings for the path.
    ResourceDropSettings arc = entry;
    arc.EndDropPosition = landing;
    Tweens::Path(owner, &resource, ThrowPath(origin, arc), ThrowSeconds, PathShape::CatmullRom);
}

ResourceStacks GetProvidedResources(const AdditionalResourceDropSettings& entry) {
    return {{entry.Count, entry.ResourceType}};
}

}  // namespace Game::ResourceThrow
