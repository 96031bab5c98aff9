#pragma once

#include <vector>

#include "engine/math/vector.h"

// The level pointer's signals, declared with the project's input manager. Positions are points on the map, through
// the main camera. Objects are those under the finger, after input proxies; null over empty ground.

namespace Engine {
class SceneObject;
}

namespace Game {

class IAIFacade;

/// A finger or the mouse button went down.
struct InputPreDownSignal {
    Engine::SceneObject* Target = nullptr;
    Engine::Vector2 Position;
};

/// The tap itself: a press shorter than half a second was released. `IsPriority` is set when the tapped object is one
/// that the tutorial points at, so that its task goes to the head of the queue.
struct InputDownSignal {
    Engine::SceneObject* Target = nullptr;
    bool IsPriority = false;
};

/// A press on an object was released, before the tap.
struct InputPreUpSignal {
    Engine::SceneObject* Target = nullptr;
};

/// After the tap.
struct InputUpSignal {
    Engine::SceneObject* Target = nullptr;
};

/// A press was held more than half a second, or the mouse hovers.
struct InputOverSignal {
    Engine::SceneObject* Target = nullptr;
};

/// A held press left its object or was released.
struct InputOutSignal {
    Engine::SceneObject* Target = nullptr;
};

/// The pointer moved while a worker is dragged.
struct InputMovedSignal {
    Engine::SceneObject* Target = nullptr;
    Engine::Vector2 CurrentPosition;
};

/// The pointer moved, or stayed, while pressed.
struct InputPreMovedSignal {
    Engine::SceneObject* Target = nullptr;
    Engine::Vector2 CurrentPosition;
};

/// From scripts: true switches level input off, false on again.
struct InputToggleSignal {
    bool Toggle = false;
};

/// From tutorials: only these objects and their children can be picked; none lifts the filter.
struct InputFilterSignal {
    std::vector<Engine::SceneObject*> Filters;
};

/// From tutorials: all level input is ignored for this many seconds.
struct InputDelaySignal {
    float Timeout = 0;
};

/// A worker is being dragged.
struct WorkerDragedSignal {
    IAIFacade* Facade = nullptr;
};

/// The dragged worker was dropped.
struct WorkerDropedSignal {};

}  // namespace Game
