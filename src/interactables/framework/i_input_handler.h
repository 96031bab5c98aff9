#pragma once

#include <functional>

namespace Game {

/// A level object's tap handler, as the bonus handler switches it into hammer mode and back.
class IInputHandler {
public:
    virtual ~IInputHandler() = default;

    /// Until `StopBonus`, a tap on the object runs the callback in place of making a task.
    virtual void StartBonus(std::function<void()> callback) = 0;
    virtual void StopBonus() = 0;
};

}  // namespace Game
