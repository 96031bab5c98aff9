#pragma once

#include "engine/container/di_container.h"
#include "engine/data/format.h"
#include "engine/graphics/renderers/sprite_renderer.h"
#include "engine/scene/scene_object.h"

// How the counters' installers find their pieces.

namespace Game::CounterBindings {

/// A renderer by that name is the counter's backdrop, never one of its stones.
inline constexpr std::string_view BackgroundName = "background";

/// The active sprite renderers under the installer, but the backdrop, for `Counter` alone.
template <class Counter>
void BindStones(DiContainer& container, const SceneObject& root) {
    for (SpriteRenderer* renderer : root.GetComponentsInChildren<SpriteRenderer>()) {
        if (renderer->Object().GetName() != BackgroundName) {
            container.BindInstance(*renderer).WithId("CounterStones").template For<Counter>();
        }
    }
}

/// The object's controller of that kind, above the installer.
template <class Controller>
Controller& RequireParent(const SceneObject& object) {
    auto* controller = object.GetComponentInParent<Controller>(Inactive::Include);
    if (controller == nullptr) {
        throw ContainerError(Format("{0} needs a {1} above it", object.GetPath(), TypeOf<Controller>()->Name));
    }
    return *controller;
}

}  // namespace Game::CounterBindings
