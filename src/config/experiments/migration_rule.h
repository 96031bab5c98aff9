#pragma once

#include "config/experiments/ab_test_manager_installer.h"
#include "core/prelude.h"

namespace Game {

class ABTestManager;

/// How the options of a test are to be shared out anew: from an old option to new ones with their chances.
struct Rule {
    std::string OldOptionValue;
    std::vector<std::string> NewOptionValues;
    std::vector<float> Chance;

    void Describe(Fields& fields);
};

/// A rule that moves the players of one test, which the A/B test manager runs once at each start.
class MigrationRule {
public:
    virtual ~MigrationRule() = default;

    /// The test that the rule migrates.
    ABTestManagerInstaller::ABTests Test = ABTestManagerInstaller::ABTests::LevelsGroup;
    std::vector<Rule> Rules;
    int DistributionId = 0;
    int VersionAbTest = 0;

    virtual void Describe(Fields& fields);
};

/// A rule for the running tests of one kind, with the services that it needs.
template <class TestType, class Context>
class MigrationRuleFor : public MigrationRule {
public:
    /// With the running test of the rule's name, or none when that test is not of the generic kind.
    virtual void Migrate(TestType* /*test*/, ABTestManager& /*manager*/, Context& /*context*/) {}
    /// When no running test has the rule's name.
    virtual void MigratePlayersWithoutTest(ABTestManager& /*manager*/, Context& /*context*/) {}
};

}  // namespace Game
