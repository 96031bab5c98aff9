#pragma once

#include <string>

#include "engine/assets/templates/template.h"
#include "engine/scene/blueprint.h"
#include "engine/scene/scene_object.h"

namespace Game {

/// Builds the template with its root named `name`, as the level canvas's holders and the markers name their pieces.
inline Engine::BlueprintHandle Named(Engine::Asset<Engine::Template> blueprint, std::string name) {
    return [blueprint = std::move(blueprint),
            name = std::move(name)](Engine::SceneObject* parent) -> Engine::SceneObject& {
        Engine::SceneObject& piece = blueprint->Build(parent);
        piece.SetName(name);
        return piece;
    };
}

}  // namespace Game
