#pragma once

#include "config/experiments/ab_test.h"

namespace Game {

/// The experiments that the game runs, in the order in which they start within each kind.
struct ABTestConfiguration {
    std::vector<std::shared_ptr<IABTest>> Tests;
    std::vector<std::shared_ptr<IABCTest>> AbcTests;
    std::vector<std::shared_ptr<IMultipleTest>> MultipleTests;

    /// The game's own list.
    static ABTestConfiguration MakeDefault();

    void Describe(Fields& fields);
};

}  // namespace Game
