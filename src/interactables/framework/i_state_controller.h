#pragma once

#include <string_view>
#include <vector>

namespace Game {

class IState;

/// A level object's state machine as its states, handlers and the AI steps see it. Level objects have no number: the
/// controller itself is what others hold.
class IStateController {
public:
    virtual ~IStateController() = default;

    // The states.
    virtual IState* GetCurrentState() const = 0;
    virtual const std::vector<IState*>& GetStates() const = 0;
    virtual int GetCurrentStateIndex() const = 0;
    virtual int GetStatesCount() const = 0;
    /// The state before `relative`; null for the first, or one not in the list.
    virtual IState* GetPreviousState(const IState& relative) const = 0;
    /// The current state is the first.
    virtual bool IsSpotState() const = 0;
    /// True too once the object no longer takes work.
    virtual bool IsLastState() const = 0;
    virtual bool IsPreLastState() const = 0;

    // Moving on.
    virtual void SetState(int index) = 0;
    /// Past the last state the object removes itself.
    virtual void NextState() = 0;
    /// Runs the object on to its end, as a won level does.
    virtual void ToEndState() = 0;
    /// Removes the object from the level after the delay. It still answers afterwards, as tasks may ask it.
    virtual void SafeDestroy(float delay) = 0;

    // Its script (a `StateGraph` on its object), when it has one.
    virtual void SendFsmEvent(std::string_view event) = 0;
    virtual bool IsFSMExists() const = 0;

    // Its handlers.
    /// Switches taps on the object on and off.
    virtual void InputToggle(bool available) = 0;
    /// Recombines the stored availability flags and announces a change.
    virtual void UpdateAviability() = 0;
    /// Asks for the object's outline to be decided again.
    virtual void UpdateOutline() = 0;
};

}  // namespace Game
