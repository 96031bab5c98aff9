#pragma once

namespace Game {

struct BalanceSettings;

/// A level object whose current state has a balance record: its cost, gift, time and workers.
class IBalanceSettingsProvider {
public:
    virtual ~IBalanceSettingsProvider() = default;

    /// Null when the current state has none.
    virtual const BalanceSettings* GetBalanceSettings() const = 0;
};

}  // namespace Game
