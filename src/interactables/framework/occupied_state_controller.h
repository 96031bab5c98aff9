#pragma once

#include "interactables/framework/forward_state_controller.h"

namespace Game {

/// A state of a spot that one runner at a time may use.
class IOccupiedState {
public:
    virtual ~IOccupiedState() = default;

    virtual bool IsOccupied() const = 0;
    virtual void SetOccupied(bool occupied) = 0;
};

/// A forward object whose states may be spots that one runner at a time uses.
class OccupiedStateController final : public ForwardStateController {
public:
    /// True too while the current state is no spot at all, so that nobody heads for it.
    bool IsOccupied() const;
    void Occupied();
    void Freed();

private:
    IOccupiedState* CurrentSpot() const;
};

}  // namespace Game
