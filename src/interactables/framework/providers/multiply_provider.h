#pragma once

namespace Game {

/// An object whose pay-out the player's timing multiplies: the step that waits for the tap writes the multiplier, and
/// the object pays by it.
class IMultiplyProvider {
public:
    virtual ~IMultiplyProvider() = default;

    virtual int GetMultiplier() const = 0;
    virtual void SetMultiplier(int multiplier) = 0;
};

}  // namespace Game
