#pragma once

namespace Game {

/// A state that a worker starts and the player's taps finish: while the worker works, each tap makes it strike again,
/// and the work ends when the state says so, not by time.
class ITapInteraction {
public:
    virtual ~ITapInteraction() = default;

    /// One tap of the player's.
    virtual void Tap() = 0;
    /// Whether a tap came in since it was last asked; asking clears it.
    virtual bool Tapping() = 0;
    /// A worker has started, and taps count.
    virtual bool IsStarted() const = 0;
    /// The worker may stop.
    virtual bool IsEndInteraction() const = 0;
};

}  // namespace Game
