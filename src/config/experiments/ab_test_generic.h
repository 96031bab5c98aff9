/*
 * Holds the settings and the state of one on/off test and answers the `IABTest` questions from
 * them. The option text and the selected index both follow from `Enabled`, so a toggle changes
 * them together.
 */
#pragma once

#include <functional>

#include "config/experiments/ab_test.h"

namespace Game {

/// An on/off test with its chance, as most experiments are. Game kinds override `Toggle` to apply their option.
class ABTestGeneric : public IABTest {
public:
    /// Not saved: a test loaded from the save has none.
    using StartAction = std::function<void(DiContainer&, ABTestManager&, ABTestGeneric&)>;

    int Chance = 50;
    std::string DisabledOption = "DISABLED";
    int DistributionId = 0;
    bool Enabled = false;
    std::string EnabledOption = "ENABLED";
    std::string Id;
    bool AllowOldUsers = false;
    StartAction StartHandler;

    std::string GetId() const override { return NormalizeId(Id); }
    // Both sides are normalised, so a caller may pass the id as it is written in the
    // configuration.
    bool CompareId(std::string_view id) const override { return NormalizeId(id) == GetId(); }
    std::string GetOptionValue() const override { return Enabled ? EnabledOption : DisabledOption; }
    int GetDistributionId() const override { return DistributionId; }
    int GetChance() const override { return Chance; }
    std::string GetEnabledValue() const override { return EnabledOption; }
    std::string GetDisabledValue() const override { return DisabledOption; }
    bool AllowForOldUsers() const override { return AllowOldUsers; }
    bool IsEnabled() const override { return Enabled; }

    void Toggle(bool enabled, DiContainer& container) override;
    // Goes through the virtual overload above, so a kind that overrides that one is also reached
    // from here.
    void Toggle(DiContainer& container) override { Toggle(!Enabled, container); }
    void OnStart(DiContainer& container, ABTestManager& manager) override;

    // The order must match `SelectedArgumentIndex`: enabled is 0, disabled is 1.
    std::vector<std::string> Arguments() const override { return {EnabledOption, DisabledOption}; }
    int SelectedArgumentIndex() const override { return Enabled ? 0 : 1; }

    void Describe(Fields& fields) override;
};

}  // namespace Game
