#include "level/vocabulary/resource_stack.h"

#include <gtest/gtest.h>

#include "engine/data/fields.h"
#include "level/vocabulary/move_type.h"

namespace Game {
namespace {

using enum EResourceType;

TEST(ResourceStackTest, OnlyStacksOfOneKindCompareOrSubtract) {
    const ResourceStack wood{5, Wood};
    const ResourceStack food{3, Food};
    EXPECT_FALSE(wood > food || wood < food || wood >= food || wood <= food || wood == food);
    EXPECT_GT(wood * 2, wood);

    ResourceStack stock = wood;
    stock.RemoveResource(food);
    EXPECT_EQ(stock, wood);
    stock.RemoveResource({7, Wood});
    EXPECT_EQ(stock.ToString(), "0w");
}

TEST(ResourceStackTest, DataWritesStacksAndKindsByName) {
    EXPECT_EQ(FromJson<ResourceStacks>(Json::Parse(R"(["3 Wood", {"ResourceType": "EgyptArtifact2"}])")),
              (ResourceStacks{{3, Wood}, {1, EgyptArtifact2}}));
    EXPECT_FALSE(ResourceStack::TryParse("3 Gravel"));
    EXPECT_EQ(EnumName(static_cast<EMoveType>(27)), "Furniture\u0421hair");
}

}  // namespace
}  // namespace Game
