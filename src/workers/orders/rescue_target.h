#pragma once

namespace Game {

class StateController;

/// The controller of a worker caught on a flooded map, which makes its way to the object that takes it off.
class IRescueTarget {
public:
    virtual ~IRescueTarget() = default;

    /// The boat that takes it off the map.
    virtual void SetTargetController(StateController* target) = 0;
};

}  // namespace Game
