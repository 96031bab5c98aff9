/*
 * Checks the weighted draw from a chest's items, its edge cases, and the title, emptiness and
 * equality helpers. The draw can be given its roll as a callable, which lets a test fix the
 * outcome.
 */
#include "meta/rewards/chest_set.h"

#include <gmock/gmock.h>

namespace Game {
namespace {

using namespace testing;

ChestSetItem Item(ChestSetItemType type, int weight, int count = 1) {
    return {.Count = count, .ItemType = type, .Weight = weight};
}

TEST(ChestSetTest, DrawsByRunningWeight) {
    const ChestSet set{{Item(ChestSetItemType::Coin, 1), Item(ChestSetItemType::Medal, 3)}};
    for (const auto& [roll, expected] : {std::pair{0, ChestSetItemType::Coin}, std::pair{1, ChestSetItemType::Medal},
                                         std::pair{3, ChestSetItemType::Medal}}) {
        // The bound passed to the roll is the total weight, 1 + 3 = 4. Roll 0 is below the coin's
        // running sum of 1; rolls 1 and 3 are not and go on to the medal, whose sum is 4.
        const ChestSetItem* item = set.GetRandomItem([roll](int, int max) {
            EXPECT_EQ(max, 4);
            return roll;
        });
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->ItemType, expected) << roll;
    }
}

TEST(ChestSetTest, AllWeightsZeroGiveTheFirstAndNoItemsGiveNone) {
    const ChestSet zero{{Item(ChestSetItemType::LifeRestore, 0), Item(ChestSetItemType::Coin, 0)}};
    const ChestSet empty;

    // A total weight of zero still yields an item; a set without items yields null, which callers
    // must expect.
    EXPECT_EQ(zero.GetRandomItem()->ItemType, ChestSetItemType::LifeRestore);
    EXPECT_EQ(empty.GetRandomItem(), nullptr);
    EXPECT_FALSE(ChestSet::IsNotEmpty(&empty.ChestItems));
    EXPECT_FALSE(ChestSet::IsNotEmpty(nullptr));
}

TEST(ChestSetTest, TitlesNameWeightKindAndCount) {
    const ChestSet set{{Item(ChestSetItemType::Coin, 100), Item(ChestSetItemType::LifeInfinity, 2, 30)}};
    const EventChestSetContainer chest{{{set}}, {{set, 10}}, EventChestSetContainer::DefaultEventId};

    EXPECT_EQ(set.ChestItems[0].ToString(), "[100]Coin x 1");
    EXPECT_EQ(set.ChestItemsTitle(), "[100]Coin x 1,[2]LifeInfinity x 30");
    EXPECT_EQ(chest.ChestSetTitle(), "Items: [100]Coin x 1, [2]LifeInfinity x 30");
    EXPECT_TRUE(chest.IsNotEmpty());
    // The same first argument without the two that follow it still counts as empty.
    EXPECT_FALSE(EventChestSetContainer{{{set}}}.IsNotEmpty());
    EXPECT_TRUE(set.Equals(ChestSet{set}));
    EXPECT_FALSE(set.Equals(ChestSet{{set.ChestItems[0]}}));
}

}  // namespace
}  // namespace Game
