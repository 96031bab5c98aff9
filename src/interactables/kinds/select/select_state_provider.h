#pragma once

namespace Game {

/// A select object that stands by the way points of others and may block them, as those others ask it.
///
/// `NextState` is the plain step of the object's states, whatever the object does itself on its own `NextState`; a
/// controller that is also a provider answers it through `NextStateAsProvider`, as the two share a name.
class ISelectStateProvider {
public:
    virtual ~ISelectStateProvider() = default;

    virtual void Blocked() = 0;
    virtual void Unblocked() = 0;
    virtual bool IsBlocked() const = 0;
    void NextState() { NextStateAsProvider(); }

protected:
    virtual void NextStateAsProvider() = 0;
};

}  // namespace Game
