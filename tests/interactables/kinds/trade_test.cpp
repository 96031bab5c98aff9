/*
 * Tests how objects that hold a limited number of portions or trades count down and change their
 * look: a woodpile, a storehouse and a trader's cart. Each finished interaction takes one unit,
 * and the state index then shows whether the half or the end was reached. Limits are set in the
 * spawn callback where a test needs its own, and otherwise come from the template. The storehouse
 * tests only ask whether its gifts cover a wish. The last test reaches the cart through the signal
 * bus instead of through an interaction.
 */
#include <gmock/gmock.h>

#include "engine/container/signal_bus.h"
#include "interactables/framework/base_state.h"
#include "interactables/kinds/trade/storage_building.h"
#include "interactables/kinds/trade/storage_state_controller.h"
#include "interactables/kinds/trade/trader_state_controller.h"
#include "meta/bonuses/bonus_signals.h"
#include "tests/interactables/kinds/kind_test.h"
#include "tests/interactables/kinds/recording_hint.h"

namespace Game {
namespace {

using ::testing::ElementsAre;

using TradeTest = Testing::KindTest;

struct TakesCase {
    int Count;
    // Zero leaves the half to be worked out from Count; any other value used here is the rest at
    // which the pile moves on.
    int CustomHalfCount;
    std::vector<int> LooksAfterEachTake;
};

TEST_F(TradeTest, AStorageMovesOnAtHalfAndWhenEmpty) {
    // With 5 portions the rest runs 4, 3, 2, 1, 0: the half, 5 / 2 = 2, is met at the third take
    // and the end at the fifth. With a custom half of 4 the first take already meets it. A single
    // portion makes just one step and ends in state 1, while 2 portions make one step per take.
    for (const TakesCase& takes : {TakesCase{5, 0, {0, 0, 1, 1, 2}}, TakesCase{5, 4, {1, 1, 1, 1, 2}},
                                   TakesCase{1, 0, {1}}, TakesCase{2, 0, {1, 2}}}) {
        auto& pile =
            Spawn<StorageStateController>("objects/sources/woodpile", {}, [&](StorageStateController& storage) {
                storage.Count = takes.Count;
                storage.CustomHalfCount = takes.CustomHalfCount;
            });
        std::vector<int> looks;
        for (size_t take = 0; take < takes.LooksAfterEachTake.size(); ++take) {
            pile.OnInteractionFinished(1);
            // Noted after each take, so a step that comes too early or too late shows up as well
            // as a wrong last look.
            looks.push_back(pile.GetCurrentStateIndex());
        }
        EXPECT_EQ(looks, takes.LooksAfterEachTake) << takes.Count << " portions, half at " << takes.CustomHalfCount;
    }
}

TEST_F(TradeTest, AStorageTellsWhatItStillHolds) {
    auto& pile = Spawn<StorageStateController>("objects/sources/woodpile");
    pile.OnInteractionFinished(1);

    EXPECT_THAT(pile.GetGiveResources(), ElementsAre(ResourceStack{4, EResourceType::Wood}));
    // Stacks and units agree here because each portion left is a single Wood.
    EXPECT_EQ(pile.GetRestStacksCount(), 4);
    EXPECT_EQ(pile.GetRestCount(), 4);
    EXPECT_FALSE(pile.IsAvailableBonus());

    pile.ToEndState();
    EXPECT_EQ(pile.GetCurrentStateIndex(), 2);
    EXPECT_EQ(pile.GetRestCount(), 0);
}

TEST_F(TradeTest, AStorehouseHasWhatEachWantedStackFindsAmongItsGifts) {
    auto& storehouse = Spawn<StorageBuilding>("objects/trade/storehouse", {}, [](StorageBuilding& building) {
        StateOf<BaseState>(building, 0).BalanceSettings->Give = {{2, EResourceType::Wood}, {3, EResourceType::Food}};
    });

    EXPECT_TRUE(storehouse.CheckResources({}));
    // Each stack is compared with the gift of its own kind, and an exact match is enough: 2 Wood
    // out of 2.
    EXPECT_TRUE(storehouse.CheckResources({{2, EResourceType::Wood}, {1, EResourceType::Food}}));
    // The storehouse gives 5 units in total, but the 3 Food cannot stand in for the missing Wood.
    EXPECT_FALSE(storehouse.CheckResources({{3, EResourceType::Wood}}));
    EXPECT_FALSE(storehouse.CheckResources({{1, EResourceType::Bone}}));
}

TEST_F(TradeTest, AStorehouseThatGivesNothingHasNothing) {
    auto& storehouse = Spawn<StorageBuilding>("objects/trade/storehouse", {}, [](StorageBuilding& building) {
        StateOf<BaseState>(building, 0).BalanceSettings->Give.clear();
    });

    EXPECT_FALSE(storehouse.CheckResources({{1, EResourceType::Wood}}));
}

TEST_F(TradeTest, ATraderMovesOnAtHalfAndLeavesTheRoadAtTheEnd) {
    // This cart starts with 3 trades, so the 6 Food of each look are 2 a trade. The half of 3 is
    // 1, which is why the first trade, with 2 left, changes nothing, the second moves it to state
    // 1 and the third to state 2.
    auto& cart = Spawn<TraderStateController>("objects/trade/cart");
    // The costs of both trading looks, for every trade left.
    EXPECT_THAT(cart.GetAllConsumedResources(),
                ElementsAre(ResourceStack{6, EResourceType::Food}, ResourceStack{6, EResourceType::Food}));

    cart.OnInteractionFinished(1);
    EXPECT_EQ(cart.GetCurrentStateIndex(), 0);
    cart.OnInteractionFinished(1);
    EXPECT_EQ(cart.GetCurrentStateIndex(), 1);
    cart.OnInteractionFinished(1);

    // Sold out, it shows its last look and takes no more work.
    EXPECT_EQ(cart.GetCurrentStateIndex(), 2);
    EXPECT_FALSE(cart.IsInteractable());
    EXPECT_EQ(cart.CountTrading, 0);
}

TEST_F(TradeTest, ATraderThatDoesNotMoveOnAtTheEndStaysInItsLook) {
    auto& cart = Spawn<TraderStateController>("objects/trade/cart", {}, [](TraderStateController& trader) {
        trader.CountTrading = 2;
        // With 2 trades the first leaves 1, the half, and moves the cart to state 1. The second
        // leaves 0, and with this flag off the step at the end is not made.
        trader.SwitchToNextStateAfterFinish = false;
    });

    cart.OnInteractionFinished(1);
    cart.OnInteractionFinished(1);

    EXPECT_EQ(cart.GetCurrentStateIndex(), 1);
}

TEST_F(TradeTest, ATraderOfOneTradeTakesTheHalfAndTheEndStepTogether) {
    auto& cart = Spawn<TraderStateController>("objects/trade/cart", {}, [](TraderStateController& trader) {
        trader.CountTrading = 1;
        trader.SwitchToNextStateAfterFinish = true;
    });

    // The one trade leaves 0, which is both the half (1 / 2 = 0) and the end, so the index goes
    // from 0 to 2 in one finish. A woodpile with one portion stops at 1 instead.
    cart.OnInteractionFinished(1);

    EXPECT_EQ(cart.GetCurrentStateIndex(), 2);
}

TEST_F(TradeTest, AForcedTradeOnASoldOutTraderChangesNothing) {
    auto& cart = Spawn<TraderStateController>("objects/trade/cart", {},
                                              [](TraderStateController& trader) { trader.CountTrading = 1; });
    cart.ForceDecreaseCount();
    EXPECT_EQ(cart.CountTrading, 0);

    // The count has to stop at 0: at -1 the resources still to be consumed would turn negative
    // too.
    cart.ForceDecreaseCount();

    EXPECT_EQ(cart.CountTrading, 0);
    // Holds for stacks that are brought down to zero and for an empty list alike.
    for (const ResourceStack& stack : cart.GetAllConsumedResources()) {
        EXPECT_EQ(stack.ResourceCount, 0);
    }
}

TEST_F(TradeTest, ASoldOutTraderHidesItsHint) {
    auto& cart = Spawn<TraderStateController>("objects/trade/cart", {},
                                              [](TraderStateController& trader) { trader.CountTrading = 1; });
    RecordingHint trading;
    cart.OnHintShown(trading);
    EXPECT_FALSE(trading.IsFadedOut);
    EXPECT_EQ(trading.Rows, 2);

    cart.OnInteractionFinished(1);
    // A fresh hint for the second showing, so that the rows and the fade state of the first cannot
    // carry over.
    RecordingHint soldOut;
    cart.OnHintShown(soldOut);

    EXPECT_TRUE(soldOut.IsFadedOut);
    EXPECT_EQ(soldOut.Rows, 0);
}

TEST_F(TradeTest, AHammerOnACustomerOfWhatTheTraderSellsCountsAsATrade) {
    auto& cart = Spawn<TraderStateController>("objects/trade/cart");
    StateController& customer = Spawn("objects/test/consumer");
    StateController& other = Spawn("objects/sources/woodpile");

    // The signal names the object that was hammered, never the cart, which has to decide for
    // itself whether that object is a customer. The woodpile comes first to show that the signal
    // alone does not count.
    Bus().Fire(HammerBonusApplied{&other});
    EXPECT_EQ(cart.CountTrading, 3);
    Bus().Fire(HammerBonusApplied{&customer});
    EXPECT_EQ(cart.CountTrading, 2);
}

}  // namespace
}  // namespace Game
