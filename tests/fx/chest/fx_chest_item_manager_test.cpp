/*
 * Checks how chest rewards become cards: which slots they take, how their counts are written, how
 * a count doubles and how cards fly in and are taken back. The label and doubling tests spawn
 * cards straight from the pool, while the flight test goes through SpawnItem and follows its two
 * callbacks, one for each landed item and one for the end. The manager's list of current cards and
 * the pool's count of cards out are separate records, and Reset has to empty both.
 */
#include "fx/chest/fx_chest_item_manager.h"

#include "core/localization/localization_system.h"
#include "core/routines/async_manager.h"
#include "engine/container/signal_bus.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
#include "fx/audio/ui_audio_signals.h"
#include "meta/access/game_access_manager.h"
#include "tests/app/game_test.h"

namespace Game {
namespace {

using namespace testing;
using Type = ChestSetItemType;
using Count = ChestItemCountType;

class FXChestItemManagerTest : public Testing::GameTest {
protected:
    void SetUp() override {
        LoadProject();
        SettleInTheMenu();
    }

    static FXChestItemManager& Manager() { return Get<FXChestItemManager>(); }
    static int Out() { return Get<FXChestItem::Pool>().GetOutCount(); }

    // Bypasses SpawnItem, so the count type is the one the test passes and not the one
    // GetCountType would choose.
    static FXChestItem& Card(ChestSetItem item, Count count) {
        return Get<FXChestItem::Pool>().Spawn({}, "CoinMarket", item, count);
    }
};

TEST_F(FXChestItemManagerTest, RewardsTakeTheMiddleTheOuterOrEverySlot) {
    EXPECT_THAT(FXChestItemManager::ChooseSlots(1, 3), ElementsAre(1));
    EXPECT_THAT(FXChestItemManager::ChooseSlots(2, 3), ElementsAre(0, 2));
    EXPECT_THAT(FXChestItemManager::ChooseSlots(3, 3), ElementsAre(0, 1, 2));
    // Four rewards for five slots fill from the left and leave the last slot empty; the middle and
    // outer placements seen above do not apply here.
    EXPECT_THAT(FXChestItemManager::ChooseSlots(4, 5), ElementsAre(0, 1, 2, 3));
}

TEST_F(FXChestItemManagerTest, CountsAreWrittenByKindAndByTheWayTheGameIsEntered) {
    // Read from the running game so that the test holds for either way of entry. Of the kinds
    // checked here, only LifeInfinity and LifeRestore depend on it.
    const bool byEnergy = Get<GameAccessManager>().GetCurrentGameAccess() == EGameAccessType::Energy;
    EXPECT_EQ(Manager().GetCountType(Type::SuperWorkerBoosterInfinity), Count::InfinityEnergy);
    EXPECT_EQ(Manager().GetCountType(Type::QuickResourcesBooster), Count::Normal);
    EXPECT_EQ(Manager().GetCountType(Type::LifeIncreaseMax), Count::MaxEnergy);
    EXPECT_EQ(Manager().GetCountType(Type::LifeInfinity), byEnergy ? Count::InfinityEnergy : Count::Normal);
    EXPECT_EQ(Manager().GetCountType(Type::LifeRestore), byEnergy ? Count::Energy : Count::Normal);

    const LocalizationSystem& texts = Get<LocalizationSystem>();
    // LifeInfinity counts are minutes: 45 stays in minutes, 90 / 60 is written as 1.5 hours, and
    // 120 / 60 as 2 with no decimals.
    const struct {
        ChestSetItem Item;
        Count Type;
        std::string Label;
    } cases[] = {
        {{5, Type::Coin}, Count::Normal, "+5"},
        {{3, Type::LifeRestore}, Count::Energy, "+3"},
        {{1, Type::LifeIncreaseMax}, Count::MaxEnergy, texts._("ui.chest.increaseenergyitem")},
        {{45, Type::LifeInfinity}, Count::InfinityEnergy, texts._("ui.chest.min", {"45"})},
        {{90, Type::LifeInfinity}, Count::InfinityEnergy, texts._("ui.chest.hour", {"1.5"})},
        {{120, Type::LifeInfinity}, Count::InfinityEnergy, texts._("ui.chest.hour", {"2"})},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(Card(each.Item, each.Type).GetCountText().GetText(), each.Label);
    }
    // The table takes its expected labels from the same localization system as the cards, so a
    // text broken in both places would still match. This literal pins one of them down.
    EXPECT_EQ(texts._("ui.chest.min", {"45"}), "45 min");
}

TEST_F(FXChestItemManagerTest, DoublingRollsTheCardsCountButNotTheCallersRecordNorAMedal) {
    const ChestSetItem coins{5, Type::Coin};
    FXChestItem& card = Card(coins, Count::Normal);
    FXChestItem& medal = Card({4, Type::Medal}, Count::Normal);
    Get<AsyncManager>().StartRoutine(card.AnimateDoubleCount(0.3f).EndsWith(this));
    Get<AsyncManager>().StartRoutine(medal.AnimateDoubleCount(0.3f).EndsWith(this));
    // Longer than the 0.3 s roll, so the final text is read and not a number on the way.
    StepSeconds(0.4);
    EXPECT_EQ(card.GetCountText().GetText(), "+10");
    // The card was made from this record, so doubling the shown count must leave the record as it
    // was.
    EXPECT_EQ(coins.Count, 5);
    EXPECT_EQ(medal.GetCountText().GetText(), "+4");
}

TEST_F(FXChestItemManagerTest, CardsFlyIntoTheirSlotsOneByOneWiggleThereAndResetTakesThemBack) {
    const auto& sounds = Record<UIAudioPlaySignal>();
    std::vector<Type> landed;
    bool allDone = false;
    const std::vector<Vector3> slots = {{300, 300, 0}, {640, 300, 0}, {980, 300, 0}};
    Manager().SpawnItem(
        {640, 100, 0}, {{50, Type::Coin}, {1, Type::AccelerationBooster}}, slots, [&] { allDone = true; }, 1.5f,
        [&](const ChestSetItem& item) { landed.push_back(item.ItemType); });

    // Long enough for the first card to land but not the second, which shows that they do not land
    // together.
    StepSeconds(1.2);
    EXPECT_THAT(landed, ElementsAre(Type::Coin));
    ASSERT_TRUE(StepUntil([&] { return allDone; }, 2));
    EXPECT_THAT(landed, ElementsAre(Type::Coin, Type::AccelerationBooster));
    EXPECT_EQ(sounds.size(), 2u);
    const std::vector<FXChestItem*> cards = Manager().GetCurrentItems();
    ASSERT_THAT(cards, SizeIs(2));
    std::vector<float> xs;
    for (const FXChestItem* card : cards) {
        xs.push_back(card->Object().GetPosition().X);
        EXPECT_NEAR(card->Object().GetLocalScale().X, 1.5f, 0.01f);
    }
    // Two rewards for three slots take the outer ones, as ChooseSlots(2, 3) gives 0 and 2, so x is
    // 300 and 980 but not 640. The order of the manager's list is left open.
    EXPECT_THAT(xs, UnorderedElementsAre(FloatNear(300, 0.5f), FloatNear(980, 0.5f)));

    // Lets the landed cards run on in their slots, so that Reset is tried on cards at rest for a
    // while and not just arrived.
    StepSeconds(1);
    Manager().Reset();
    EXPECT_EQ(Out(), 0);
    EXPECT_THAT(Manager().GetCurrentItems(), IsEmpty());
}

}  // namespace
}  // namespace Game
