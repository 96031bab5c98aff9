/*
 * Tests how chest rewards are read from a JSON patch into sets, written back as text, and built
 * for an event from named rewards. Most tests go through ReadChests, which parses the text and
 * hands it to FromJSON; the round trip feeds ToJson's output through the same path. Amounts that
 * are missing or make no sense are tolerated, while an item that no chest can hold makes the whole
 * read throw.
 */
#include "config/remote/remote_chest_settings.h"

#include "core/utils/not_implemented_error.h"
#include "engine/data/json.h"
#include "tests/support/engine_test.h"

namespace Game {
namespace {

using namespace testing;

RemoteChestSettings ReadChests(std::string_view text) {
    return RemoteChestSettings::FromJSON(Json::Parse(text));
}

// Flattens a container so that a test can compare items and order in one list. It also checks that
// each set holds one item, but goes on after a mismatch.
std::vector<ChestSetItem> SingleItems(const ChestSetContainer& container) {
    std::vector<ChestSetItem> items;
    for (const ChestSet& set : container.Items) {
        EXPECT_EQ(set.ChestItems.size(), 1);
        items.insert(items.end(), set.ChestItems.begin(), set.ChestItems.end());
    }
    return items;
}

// Mixes ordinary values with odd ones: a zero and a negative amount, a count that is no number, an
// item given by its number, a missing weight and a null list.
constexpr const char* Patch = R"({"_v": "12",
    "level_chest": [
        {"coins": 0, "energy_m": -5},
        {"in_level_boosters": [{"type": "Lightning", "count": 1}, {"type": "superworker", "count": "x"}],
         "pre_level_boosters": [{"type": "superworker", "count": 2}, {"type": "Acceleration", "count": 3, "time_m": 30}],
         "energy_m": 60, "coins": 100}],
    "daily_reward_2": [[{"item": "coin", "count": 50, "weight": 3}, {"item": 22, "count": 1}]],
    "daily_reward_8": [[{"item": "Coin", "count": 1, "weight": 1}]],
    "event_chest": [{"items": {"coins": 10}, "consolation_items": [{"count": 5, "sets": [{"item": "Medal", "count": 1, "weight": 2}]}], "event_id": "spring"},
                    {"items": {"coins": 1}, "consolation_items": null, "event_id": "default"}]})";

TEST(RemoteChestSettingsTest, EachRewardOfAChestIsASetOfItsOwnInAFixedOrder) {
    const auto chests = ReadChests(Patch);

    EXPECT_EQ(chests.Version, "12");
    ASSERT_EQ(chests.LevelSets.size(), 2);
    // Zero coins and -5 minutes of energy add no set, so the chest exists but is empty.
    EXPECT_FALSE(chests.LevelSets[0].IsNotEmpty());
    // The order is coins, energy, pre-level boosters, then in-level boosters, although the patch
    // names them the other way round. A booster with a time becomes an unlimited one and its
    // minutes replace the count, so 30 stands here and not 3. The count "x" reads as 0 and the
    // item still keeps its place.
    EXPECT_THAT(
        SingleItems(chests.LevelSets[1]),
        ElementsAre(ChestSetItem{100, ChestSetItemType::Coin, 1}, ChestSetItem{60, ChestSetItemType::LifeInfinity},
                    ChestSetItem{2, ChestSetItemType::SuperWorkerBooster},
                    ChestSetItem{30, ChestSetItemType::AccelerationBoosterInfinity},
                    ChestSetItem{1, ChestSetItemType::AccelerationBonus},
                    ChestSetItem{0, ChestSetItemType::SuperWorkerBonus}));
    EXPECT_THAT(chests.StarSets, IsEmpty());
    ASSERT_EQ(chests.DailySets2.size(), 1);
    // Here the alternatives share one set, with their weights as the third value. Item 22 is taken
    // as the number of an item type, and its missing weight becomes 0.
    EXPECT_THAT(chests.DailySets2[0].ChestItems, ElementsAre(ChestSetItem{50, ChestSetItemType::Coin, 3},
                                                             ChestSetItem{1, ChestSetItemType::AccelerationBonus, 0}));
    EXPECT_EQ(&chests.GetRewardForDay(EDay::Day2), &chests.DailySets2);
    // A day outside the known ones falls back to the first day's sets. Comparing addresses shows
    // that the container itself is returned, not a copy.
    EXPECT_EQ(&chests.GetRewardForDay(static_cast<EDay>(9)), &chests.DailySets1);
    ASSERT_EQ(chests.EventSets.size(), 2);
    EXPECT_EQ(chests.EventSets[0].EventId, "spring");
    ASSERT_EQ(chests.EventSets[0].ConsolationItems.size(), 1);
    EXPECT_EQ(chests.EventSets[0].ConsolationItems[0].MaxItemCount, 5);
    EXPECT_THAT(chests.EventSets[1].ConsolationItems, IsEmpty());
}

TEST(RemoteChestSettingsTest, AnItemThatNoChestCanHoldRejectsThePatch) {
    // StartPack is a known booster without a matching chest item, so the message names it. Rocket
    // is not known at all and has already become None by the time the conversion fails.
    EXPECT_THAT([] { ReadChests(R"({"ad_chest": [{"pre_level_boosters": [{"type": "StartPack", "count": 1}]}]})"); },
                ThrowsMessage<NotImplementedError>("No convert StartPack"));
    EXPECT_THAT([] { ReadChests(R"({"ad_chest": [{"pre_level_boosters": [{"type": "Rocket", "count": 1}]}]})"); },
                ThrowsMessage<NotImplementedError>("No convert None"));
    EXPECT_THAT([] { ReadChests(R"({"ad_chest": [{"in_level_boosters": [{"type": "CancelTask", "count": 1}]}]})"); },
                Throws<NotImplementedError>());
    // A name in a weighted set is looked up directly as an item type, so an unknown one fails with
    // a different exception than a booster does.
    EXPECT_THROW(ReadChests(R"({"resources_chest": [[{"item": "Gem", "count": 1, "weight": 1}]]})"),
                 std::invalid_argument);
}

TEST(RemoteChestSettingsTest, TheDeviceCopyReadsBackTheSameSets) {
    const auto chests = ReadChests(Patch);
    // ToJson has to write a form that FromJSON reads, including the boosters that were turned into
    // chest items on the first read.
    const auto copy = ReadChests(chests.ToJson());

    EXPECT_EQ(copy.Version, chests.Version);
    ASSERT_EQ(copy.LevelSets.size(), 2);
    EXPECT_EQ(SingleItems(copy.LevelSets[1]), SingleItems(chests.LevelSets[1]));
    EXPECT_TRUE(copy.DailySets2[0].Equals(chests.DailySets2[0]));
    ASSERT_EQ(copy.EventSets.size(), 2);
    EXPECT_EQ(SingleItems(copy.EventSets[0]), SingleItems(chests.EventSets[0]));
    EXPECT_TRUE(copy.EventSets[0].ConsolationItems[0].Equals(chests.EventSets[0].ConsolationItems[0]));
    EXPECT_EQ(copy.EventSets[0].ConsolationItems[0].MaxItemCount, 5);
    EXPECT_EQ(copy.EventSets[1].EventId, "default");
}

TEST(RemoteChestSettingsTest, AnEventsOwnRewardIsBuiltFromItsNamedDefinitions) {
    // The event refers to these rewards by name. "big" holds coins and energy, so it gives the
    // chest two sets of one item each.
    const Json rewards = Json::Parse(R"([{"name": "big", "coins": 300, "energy_m": 30},
                                         {"name": "small", "coins": 20, "in_level_boosters": [{"type": "QuickResources", "count": 1}]}])");

    const auto chest = RemoteChestSettings::EventChestSetFromJson(
        Json::Parse(R"({"complete_reward": "big", "consolation_reward": [{"progress": 4, "rewards": "small"}]})"),
        rewards, "spring");

    EXPECT_EQ(chest.EventId, "spring");
    EXPECT_EQ(chest.Items.size(), 2);
    ASSERT_EQ(chest.ConsolationItems.size(), 1);
    // The progress of 4 becomes the set's item limit. Unlike the main reward, the consolation
    // keeps both of its items together in one set.
    EXPECT_EQ(chest.ConsolationItems[0].MaxItemCount, 4);
    EXPECT_THAT(
        chest.ConsolationItems[0].ChestItems,
        ElementsAre(ChestSetItem{20, ChestSetItemType::Coin}, ChestSetItem{1, ChestSetItemType::QuickResourcesBonus}));
    // A name that is not among the rewards throws, and the message carries the event's id so that
    // the faulty event can be found.
    EXPECT_THAT(
        [&] {
            RemoteChestSettings::EventChestSetFromJson(Json::Parse(R"({"complete_reward": "huge"})"), rewards, "fall");
        },
        ThrowsMessage<std::invalid_argument>("Reward for fall not found"));
    // The main reward exists here, so the exception comes from the unknown consolation name.
    EXPECT_THROW(
        RemoteChestSettings::EventChestSetFromJson(
            Json::Parse(R"({"complete_reward": "big", "consolation_reward": [{"rewards": "tiny"}]})"), rewards, "fall"),
        std::invalid_argument);
}

}  // namespace
}  // namespace Game
