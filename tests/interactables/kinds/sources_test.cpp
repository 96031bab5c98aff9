/*
 * Tests sources that run empty when worked and restore over time: a berry bush, a well and a
 * platform with a lever. A finished pick starts the restore, the clock carries it through the
 * shown steps, and the source is ready again at the end. Speed and ice change how fast the
 * remaining time runs down, not how much of it there is. Signals are recorded from the point a
 * test cares about, so an empty record means that nothing fired after it.
 */
#include <gmock/gmock.h>

#include "interactables/kinds/sources/restoreable_platform_state.h"
#include "interactables/kinds/sources/restoreable_state.h"
#include "interactables/kinds/sources/storage_restoreable_state.h"
#include "level/feedback/restoreable_signals.h"
#include "map/interactables/interactable_signals.h"
#include "tests/interactables/kinds/kind_test.h"

namespace Game {
namespace {

using ::testing::ElementsAre;
using ::testing::Field;

class SourcesTest : public Testing::KindTest {
protected:
    SourcesTest() : Controller(Spawn("objects/sources/berry_bush")), Bush(StateOf<RestoreableState>(Controller, 0)) {}

    /// A worker picks the bush.
    void Pick() {
        Controller.OnInteractionStarted();
        Controller.OnInteractionFinished(1);
    }

    // Declared before Bush because members are initialised in this order and Bush is looked up
    // through Controller.
    StateController& Controller;
    RestoreableState& Bush;
};

TEST_F(SourcesTest, APickedBushRestoresThroughItsStepsAndIsReadyAgain) {
    EXPECT_TRUE(Bush.IsReady());
    EXPECT_EQ(Bush.GetShownStep(), 0);
    const auto& starts = Record<RestoreableStartRestoreSignal>();

    Pick();
    EXPECT_TRUE(Bush.IsRestore());
    EXPECT_FALSE(Controller.IsInteractable());
    EXPECT_TRUE(Controller.IsInteractableOrWorking());
    ASSERT_EQ(starts.size(), 1);
    EXPECT_EQ(starts[0].MaxValue, 12);

    // With four looks the restore shows the three after the ready one in turn.
    std::vector<int> shown;
    double elapsed = 0;
    // These are times since the pick, so each pass steps just the difference. Three looks share 12
    // seconds, 4 each: 2 falls in the first, 5 in the second, 10 and 11.9 in the third.
    for (const double at : {2.0, 5.0, 10.0, 11.9}) {
        StepSeconds(at - elapsed);
        elapsed = at;
        shown.push_back(Bush.GetShownStep());
    }
    EXPECT_THAT(shown, ElementsAre(1, 2, 3, 3));
    StepSeconds(0.2);
    EXPECT_TRUE(Bush.IsReady());
    EXPECT_EQ(Bush.GetShownStep(), 0);
}

TEST_F(SourcesTest, SpeedAndIceActOnTheRestLeft) {
    const auto& speeds = Record<RestoreableSpeedChangedSignal>();
    Pick();
    EXPECT_TRUE(Controller.TrySetSpeedMultiplier(2));
    // At speed 2 these 3 seconds use up 6 of the 12. Ice then holds the other 6 for 20 seconds,
    // and after the thaw they take 3 more: not done at 2.9, done at 3.1.
    StepSeconds(3);

    Bus().Fire(FrozenStateChangedSignal{Controller.GetWayPoint(), true});
    StepSeconds(20);
    EXPECT_TRUE(Bush.IsRestore());

    Bus().Fire(FrozenStateChangedSignal{Controller.GetWayPoint(), false});
    StepSeconds(2.9);
    EXPECT_TRUE(Bush.IsRestore());
    StepSeconds(0.2);
    EXPECT_TRUE(Bush.IsReady());
    // Thawing brings back the requested speed, not 1.
    EXPECT_THAT(speeds, ElementsAre(Field(&RestoreableSpeedChangedSignal::Value, 2.0f),
                                    Field(&RestoreableSpeedChangedSignal::Value, 0.0f),
                                    Field(&RestoreableSpeedChangedSignal::Value, 2.0f)));
}

TEST_F(SourcesTest, OnlyAReadyBushStartsARestore) {
    Pick();
    StepSeconds(6);
    // Recorded after the pick, so the pick's own start is left out and one more entry would mean a
    // second restore.
    const auto& starts = Record<RestoreableStartRestoreSignal>();

    // The hammer finishes work on a restoring bush.
    Controller.OnInteractionFinished(1);
    // 6 + 6.2 seconds just pass the 12 of the first restore. A restart at the second finish would
    // have lasted until 18.
    StepSeconds(6.2);

    EXPECT_TRUE(starts.empty());
    EXPECT_TRUE(Bush.IsReady());
}

TEST_F(SourcesTest, ACancelledPickLeavesTheBushReady) {
    Controller.OnInteractionStarted();
    Controller.OnInteractionCancelled();

    EXPECT_TRUE(Bush.IsReady());
    EXPECT_TRUE(Controller.IsInteractable());
}

TEST_F(SourcesTest, AStorageSourceStartsEmptyOnlyWhenEnteredInPlay) {
    // Set before the spawn, so the first entry happens outside play and leaves the well full.
    // Entering state 0 again during play starts the restore.
    Get<GameManager>().ChangeState(GameState::PreGameplay);
    StateController& well = Spawn("objects/test/well");
    auto& source = StateOf<StorageRestoreableState>(well, 0);
    EXPECT_TRUE(source.IsReady());

    Get<GameManager>().ChangeState(GameState::Gameplay);
    well.SetState(1);
    well.SetState(0);
    EXPECT_TRUE(source.IsRestore());
    StepSeconds(5.1);
    EXPECT_TRUE(source.IsReady());
}

TEST_F(SourcesTest, APlatformsBarEndsWhereItsRestoreClipBeginsAndItsLeverPlaysTheWork) {
    StateController& platform = Spawn("objects/test/platform");
    auto& state = StateOf<RestoreablePlatformState>(platform, 0);
    EXPECT_EQ(state.GetAnimator(), state.InteractAnimation);
    const auto& starts = Record<RestoreableStartRestoreSignal>();
    const auto& stops = Record<RestoreableStopRestoreSignal>();

    platform.OnInteractionStarted();
    platform.OnInteractionFinished(1);
    ASSERT_EQ(starts.size(), 1);
    EXPECT_FLOAT_EQ(starts[0].MaxValue, 5);
    EXPECT_EQ(starts[0].EResourceType, EResourceType::Wood);

    // The bar covers 5 seconds. At 4.8 it still runs on step 1; at 5.2 it has stopped and step 2
    // is shown, and by 6.2 the platform is ready.
    StepSeconds(4.8);
    EXPECT_EQ(state.GetShownStep(), 1);
    EXPECT_TRUE(stops.empty());
    StepSeconds(0.4);
    EXPECT_EQ(state.GetShownStep(), 2);
    EXPECT_FALSE(stops.empty());
    StepSeconds(1);
    EXPECT_TRUE(state.IsReady());
}

}  // namespace
}  // namespace Game
