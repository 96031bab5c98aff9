#pragma once

#include "core/prelude.h"
#include "level/vocabulary/resource_stack.h"

namespace Game {

/// One resource a random source may give, and its weight among the others.
struct RandomPair {
    int Weight = 0;
    Game::ResourceStack ResourceStack;

    void Describe(Fields& fields);
};

/// What a random source gives at one level of difficulty assistance: a fixed opening, then draws by weight.
struct RandomPlatformSettings {
    /// Given in turn before any draw.
    ResourceStacks StartSequence;
    std::vector<RandomPair> Resources;
    /// The designer's note.
    std::string Comment;

    void Describe(Fields& fields);
};

/// The draws that random sources share.
namespace RandomDraw {

/// The set of the difficulty: the last one for a difficulty past the list, never below the first.
int ClampedSetIndex(int difficulty, int setCount);
/// The first candidate whose running weight passes a uniform draw below the total; the first of all when every
/// weight is 0. `weight` gives each candidate's weight.
const RandomPair* Choose(const std::vector<RandomPair>& candidates,
                         const std::function<int(const RandomPair&)>& weight);
/// The stacks of a set's pairs.
ResourceStacks GetStacks(const RandomPlatformSettings& set);
/// The designer must give every kind that can be drawn its look.
[[noreturn]] void ThrowMissingVisuals(EResourceType type);

}  // namespace RandomDraw
}  // namespace Game
