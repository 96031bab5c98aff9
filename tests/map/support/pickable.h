#pragma once

#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "map/input/input_provider.h"

namespace Testing {

/// A level object or a worker as input sees it: a provider of the given type.
class Pickable final : public Engine::Component, public Game::IInputProvider {
public:
    Game::EInputType Type = Game::EInputType::Simple;

    Engine::SceneObject* GetInputSceneObject() const override { return &Object(); }
    Game::EInputType GetInputType() const override { return Type; }
};

/// A pickable box of one unit at the point of the map.
inline Engine::SceneObject& MakePickable(const std::string& name, Engine::Vector2 at,
                                         Game::EInputType type = Game::EInputType::Simple,
                                         Engine::SceneObject* parent = nullptr) {
    Engine::SceneObject& object = Engine::SceneObject::Create(name, parent);
    object.SetPosition({at.X, at.Y, 0});
    object.AddComponent<Engine::BoxCollider>();
    object.AddComponent<Pickable>().Type = type;
    return object;
}

}  // namespace Testing
