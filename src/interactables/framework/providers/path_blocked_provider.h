#pragma once

namespace Game {

/// A level object that stands in the way of workers, and whether it will give the way free.
class IPathBlockedProvider {
public:
    virtual ~IPathBlockedProvider() = default;

    /// The work of its current state opens the way.
    virtual bool IsPathWillUnblocked() const = 0;
    /// The way opens by itself at some time of play.
    virtual bool IsPathWillBeUnlockedDuringGameplay() const = 0;
    /// Its own way is open.
    virtual bool IsPathAvailable() const = 0;
};

}  // namespace Game
