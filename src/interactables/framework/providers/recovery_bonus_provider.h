#pragma once

namespace Game {

/// A level object that restores itself over time, and can be sped up.
class IRecoveryBonusProvider {
public:
    virtual ~IRecoveryBonusProvider() = default;

    virtual void SetSpeedMultiplier(float multiplier) = 0;
    /// The same, answering whether the object took it.
    virtual bool TrySetSpeedMultiplier(float multiplier) = 0;
};

}  // namespace Game
