/*
 * Checks comparison, subtraction, parsing and merging of resource stacks, each a count together
 * with a kind.
 */
#include "level/vocabulary/resource_stack.h"

#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "engine/data/fields.h"
#include "level/vocabulary/move_type.h"
#include "level/vocabulary/resource_stack_array_extensions.h"

namespace Game {
namespace {

using enum EResourceType;

TEST(ResourceStackTest, OnlyStacksOfOneKindCompareOrSubtract) {
    const ResourceStack wood{5, Wood};
    const ResourceStack food{3, Food};
    // Even <= and >= are false across kinds, so !(a < b) does not imply a >= b, and mixed stacks
    // cannot be sorted by these operators.
    EXPECT_FALSE(wood > food || wood < food || wood >= food || wood <= food || wood == food);
    EXPECT_GT(wood * 2, wood);

    ResourceStack stock = wood;
    stock.RemoveResource(food);
    EXPECT_EQ(stock, wood);
    // Taking 7 from 5 stops at 0 and does not go negative.
    stock.RemoveResource({7, Wood});
    EXPECT_EQ(stock.ToString(), "0w");
}

TEST(ResourceStackTest, DataWritesStacksAndKindsByName) {
    // A stack written as an object without a count is read as one piece.
    EXPECT_EQ(FromJson<ResourceStacks>(Json::Parse(R"(["3 Wood", {"ResourceType": "EgyptArtifact2"}])")),
              (ResourceStacks{{3, Wood}, {1, EgyptArtifact2}}));
    EXPECT_FALSE(ResourceStack::TryParse("3 Gravel"));
    EXPECT_EQ(EnumName(static_cast<EMoveType>(27)), "Furniture\u0421hair");
}

TEST(ResourceStackTest, ConcatMergesOnlyEqualStacks) {
    const auto wood = [](int count) { return ResourceStack{count, Wood}; };
    const std::vector<std::tuple<ResourceStacks, ResourceStacks, ResourceStacks>> cases{
        {{wood(2)}, {wood(2)}, {wood(4)}},
        {{wood(2)}, {wood(3)}, {wood(2), wood(3)}},
        {{wood(2)}, {wood(2), wood(4)}, {wood(8)}},
    };
    // In the last case the merge cascades: 2 + 2 makes 4, which equals the incoming 4 and becomes
    // 8. 2 and 3 differ, so they stay apart.
    for (const auto& [first, second, merged] : cases) {
        const ResourceStacks firstBefore = first;
        EXPECT_EQ(ResourceStackArrayExtensions::Concat(first, second), merged);
        EXPECT_EQ(first, firstBefore);
    }
}

}  // namespace
}  // namespace Game
