#pragma once

#include "config/experiments/ab_test.h"

namespace Game {

class MigrationRule;

/// The experiments that the game runs, in the order in which they start within each kind.
struct ABTestConfiguration {
    std::vector<std::shared_ptr<IABTest>> Tests;
    std::vector<std::shared_ptr<IABCTest>> AbcTests;
    std::vector<std::shared_ptr<IMultipleTest>> MultipleTests;
    /// Run once at each start, before the tests are saved; the game configures none.
    std::vector<std::shared_ptr<MigrationRule>> MigrationRules;

    /// The game's own list.
    static ABTestConfiguration MakeDefault();

    void Describe(Fields& fields);
};

}  // namespace Game
