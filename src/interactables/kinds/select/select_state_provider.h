#pragma once

namespace Game {

/// A select object that stands by the way points of others and may block them, as those others ask it.
class ISelectStateProvider {
public:
    virtual ~ISelectStateProvider() = default;

    virtual void Blocked() = 0;
    virtual void Unblocked() = 0;
    virtual bool IsBlocked() const = 0;
    virtual void NextState() = 0;
};

}  // namespace Game
