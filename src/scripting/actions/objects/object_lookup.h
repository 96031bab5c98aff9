#pragma once

namespace Engine {
class SceneObject;
}

namespace Game {

class StateController;

/// The level object on a scene object of a script's parameters, or null for none or another kind of object.
StateController* FindStateController(Engine::SceneObject* object);

}  // namespace Game
