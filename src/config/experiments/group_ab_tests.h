#pragma once

#include "config/experiments/ab_test_generic.h"
#include "config/experiments/abc_test_generic.h"
#include "config/experiments/multiple_test_generic.h"

namespace Game {

// The tests that choose the player's level or economy group. They write the save when they start, and again whenever
// a developer toggles them.

/// Options A to E are the level groups A to E.
class ABCDETestLevelGroup final : public MultipleTestGeneric {
public:
    void Toggle(int option, DiContainer& container) override;
    using MultipleTestGeneric::Toggle;
};

/// Options 0 to 4 are the economy groups E1 to E5.
class ABCDETestEconomy final : public MultipleTestGeneric {
public:
    void Toggle(int option, DiContainer& container) override;
    using MultipleTestGeneric::Toggle;
};

/// Option 0 is group A, option 1 group B, any other group C.
class ABCTestLevelGroup final : public ABCTestGeneric {
public:
    void Toggle(int option, DiContainer& container) override;
    using ABCTestGeneric::Toggle;
};

/// Group B when on, A when off. Nobody is told of the change: the group is read when a level loads.
class ABTestLevelGroup : public ABTestGeneric {
public:
    void Toggle(bool enabled, DiContainer& container) override;
    using ABTestGeneric::Toggle;
};

/// Older experiments that chose the level group in the same way; they still load from older saves.
class ABTestLevel4Length final : public ABTestLevelGroup {};
class ABTestEconomy final : public ABTestLevelGroup {};

/// Its option never changes once it is chosen.
class ABCDTestExtraTime final : public MultipleTestGeneric {
public:
    void Toggle(int option, DiContainer& container) override;
    using MultipleTestGeneric::Toggle;
};

/// Its options are read where ads are shown; some countries never take part.
class ABCDETestMoreAds final : public MultipleTestGeneric, public IABTestForCountries {
public:
    std::vector<std::string> DisabledCountries;

    std::vector<std::string> GetEnabledCountries() const override { return {}; }
    std::vector<std::string> GetDisabledCountries() const override { return DisabledCountries; }

    void Describe(Fields& fields) override;
};

}  // namespace Game
