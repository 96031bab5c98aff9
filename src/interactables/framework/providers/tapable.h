#pragma once

namespace Game {

/// A state that reacts to a tap on its object itself, in place of a task.
class ITapable {
public:
    virtual ~ITapable() = default;

    virtual void Tap() = 0;
};

}  // namespace Game
