#pragma once

namespace Game {

/// One full-screen effect that the `TransitionManager` plays in its turn.
class ITransition {
public:
    virtual ~ITransition() = default;

    virtual void Start() = 0;
    virtual void Stop() = 0;
    /// True once it has finished; the frame that reaches the target still answers false.
    virtual bool Update() = 0;
};

}  // namespace Game
