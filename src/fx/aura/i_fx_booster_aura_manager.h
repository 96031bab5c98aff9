#pragma once

namespace Game {

class IFXSettingsProvider;

/// The level's auras around objects that a booster favours. Both calls tolerate repeats.
class IFXBoosterAuraManager {
public:
    virtual ~IFXBoosterAuraManager() = default;

    virtual void Show(IFXSettingsProvider& provider) = 0;
    virtual void Hide(IFXSettingsProvider& provider) = 0;
};

}  // namespace Game
