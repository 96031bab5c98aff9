#pragma once

namespace Game {

/// A level object that a script can put back to its first state at once, such as a puzzle to try again.
class IFastResetProvider {
public:
    virtual ~IFastResetProvider() = default;

    /// It may be put back now.
    virtual bool IsAviabilityReset() const = 0;
    virtual void Reset() = 0;
};

}  // namespace Game
