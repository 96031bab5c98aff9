/*
 * Plays the gestures of one finger against the project on a handheld device and compares the
 * resulting signals with the expected order. Press, Move and Release each queue one event and step
 * one frame, so no two events share a frame, and StepSeconds between them decides whether a press
 * becomes a hold. TakeLog hands over the log and empties it, which lets one test check several
 * gestures in turn.
 */
#include "map/input/touch_input_manager.h"

#include <algorithm>

#include "engine/device/device.h"
#include "engine/graphics/camera.h"
#include "engine/input/input_queue.h"
#include "level/states/game_manager.h"
#include "level/states/game_state_signals.h"
#include "map/cameras/i_main_camera.h"
#include "map/input/input_proxy.h"
#include "map/input/input_signals.h"
#include "map/input/input_ui_signals.h"
#include "tests/map/input/input_signal_test.h"
#include "tests/map/support/pickable.h"

namespace Game {
namespace {

using namespace testing;
using Testing::MakePickable;

/// Every level signal of one finger, in order, as "Kind:Object".
class TouchInputManagerTest : public InputSignalTest {
protected:
    void SetUp() override {
        // Has to be set before StartPlay loads the project, so that the start already sees a
        // handheld device.
        Device::Facts().Type = "Handheld";
        StartPlay();
        Listen<InputPreUpSignal>("PreUp");
        Listen<InputUpSignal>("Up");
        WaitForTheCover();
    }

    void TearDown() override {
        // The device facts outlast the test, and the mouse tests need a desktop.
        Device::Facts().Type = "Desktop";
        GameTest::TearDown();
    }

    void Press(Vector2 world) {
        InputQueue::PressFinger(1, ScreenOf(world));
        Step();
    }
    void Move(Vector2 world) {
        InputQueue::MoveFinger(1, ScreenOf(world));
        Step();
    }
    void Release(Vector2 world) {
        InputQueue::ReleaseFinger(1, ScreenOf(world));
        Step();
    }

    /// A signal repeated in following frames, such as a drag's moves while the finger stays, counts once.
    std::vector<std::string> TakeLog() {
        std::vector<std::string> log = std::exchange(_log, {});
        // Only neighbours are merged: Moved, Moved, Out becomes Moved, Out, but an entry that
        // comes back after another one is kept. A test that needs exact counts records the signal
        // instead.
        log.erase(std::unique(log.begin(), log.end()), log.end());
        return log;
    }
};

// A short press gives Down and Up on release. After 0.6 seconds the press has turned into a hold,
// which gives Over while the finger is down and Out at the end, without a tap.
TEST_F(TouchInputManagerTest, AQuickPressTapsAndALongOneHolds) {
    MakePickable("Mill", {0, 0});

    Press({0, 0});
    Release({0, 0});
    EXPECT_THAT(TakeLog(), ElementsAre("PreDown:Mill", "PreUp:Mill", "Down:Mill", "Up:Mill"));

    Press({0, 0});
    StepSeconds(0.6);
    Release({0, 0});
    EXPECT_THAT(TakeLog(), ElementsAre("PreDown:Mill", "Over:Mill", "PreUp:Mill", "Out:Mill"));
}

// The finger is down for 0.7 seconds in all, longer than the hold above, yet no Over comes,
// because the slide after 0.4 seconds starts the count again and only 0.3 follow.
TEST_F(TouchInputManagerTest, ASlideTapsWhereItEndsAndRestartsTheHold) {
    MakePickable("Mill", {0, 0});
    MakePickable("Well", {3, 0});

    Press({0, 0});
    StepSeconds(0.4);
    Move({3, 0});
    StepSeconds(0.3);
    Release({3, 0});
    EXPECT_THAT(TakeLog(), ElementsAre("PreDown:Mill", "PreUp:Well", "Down:Well", "Up:Well"));

    // Off its object onto bare ground, the press loses its target and the release says nothing.
    Press({0, 0});
    Move({6, 0});
    Release({6, 0});
    EXPECT_THAT(TakeLog(), ElementsAre("PreDown:Mill"));
}

TEST_F(TouchInputManagerTest, WorkersAreTappedOrDragged) {
    MakePickable("Mill", {0, 0});
    MakePickable("Worker", {3, 0}, EInputType::Worker);

    Press({3, 0});
    // A release 0.2 away from the press is still a tap and not a drag.
    Release({3.2f, 0});
    EXPECT_THAT(TakeLog(), ElementsAre("PreDown:Worker", "PreUp:Worker", "Down:Worker", "Up:Worker"));

    Press({3, 0});
    StepSeconds(0.6);
    Move({0, 0});
    // The finger ends over the mill, but the release still belongs to the dragged worker.
    Release({0, 0});
    EXPECT_THAT(TakeLog(), ElementsAre("PreDown:Worker", "Over:Worker", "Moved:Worker", "PreUp:Worker", "Out:Worker"));

    // Sliding onto a worker drags it at once, without a hold.
    const auto& moves = Record<InputMovedSignal>();
    Press({0, 0});
    Move({3, 0});
    Move({2, 0});
    EXPECT_THAT(TakeLog(), ElementsAre("PreDown:Mill", "Moved:Worker"));
    // The log has merged both moves into one entry, so they are counted here: one onto the worker
    // and one on to x 2.
    ASSERT_EQ(moves.size(), 2);
    EXPECT_NEAR(moves[1].CurrentPosition.X, 2, 0.05f);
}

// The filter names only the well, and the bucket made with the well gets through as well. The mill
// is hidden from the press, which reports no object, and its release says nothing.
TEST_F(TouchInputManagerTest, ATutorialFilterLetsOnlyItsObjectsThroughWithPriority) {
    SceneObject& well = MakePickable("Well", {3, 0});
    MakePickable("Bucket", {3, 3}, EInputType::Simple, &well);
    MakePickable("Mill", {0, 0});
    const auto& taps = Record<InputDownSignal>();
    Bus().Fire(InputFilterSignal{{&well}});

    Press({0, 0});
    Release({0, 0});
    Press({3, 3});
    Release({3, 3});
    EXPECT_THAT(TakeLog(), ElementsAre("PreDown:none", "PreDown:Bucket", "PreUp:Bucket", "Down:Bucket", "Up:Bucket"));
    ASSERT_EQ(taps.size(), 1);
    EXPECT_TRUE(taps[0].IsPriority);

    // A new level starts without the filter.
    Bus().Fire(GameStateChangedSignal{.NewGameState = GameState::LevelLoading, .OldGameState = GameState::Gameplay});
    Press({0, 0});
    Release({0, 0});
    // The mill can be tapped again, and this tap comes without priority.
    ASSERT_EQ(taps.size(), 2);
    EXPECT_FALSE(taps[1].IsPriority);
}

// The block arrives between press and release, so the mill gets no PreUp. If it were still
// remembered afterwards, the tap on bare ground would end on it.
TEST_F(TouchInputManagerTest, AReleaseThatWasHeldBackLeavesNoTargetToTheNextPress) {
    MakePickable("Mill", {0, 0});
    IUIElement picker;

    Press({0, 0});
    Bus().Fire(InputUIBlockedSignal{&picker});
    Release({0, 0});
    // The block is lifted in the name of the same element that set it.
    Bus().Fire(InputUIUnblockedSignal{&picker});
    Press({5, 0});
    Release({5, 0});
    EXPECT_THAT(TakeLog(), ElementsAre("PreDown:Mill", "PreDown:none"));
}

TEST_F(TouchInputManagerTest, ADelayOrTheOffSwitchIgnoresPresses) {
    MakePickable("Mill", {0, 0});

    Bus().Fire(InputDelaySignal{1});
    Press({0, 0});
    Release({0, 0});
    // Waits the delay out, so that the next tap is stopped by the switch alone. For this signal
    // true means off.
    StepSeconds(1);
    Bus().Fire(InputToggleSignal{true});
    Press({0, 0});
    Release({0, 0});
    // The two ignored taps leave a single PreDown without an object between them, and neither
    // reaches the mill.
    EXPECT_THAT(TakeLog(), ElementsAre("PreDown:none"));

    Bus().Fire(InputToggleSignal{false});
    Press({0, 0});
    Release({0, 0});
    EXPECT_THAT(TakeLog(), ElementsAre("PreDown:Mill", "PreUp:Mill", "Down:Mill", "Up:Mill"));
}

TEST_F(TouchInputManagerTest, PicksFollowProxiesAndFallBackToACircle) {
    SceneObject& mill = MakePickable("Mill", {0, 0});
    SceneObject& roof = MakePickable("Roof", {0, 4});
    roof.AddComponent<InputProxy>().Target = &mill;
    MakePickable("Worker", {4, 0}, EInputType::Worker);
    MakePickable("Well", {4.9f, 0});

    Press({0, 4});
    Release({0, 4});
    // Between the worker and the well, just off both. The circle reverses the point's order: the press, which asks for
    // workers first, gets the well, and the release, which asks for objects first, taps the worker.
    Press({4.45f, 0.7f});
    Release({4.45f, 0.7f});
    EXPECT_THAT(TakeLog(), ElementsAre("PreDown:Mill", "PreUp:Mill", "Down:Mill", "Up:Mill", "PreDown:Well",
                                       "PreUp:Well", "Down:Worker", "Up:Worker"));
}

}  // namespace
}  // namespace Game
