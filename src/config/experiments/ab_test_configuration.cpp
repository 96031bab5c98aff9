/*
 * Builds the game's experiments in code and names their lists as fields. Two local helpers turn
 * one row of values into a shared test record. Its id is the name of the enum value, so code that
 * looks a test up by `EnumName`, as `ChallengeManager` does, depends on that spelling. In the
 * multiple tests an option and its limit belong together by position.
 */
#include "config/experiments/ab_test_configuration.h"

#include "config/experiments/ab_test_generic.h"
#include "config/experiments/ab_test_manager_installer.h"
#include "config/experiments/group_ab_tests.h"
#include "config/experiments/inflation_options.h"
#include "config/experiments/migration_rule.h"
#include "engine/data/fields.h"

namespace Game {

namespace {

std::shared_ptr<IABTest> OnOff(ABTests id, std::string enabled, std::string disabled, int chance, int distributionId,
                               bool allowOldUsers) {
    auto test = std::make_shared<ABTestGeneric>();
    test->Id = EnumName(id);
    test->EnabledOption = std::move(enabled);
    test->DisabledOption = std::move(disabled);
    test->Chance = chance;
    test->DistributionId = distributionId;
    test->AllowOldUsers = allowOldUsers;
    return test;
}

// `Kind` lets a test with its own type, such as `ABCDETestEconomy`, be filled the same way. It
// must derive from `IMultipleTest` and have the fields set below.
template <class Kind = MultipleTestGeneric>
std::shared_ptr<IMultipleTest> Multiple(ABTests id, std::vector<std::string> options, std::vector<float> chances,
                                        int distributionId, bool allowOldUsers) {
    auto test = std::make_shared<Kind>();
    test->Id = EnumName(id);
    test->Options = std::move(options);
    test->Chances = std::move(chances);
    test->DistributionId = distributionId;
    test->EnableForOldUsers = allowOldUsers;
    return test;
}

// These are cumulative limits: bucket 45 is not below 40 but is below 60, so it gets the third
// option. The vector is built during static initialization, so static initializers in other files
// must not call `MakeDefault`.
const std::vector<float> FifthShares{20, 40, 60, 80, 100};

}  // namespace

ABTestConfiguration ABTestConfiguration::MakeDefault() {
    using enum ABTests;
    const std::vector<std::string> inflation{
        std::string(InflationOptions::Control), std::string(InflationOptions::Inflation),
        std::string(InflationOptions::InflationIncreased), std::string(InflationOptions::InflationDecreased),
        std::string(InflationOptions::InflationNewEconomy)};
    // Limits of 70, 80, 90 and 100 give the first option 70 buckets and the others ten each. In
    // `Inflation` no bucket is below 0, so the last option takes all of them. `MigrationRules` is
    // not named and so stays empty.
    return {
        .Tests = {OnOff(BoostersRework, "BOOSTERS_NEW", "BOOSTERS_OLD", 100, 13, false),
                  OnOff(LevelPerformance, "PERFORMANCE_ENABLED", "PERFORMANCE_DISABLED", 5, 11, true),
                  OnOff(EconomyMigration, "Enable", "Disable", 25, 10, true)},
        .AbcTests = {},
        .MultipleTests = {Multiple(RateWindowV5, {"native_window", "6_lvl", "8_lvl", "10_lvl"}, {70, 80, 90, 100}, 9,
                                   true),
                          Multiple(ChallengeTime, {"CL1", "CL2", "CL3", "CL4", "CL5"}, FifthShares, 12, true),
                          Multiple(SalesGroup, {"S1", "S2", "S3", "S4", "S5"}, FifthShares, 5, true),
                          Multiple<ABCDETestLevelGroup>(Balance, {"A", "B", "C", "D", "E"}, FifthShares, 13, true),
                          Multiple<ABCDETestEconomy>(Inflation, inflation, {0, 0, 0, 0, 100}, 14, false)},
    };
}

void ABTestConfiguration::Describe(Fields& fields) {
    fields("Tests", Tests);
    fields("AbcTests", AbcTests);
    fields("MultipleTests", MultipleTests);
    fields("MigrationRules", MigrationRules);
}

}  // namespace Game
