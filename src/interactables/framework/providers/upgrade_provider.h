#pragma once

namespace Game {

/// A level object that taps upgrade, up to a highest state.
class IUpgradeProvider {
public:
    virtual ~IUpgradeProvider() = default;

    virtual void UpdateState() = 0;
    virtual int GetMaxState() const = 0;
};

}  // namespace Game
