#pragma once

namespace Engine {
class SceneObject;
}

namespace Game {

/// A level object that the building registry knows: homes, producers, storages, production buildings.
class IBuilding {
public:
    virtual ~IBuilding() = default;

    virtual Engine::SceneObject* GetSceneObject() const = 0;
};

}  // namespace Game
