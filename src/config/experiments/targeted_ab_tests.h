#pragma once

#include "config/experiments/ab_test_generic.h"

namespace Game {

/// On for the players of some level groups, off for those of others; it waits while the player is in neither.
class ABTestForConcreteGroup final : public ABTestGeneric, public IABTestForGroup {
public:
    std::vector<GameLevelGroup> EnabledGroups;
    std::vector<GameLevelGroup> DisabledGroups;

    std::vector<GameLevelGroup> GetEnabledGroups() const override { return EnabledGroups; }
    std::vector<GameLevelGroup> GetDisabledGroups() const override { return DisabledGroups; }

    void Describe(Fields& fields) override;
};

/// Starts with its chance in the countries listed, and off everywhere else.
class ABTestForCountry final : public ABTestGeneric, public IABTestForCountries {
public:
    std::vector<std::string> EnabledCountries;

    std::vector<std::string> GetEnabledCountries() const override { return EnabledCountries; }
    std::vector<std::string> GetDisabledCountries() const override { return {}; }

    void Describe(Fields& fields) override;
};

}  // namespace Game
