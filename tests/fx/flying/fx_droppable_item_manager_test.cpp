/*
 * Spawns items from a pool over the menu, flies them to a point or to a registered interface
 * element, and records which callbacks run and when. A flight takes three callbacks: one as an
 * item leaves, one as it arrives and one when the whole flight is over. CompleteItem gives items
 * back to the pool on arrival while MoveItem leaves them out, so the pool's count tells the two
 * apart. A state change cuts flights short, and the tests pin down which callbacks are still owed
 * then.
 */
#include "fx/flying/fx_droppable_item_manager.h"

#include "engine/container/signal_bus.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
#include "engine/ui/canvas_group.h"
#include "level/states/game_state_signals.h"
#include "tests/app/game_test.h"

namespace Game {
namespace {

using namespace testing;
using Format = FXDroppableItem::FXDroppableItemCountFormat;
using Items = std::vector<FXDroppableItem*>;

class FXDroppableItemManagerTest : public Testing::GameTest {
protected:
    void SetUp() override {
        LoadProject();
        SettleInTheMenu();
    }

    static FXDroppableItemManager& Manager() { return Get<FXDroppableItemManager>(); }
    static int Out() { return Get<FXDroppableItem::Pool>().GetOutCount(); }

    // The count argument is the number of items; Count in the settings is the amount written on
    // each label. Spawn(3) therefore gives three items that each read "+5".
    static Items Spawn(int count, FXDroppableItem::Settings settings = {.Count = 5}) {
        return Manager().SpawnItem({100, 100, 0}, count, settings, true);
    }
};

TEST_F(FXDroppableItemManagerTest, ItemsFlyInAndGoBackAsTheyLandThenTheWholeFlightIsReported) {
    EXPECT_THAT(Spawn(0), IsEmpty());
    int emptyDone = 0;
    // A flight of no items has nothing to wait for, yet it must still report its end once, or a
    // caller waiting on it would hang.
    Manager().CompleteItem({}, Vector3{}, {}, {}, [&] { ++emptyDone; }, 1, true);

    const Items items = Spawn(3);
    EXPECT_EQ(Out(), 3);
    std::vector<FXDroppableItem*> landed;
    int allDone = 0;
    Manager().CompleteItem(
        items, Vector3{600, 400, 0}, {},
        [&](FXDroppableItem& item) {
            // The position is read inside the callback, while the item still stands at its target;
            // by the end of the test it is back in the pool.
            EXPECT_NEAR(item.Object().GetPosition().X, 600, 0.5f);
            landed.push_back(&item);
        },
        [&] { ++allDone; }, 1, true);

    StepSeconds(1.2);
    EXPECT_EQ(emptyDone, 1);
    // Items land in the order they were handed over.
    EXPECT_THAT(landed, ElementsAreArray(items));
    EXPECT_EQ(allDone, 1);
    EXPECT_EQ(Out(), 0);
    EXPECT_EQ(Manager().GetAliveCount(), 0);
}

TEST_F(FXDroppableItemManagerTest, LargeBurstsLeaveFiveAFrameAndSmallOnesOneByOne) {
    std::vector<int> beginFrames;
    int frame = 0;
    Manager().MoveItem(
        Spawn(12), Vector3{600, 400, 0}, [&](FXDroppableItem&) { beginFrames.push_back(frame); }, {}, {}, 1, true);
    // The loop variable is the one the callback captured, so each departure records the step it
    // happened in. Frame 0 stands for the MoveItem call itself.
    for (frame = 1; frame <= 5; ++frame) {
        Step();
    }
    // One item leaves within the call, five in each of the next two frames and the last in the
    // third: 1 + 5 + 5 + 1 = 12.
    EXPECT_THAT(beginFrames, ElementsAre(0, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 3));

    // All twelve have left by now, so the first burst can add nothing more to the cleared list.
    beginFrames.clear();
    Manager().MoveItem(
        Spawn(3), Vector3{600, 400, 0}, [&](FXDroppableItem&) { beginFrames.push_back(frame); }, {}, {}, 1, true);
    // Carries on from the frame number the first loop ended on. Eight steps are ample for two gaps
    // of 0.02 s.
    for (const int start = frame; frame < start + 8; ++frame) {
        Step();
    }
    // 0.02 s apart: a frame or two at sixty a second, never together.
    ASSERT_THAT(beginFrames, SizeIs(3));
    EXPECT_LT(beginFrames[0], beginFrames[1]);
    EXPECT_LT(beginFrames[1], beginFrames[2]);
}

TEST_F(FXDroppableItemManagerTest, AStateChangeReturnsEveryItemOwesEachItsCallbackOnceAndCutsTheFlightShort) {
    const Items items = Spawn(4);
    std::map<FXDroppableItem*, int> callbacks;
    int allDone = 0;
    Manager().CompleteItem(
        items, Vector3{600, 400, 0}, {}, [&](FXDroppableItem& item) { ++callbacks[&item]; }, [&] { ++allDone; }, 1,
        true);
    // Three frames are about 0.05 s, and at 0.02 s apart the fourth item would leave only after
    // 0.06 s. The cut thus meets items in the air and one still waiting.
    Step(3);
    // Both states are the same, so it is the signal itself that ends the flight, not a comparison
    // of states. The items are back before another frame is stepped.
    Bus().Fire(GameStateChangedSignal{GameState::Menu, GameState::Menu});
    EXPECT_EQ(Out(), 0);
    EXPECT_EQ(callbacks.size(), 4u) << "the rewards of items that had not left yet are not lost either";

    // The same items handed out again must not be landed by the tweens of the cut flight.
    const Items again = Spawn(4);
    StepSeconds(1.2);
    // The whole-flight callback is not owed after a cut; only the callbacks of the single items
    // are.
    EXPECT_EQ(allDone, 0);
    for (const auto& [item, count] : callbacks) {
        EXPECT_EQ(count, 1);
    }
    EXPECT_EQ(Out(), 4);
    for (FXDroppableItem* item : again) {
        // Still exactly where they were spawned: a leftover tween would have moved them towards
        // 600, 400.
        EXPECT_EQ(item->Object().GetPosition(), (Vector3{100, 100, 0}));
    }
}

TEST_F(FXDroppableItemManagerTest, AnItemNoLongerOutCountsAsDoneSoTheFlightStillEnds) {
    const Items items = Spawn(2);
    // Sends the first item back to the pool while the list keeps its pointer, so the next flight
    // is given one item that is out and one that is not.
    Manager().CompleteItem({items[0]}, Vector3{600, 400, 0}, {}, {}, {}, 1, true);
    StepSeconds(1);
    ASSERT_FALSE(Manager().IsAlive(*items[0]));

    int moved = 0;
    int allDone = 0;
    Manager().MoveItem(
        items, Vector3{300, 300, 0}, {}, [&](FXDroppableItem&) { ++moved; }, [&] { ++allDone; }, 2, true);
    StepSeconds(1);
    // The missing item gets no callback of its own but is counted as finished, so the flight's end
    // is reported once.
    EXPECT_EQ(moved, 1);
    EXPECT_EQ(allDone, 1);
    EXPECT_TRUE(Manager().IsAlive(*items[1])) << "a moved item stays where it landed";
    // The 2 passed to MoveItem is the scale an item ends at.
    EXPECT_NEAR(items[1]->Object().GetLocalScale().X, 2, 0.01f);
}

TEST_F(FXDroppableItemManagerTest, RewardsLandOnTheLatestRegistrationOrOnTheMainMenu) {
    std::vector<std::string> calls;
    Bus().Fire(
        UIDisplayEffectRegisterSignal{UIDisplayElementType::CoinCounter, {{1, 1, 0}, [&] { calls.push_back("old"); }}});
    // A second registration for the same element replaces the first, so "old" must never show up
    // among the calls.
    Bus().Fire(UIDisplayEffectRegisterSignal{UIDisplayElementType::CoinCounter,
                                             {{700, 500, 0}, [&] { calls.push_back("coins"); }}});
    Bus().Fire(
        UIDisplayEffectRegisterSignal{UIDisplayElementType::MainMenu, {{50, 60, 0}, [&] { calls.push_back("menu"); }}});
    const auto record = [&](FXDroppableItem&) { calls.push_back("caller"); };

    Manager().CompleteItem(Spawn(1), UIDisplayElementType::CoinCounter, {}, record, {}, 1);
    StepSeconds(1);
    // The element's own callback runs before the caller's.
    EXPECT_THAT(calls, ElementsAre("coins", "caller"));

    calls.clear();
    // The life counter must have no registration here, so that its reward has to fall back on the
    // main menu.
    Bus().Fire(UIDisplayEffectUnregisterSignal{UIDisplayElementType::LifeCounter});
    const Items toLives = Spawn(1);
    Manager().CompleteItem(
        toLives, UIDisplayElementType::LifeCounter, {},
        [&](FXDroppableItem& item) {
            // 60 is the height registered for the main menu above.
            EXPECT_NEAR(item.Object().GetPosition().Y, 60, 0.5f);
            calls.push_back("caller");
        },
        {}, 1);
    // The error is there as soon as the flight is asked for, before any item lands.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Unknown display element type LifeCounter, complete to MainMenu")));
    StepSeconds(1);
    EXPECT_THAT(calls, ElementsAre("menu", "caller"));
}

TEST_F(FXDroppableItemManagerTest, TheLabelFollowsTheCountFormat) {
    const struct {
        FXDroppableItem::Settings Settings;
        std::string Label;
        bool Shown;
    } cases[] = {
        {{.Count = 5}, "+5", true},
        {{.Count = 3, .CountFormat = Format::XCount}, "x3", true},
        {{.Count = 3725, .CountFormat = Format::Time}, "1h 02m", true},
        {{.ShowCount = false, .Count = 7}, "+7", false},
    };
    for (const auto& each : cases) {
        FXDroppableItem& item = *Spawn(1, each.Settings)[0];
        EXPECT_EQ(item.GetText().GetText(), each.Label);
        EXPECT_EQ(item.GetText().IsEnabled(), each.Shown);
        EXPECT_EQ(item.GetCanvasGroup().GetAlpha(), 1);
    }
}

}  // namespace
}  // namespace Game
