#pragma once

namespace Game {

/// Sells a restore of the lives for coins. The caller restores the lives after a purchase that succeeded.
class IEnergyMarket {
public:
    virtual ~IEnergyMarket() = default;

    /// The coins for filling the lives; callers pass the missing lives and the seconds to the next one.
    virtual int GetEnergyPrice(int currentCountEnergy, float currentTime) = 0;
    /// Spends the price; false, with nothing spent, when the coins do not cover it.
    virtual bool PurchaseEnergy(int currentCountEnergy, float currentTime) = 0;
};

}  // namespace Game
