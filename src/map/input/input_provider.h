#pragma once

namespace Engine {
class SceneObject;
}

namespace Game {

/// How a pick treats what lies under the finger. Names and numbers are data.
enum class EInputType { Simple, Droppable, Worker };

/// Something that can be picked: workers, and level objects as their current state says.
class IInputProvider {
public:
    virtual ~IInputProvider() = default;

    /// The object that input reports. A level object answers with its current state's choice, which may differ from
    /// the object that its tasks go to, so this has a name of its own.
    virtual Engine::SceneObject* GetInputSceneObject() const = 0;
    virtual EInputType GetInputType() const = 0;
};

}  // namespace Game
