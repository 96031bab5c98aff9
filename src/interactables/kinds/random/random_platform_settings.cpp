/*
 * Names the data fields of the random sets and holds the helpers with which random sources pick a
 * set, draw from it and list its contents.
 */
#include "interactables/kinds/random/random_platform_settings.h"

#include <algorithm>
#include <stdexcept>

#include "core/collections/weighted_random.h"
#include "engine/data/enum.h"
#include "engine/data/fields.h"
#include "engine/data/format.h"

namespace Game {

void RandomPair::Describe(Fields& fields) {
    fields("Weight", Weight);
    fields("ResourceStack", ResourceStack);
}

void RandomPlatformSettings::Describe(Fields& fields) {
    fields("StartSequence", StartSequence);
    fields("Resources", Resources);
    fields("Comment", Comment);
}

namespace RandomDraw {

// With 3 sets, difficulty 5 gives 2 and difficulty -1 gives 0. No sets also give 0, so the caller
// must make sure that there is one before indexing.
int ClampedSetIndex(int difficulty, int setCount) {
    return std::max(0, std::min(difficulty, setCount - 1));
}

const RandomPair* Choose(const std::vector<RandomPair>& candidates,
                         const std::function<int(const RandomPair&)>& weight) {
    return WeightedRandom::Choose<RandomPair>(candidates, weight);
}

// One stack per pair, repeats included; the opening sequence is not part of it.
ResourceStacks GetStacks(const RandomPlatformSettings& set) {
    ResourceStacks stacks;
    for (const RandomPair& pair : set.Resources) {
        stacks.push_back(pair.ResourceStack);
    }
    return stacks;
}

void ThrowMissingVisuals(EResourceType type) {
    throw std::runtime_error(Format("Can't access animation data for resource: {0}", type));
}

}  // namespace RandomDraw
}  // namespace Game
