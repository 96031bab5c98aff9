/*
 * Checks which chest a player is offered and what is in it, for level, ad, star, resources and
 * event chests. ChestManager combines the project's economy tables with progress held in the
 * active storage, so tests move the player by writing to storage and then ask again. Event rewards
 * and consolations depend on the event object passed in: its own container is used when it is
 * flagged as custom, and the default otherwise. Expected amounts come from the project's tables,
 * so a change to those tables can change the results here.
 */
#include "meta/chests/chest_manager.h"

#include "config/experiments/ab_test_manager.h"
#include "config/experiments/multiple_test_generic.h"
#include "devtools/cheats/cheat_system.h"
#include "meta/events/event_collect_item_on_level.h"
#include "meta/events/event_strike_five.h"
#include "save/save_manager.h"
#include "shop/economic_system.h"
#include "shop/economy.h"
#include "tests/app/game_test.h"

namespace Game {
namespace {

using namespace testing;

/// Over the project's chest tables: a level chest at level 5, then one every 10 levels.
class ChestManagerTest : public Testing::GameTest {
protected:
    void SetUp() override {
        LoadProject();
        // The ad chest's minimum level is read from the live-ops config, so the tests start once
        // that has arrived.
        WaitForLiveOps();
    }

    static ChestManager& Chests() { return Get<ChestManager>(); }
    static ISaveStorage& Storage() { return Get<ISaveManager>().GetActiveStorage(); }
    // Sets two members by name and leaves the rest at their defaults.
    static ChestSetItem Item(ChestSetItemType type, int count) { return {.Count = count, .ItemType = type}; }
};

TEST_F(ChestManagerTest, TheNextLevelChestIsTheOverrideThenEveryTenthLevel) {
    EXPECT_EQ(Chests().GetLevelChestNextAvailableLevel(3), 5);
    EXPECT_FALSE(Chests().IsLevelChestAvailable(3, 100));
    // Argument 4 already gets the chest of level 5 and 3 does not, so this check looks one level
    // ahead of its argument.
    EXPECT_TRUE(Chests().IsLevelChestAvailable(4, 100));
    EXPECT_FALSE(Chests().IsLevelChestAvailable(0, 100));

    // With 5 opened the only override is used up, which GetNextOverridedLevel reports as 0, and
    // the regular levels 10, 20 and so on take over.
    Storage().SetLevelOpenChest(5);
    EXPECT_EQ(Chests().GetLevelChestNextAvailableLevel(6), 10);
    EXPECT_EQ(Chests().GetLastOpenedLevelChest(), 5);
    EXPECT_EQ(Chests().GetNextOverridedLevel(), 0);
    Storage().SetLevelOpenChest(10);
    EXPECT_EQ(Chests().GetLevelChestNextAvailableLevel(11), 20);
    // With no level completed the override still counts as upcoming.
    EXPECT_THAT(Chests().GetLevelChestLevels(3), ElementsAre(10, 5, 15));
}

TEST_F(ChestManagerTest, TheOverrideLevelDrawsItsChestAndOtherLevelsTakeACycleSetWhole) {
    // The cycle sets begin with 150, 200 and 250 coins.
    const std::pair<int, int> cases[] = {{6, 150}, {14, 150}, {15, 150}, {24, 150}, {25, 200}, {35, 250}, {45, 150}};
    // Three sets follow each other in steps of ten levels: 15 to 24 give the first, 25 the second,
    // 35 the third, and 45 comes round to the first again. Levels 6 and 14, before the first full
    // step, also take the first.
    for (const auto& [level, coins] : cases) {
        const LevelChestSet chest = Chests().GetLevelChest(level);
        ASSERT_THAT(chest.ChestSetItems, Not(IsEmpty())) << level;
        EXPECT_EQ(chest.ChestSetItems[0], (ChestSetItem{coins, ChestSetItemType::Coin, 1})) << level;
        // All three items of the set arrive, because a cycle set is given whole and not drawn
        // from.
        EXPECT_EQ(chest.ChestSetItems.size(), 3) << level;
    }
    // Level 5 is the override: its chest comes from another table, with two items and 100 coins.
    const LevelChestSet drawn = Chests().GetLevelChest(5);
    ASSERT_EQ(drawn.ChestSetItems.size(), 2);
    EXPECT_EQ(drawn.ChestSetItems[0].Count, 100);
}

TEST_F(ChestManagerTest, WhatCannotBeGrantedYetBecomesFifteenCoins) {
    EXPECT_TRUE(Chests().IsValid(Item(ChestSetItemType::LifeInfinity, 15)));
    EXPECT_TRUE(Chests().IsValid(Item(ChestSetItemType::Medal, 1)));
    EXPECT_FALSE(Chests().IsValid(Item(ChestSetItemType::RandomBooster, 1)));
    EXPECT_FALSE(Chests().ValidateItems({Item(ChestSetItemType::Coin, 1), Item(ChestSetItemType::Coin, 2)}));

    // The third ad chest holds 50 coins and a random booster, which is still locked for a new player.
    for (int round = 0; round < 5; ++round) {
        // Indices 2, 5, 8, 11 and 14 all land on the third chest of a cycle of three. The locked
        // random booster turns into 15 coins in each round, beside the ordinary 50.
        EXPECT_THAT(Chests().GetAdChest(2 + 3 * round), ElementsAre(ChestSetItem{50, ChestSetItemType::Coin, 1},
                                                                    ChestSetItem{15, ChestSetItemType::Coin, 100}));
    }
}

TEST_F(ChestManagerTest, NoPresetPutsARandomKindIntoTheSuperAdChestWhichResolvesNone) {
    const auto isRandom = [](const ChestSetItem& item) {
        return item.ItemType == ChestSetItemType::RandomBonus || item.ItemType == ChestSetItemType::RandomBooster ||
               item.ItemType == ChestSetItemType::RandomBoosterOrBonus;
    };
    // Reads the tables of each economy group directly, since a single drawn chest could miss an
    // entry that breaks the rule.
    for (const EconomyGroup group : EnumValues<EconomyGroup>()) {
        for (const ChestSetContainer& chest :
             Get<EconomicSystem>().GetEconomyByGroup(group).ChestSetSettings.SuperAdChestSets) {
            for (const ChestSet& set : chest.Items) {
                EXPECT_THAT(set.ChestItems, Not(Contains(Truly(isRandom)))) << EnumName(group);
            }
        }
    }
}

TEST_F(ChestManagerTest, TheAnalyticsCountEachRaiseOfTheMaximumOnce) {
    // Each LifeIncreaseMax item counts as 1 whatever its Count, so two items of 3 give 2 and not
    // 6. The bonus and the booster of Acceleration share one analytics type, 2 + 1 = 3, and the
    // unresolved RandomBonus is left out. The result does not follow the input order: Accelerator
    // comes before Coin.
    const auto items = ChestManager::ConvertIntoAnalyticItems(
        {Item(ChestSetItemType::LifeIncreaseMax, 3), Item(ChestSetItemType::LifeIncreaseMax, 3),
         Item(ChestSetItemType::Coin, 40), Item(ChestSetItemType::AccelerationBonus, 2),
         Item(ChestSetItemType::AccelerationBooster, 1), Item(ChestSetItemType::RandomBonus, 1)});
    EXPECT_THAT(items, ElementsAre(Pair(EAnalyticsItemType::LifeIncreaseMax, 2),
                                   Pair(EAnalyticsItemType::Accelerator, 3), Pair(EAnalyticsItemType::Coin, 40)));
}

TEST_F(ChestManagerTest, TheStarChestHasCapacitiesByLevelAndTheDevelopersCountsItsItems) {
    EXPECT_THAT(Chests().GetWinStarChestStarCapacities(0), ElementsAre(10, 20, 30));
    EXPECT_THAT(Chests().GetWinStarChestStarCapacities(7), ElementsAre(30, 60, 90));
    EXPECT_EQ(Chests().GetWinStarChestStarCapacity(1, 9), 45);
    EXPECT_EQ(Chests().GetResourcesChestThreshold(7), 2000);
    EXPECT_EQ(Chests().GetAdChestMinimumLevel(), 8);  // from the default live-ops ad config

    EXPECT_TRUE(Get<CheatSystem>().TryCheatAction("win_chest_set_items_count", 0, 5));
    // This cheat is passed zeros and the stored serial number still reads 1 afterwards, so it
    // steps the number and does not set it to its argument.
    EXPECT_TRUE(Get<CheatSystem>().TryCheatAction("win_chest_increase_serial_number", 0, 0));
    EXPECT_EQ(Storage().GetWinStarChestItemsCount(), 5);
    EXPECT_EQ(Storage().GetWinStarChestSerialNumber(), 1);
}

/// A strike-five run of `count` levels, `done` of them won.
std::shared_ptr<EventStrikeFive> StrikeRun(int done, int count) {
    auto run = std::make_shared<EventStrikeFive>();
    run->Id = "run";
    run->EventType = EEventType::StrikeFive;
    run->LevelCount = count;
    run->CurrentLevel = done;
    return run;
}

// Compares type and count only, so the items' remaining member may differ without failing a test.
MATCHER_P2(IsItem, type, count, "") {
    return arg.ItemType == type && arg.Count == count;
}

TEST_F(ChestManagerTest, AnEventIsPaidItsOwnRewardOrTheDefaultChest) {
    const auto run = StrikeRun(5, 5);
    EXPECT_THAT(Chests().GetEventReward(*run),
                ElementsAre(IsItem(ChestSetItemType::Coin, 300), IsItem(ChestSetItemType::LifeInfinity, 60), _))
        << "one draw from each of the default chest's sets";

    run->IsCustomRewardInEvent = true;
    // A single set with a single item leaves the draw no choice, so the result is exact.
    run->ChestSetContainer.Items = {{.ChestItems = {Item(ChestSetItemType::Coin, 77)}}};
    EXPECT_THAT(Chests().GetEventReward(*run), ElementsAre(IsItem(ChestSetItemType::Coin, 77)));
    // The flag is still set but the container is empty; the reward then becomes three items of 30
    // coins, not an empty list.
    run->ChestSetContainer.Items.clear();
    EXPECT_THAT(Chests().GetEventReward(*run),
                ElementsAre(IsItem(ChestSetItemType::Coin, 30), IsItem(ChestSetItemType::Coin, 30),
                            IsItem(ChestSetItemType::Coin, 30)))
        << "a reward of nothing";
}

// Progress selects the lowest threshold that is not below it: 9 of 20 is 45 percent, which passes
// 30 and stops at 60. The thresholds are listed out of order, so taking the first match in list
// order would give 100 instead. Each set pays as many coins as its threshold, so the amount tells
// which set was chosen.
TEST_F(ChestManagerTest, TheConsolationIsTheFirstSetThatTheProgressReaches) {
    EventChestSetContainer own;
    for (const int threshold : {100, 30, 60}) {
        own.ConsolationItems.push_back({{.ChestItems = {Item(ChestSetItemType::Coin, threshold)}}, threshold});
    }
    // Changes the event it is given and returns the same pointer, so it can wrap an event inside a
    // call.
    const auto withOwn = [&own](std::shared_ptr<GenericEvent> event) {
        event->IsCustomRewardInEvent = true;
        event->ChestSetContainer = own;
        return event;
    };
    auto keys = std::make_shared<EventCollectItemOnLevel>();
    keys->EventType = EEventType::CollectItemOnLevel;
    // 45 of 200 would be 22.5 percent and give 30 coins; the expected 60 shows that the raw count
    // of 45 is compared.
    keys->TargetCount = 200;
    keys->CurrentCount = 45;
    struct Case {
        std::shared_ptr<GenericEvent> Event;
        int Coins;
        bool IsBeyond;
    };
    // Percent for a run, collected items for a collect event; a count of 0 makes the fraction not-a-number.
    const std::vector<Case> cases = {{StrikeRun(9, 20), 60, false},
                                     {StrikeRun(0, 5), 30, false},
                                     {StrikeRun(6, 5), 30, true},
                                     {keys, 60, false},
                                     {StrikeRun(0, 0), 30, false}};
    for (const Case& each : cases) {
        EXPECT_THAT(Chests().GetEventConsolation(*withOwn(each.Event)),
                    ElementsAre(IsItem(ChestSetItemType::Coin, each.Coins)))
            << each.Event->ToString();
        // Taking the errors in each round empties the list, so a case answers only for its own.
        // Just the run at 6 of 5, which is 120 percent and above each threshold, logs one and
        // falls back to 30.
        EXPECT_EQ(TakeErrors().size(), each.IsBeyond ? 1u : 0u) << each.Event->ToString();
    }

    const auto run = StrikeRun(1, 5);
    run->IsCustomRewardInEvent = true;
    EXPECT_THAT(Chests().GetEventConsolation(*run), ElementsAre(IsItem(ChestSetItemType::Coin, 10)));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("config values not found, accept 10 Coins")));
    // Progress of 20 percent reaches this set, but its only item has a count of 0, so the same 10
    // coins are given as for a missing list.
    run->ChestSetContainer.ConsolationItems = {{{.ChestItems = {Item(ChestSetItemType::Coin, 0)}}, 100}};
    EXPECT_THAT(Chests().GetEventConsolation(*run), ElementsAre(IsItem(ChestSetItemType::Coin, 10)))
        << "nothing of a count of 0 is given";

    // Without the custom flag the default consolation table is used.
    const auto fromDefault = StrikeRun(1, 5);
    EXPECT_THAT(Chests().GetEventConsolation(*fromDefault), ElementsAre(IsItem(ChestSetItemType::Coin, 30)));
}

TEST_F(ChestManagerTest, TheStarsChestOptionSetsTheOrderOfTheResourcesChests) {
    Storage().SetCurrentLevel(50);
    // Without the experiment the four chests of the win window come round in turn.
    std::vector<ChestSetItemType> chests;
    for (int num = 0; num < 8; ++num) {
        const std::vector<ChestSetItem> reward = Chests().GetResourcesReward(num);
        ASSERT_EQ(reward.size(), 1u) << num;
        chests.push_back(reward[0].ItemType);
    }
    // Compares the first four kinds with the next four to prove a period of four. The round
    // brackets matter: with braces the vector would hold the two iterators and not the kinds
    // between them.
    ASSERT_EQ(std::vector(chests.begin(), chests.begin() + 4), std::vector(chests.begin() + 4, chests.end()));

    auto test = std::make_shared<MultipleTestGeneric>();
    test->Id = "StarsChest";
    test->Options = {"Time_boosters", "Hard_boosters", "Soft_boosters"};
    // The option is chosen by its index in the list above, so 1 means Hard_boosters; reordering
    // the names would change the test.
    Get<ABTestManager>().RunMultipleTestWithOption(test, 1);
    // The first two are given once, then the others repeat.
    const std::pair<int, int> hard[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 2}, {5, 3}, {6, 2}, {9, 3}};
    for (const auto& [num, chest] : hard) {
        EXPECT_THAT(Chests().GetResourcesReward(num), ElementsAre(Field(&ChestSetItem::ItemType, chests[chest])))
            << num;
    }
    // Switches the experiment that is already running to Soft_boosters through the pointer kept
    // here.
    test->Toggle(2, GetContainer());
    EXPECT_THAT(Chests().GetResourcesReward(0), IsEmpty()) << "an option without chests gives none";
}

}  // namespace
}  // namespace Game
