#pragma once

namespace Game {

/// A level object that decides itself whether the hammer may strike it.
class IIgnoreBonusProvider {
public:
    virtual ~IIgnoreBonusProvider() = default;

    virtual bool IsIgnoreHammerBonus() const = 0;
};

}  // namespace Game
