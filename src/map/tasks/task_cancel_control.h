#pragma once

namespace Game {

/// Lets scripted tutorial steps forbid the player to cancel tasks. Takes effect at once.
class ITaskCancelControl {
public:
    virtual ~ITaskCancelControl() = default;

    virtual void ToggleCancel(bool allowCancel) = 0;
};

}  // namespace Game
