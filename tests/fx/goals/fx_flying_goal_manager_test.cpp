/*
 * Drops goal icons from map positions and follows them into the HUD's goal item, along a direct
 * path (DropGoalInUi) or a longer one that rests in the centre (DropGoal). The callback given with
 * an icon is what counts the goal, so the tests fix when it runs: on landing, at once if there is
 * nowhere to fly, and not at all once the level is left. Recorded sound signals mark the stages of
 * a flight, and the pool's count shows whether icons have gone back.
 */
#include "fx/goals/fx_flying_goal_manager.h"

#include "engine/assets/templates/scene_loading.h"
#include "engine/container/signal_bus.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "fx/audio/ui_audio_signals.h"
#include "level/goals/goal.h"
#include "level/goals/goal_manager.h"
#include "level/goals/goal_signals.h"
#include "level/states/game_state_signals.h"
#include "social/achievements/achievement_signals.h"
#include "tests/level/play/play_test.h"
#include "tests/support/screenshot.h"

namespace Game {
namespace {

using namespace testing;

/// Goal icons of the first level, flying from its map into the goal items of its HUD.
class FXFlyingGoalManagerTest : public Testing::PlayTest {
protected:
    // The id comes from a goal the level is really playing, so the HUD has an item for it.
    // Recording starts after the level does, which leaves the sounds of its start out of the
    // counts.
    void SetUp() override {
        Play(0);
        _goalId = Get<GoalManager>().GetCurrentGoals().front()->GetId();
        _sounds = &Record<UIAudioPlaySignal>();
    }

    static FXFlyingGoalManager& Goals() { return Get<FXFlyingGoalManager>(); }
    static int Icons() { return Get<FXFlyingGoal::Pool>().GetOutCount(); }
    // Counts from the start of the test, not since the last call, so the expected numbers only
    // grow. The recorded list keeps filling as signals are fired.
    int Clips(EUIAudioClip clip) const {
        return static_cast<int>(std::ranges::count(*_sounds, clip, &UIAudioPlaySignal::Clip));
    }

    std::string _goalId;
    const std::vector<UIAudioPlaySignal>* _sounds = nullptr;
};

// The direct flight lasts 0.8 s. The icons start 0.25 s apart, so they should land at 0.8 s and
// 1.05 s.
TEST_F(FXFlyingGoalManagerTest, TwoIconsLandInTheGoalsItemAndCountInTheOrderTheyArriveWhileTheFlightIsInProgress) {
    EXPECT_FALSE(Goals().IsInProgress());
    std::vector<int> landed;
    Goals().DropGoalInUi({0, 3, 0}, _goalId, [&] { landed.push_back(1); });
    StepSeconds(0.25);
    Goals().DropGoalInUi({0, 3, 0}, _goalId, [&] { landed.push_back(2); });
    StepSeconds(0.25);
    const Testing::Screenshot shot("fx_goals_flying_to_the_hud");
    EXPECT_EQ(Icons(), 2);
    EXPECT_EQ(Clips(EUIAudioClip::GoalFlying), 2);
    EXPECT_TRUE(Goals().IsInProgress());

    // At 0.85 s the first has landed and the second has 0.2 s to go; the next step, to 1.1 s,
    // takes that one in as well.
    StepSeconds(0.35);
    EXPECT_THAT(landed, ElementsAre(1)) << "the first lands after 0.8 s";
    EXPECT_TRUE(Goals().IsInProgress()) << "the second is still in the air";
    StepSeconds(0.25);
    EXPECT_THAT(landed, ElementsAre(1, 2));
    EXPECT_EQ(Clips(EUIAudioClip::GoalCompleted), 2);
    EXPECT_FALSE(Goals().IsInProgress());
    EXPECT_EQ(Icons(), 0) << "both back in their pool";
}

// The checks close in on both moments from either side: the centre between 0.45 s and 0.55 s, the
// landing between 1.15 s and 1.25 s.
TEST_F(FXFlyingGoalManagerTest, TheLongFlightRestsInTheCentreAndLandsAfterOnePointTwoSeconds) {
    int landed = 0;
    Goals().DropGoal({4, 3, 0}, _goalId, [&] { ++landed; });
    StepSeconds(0.45);
    EXPECT_EQ(Clips(EUIAudioClip::GoalFlying), 1);
    EXPECT_EQ(Clips(EUIAudioClip::GoalInCenter), 0);
    StepSeconds(0.1);
    EXPECT_EQ(Clips(EUIAudioClip::GoalInCenter), 1) << "it reaches the centre after half a second";
    StepSeconds(0.6);
    EXPECT_EQ(landed, 0);
    EXPECT_TRUE(Goals().IsInProgress());
    StepSeconds(0.1);
    EXPECT_EQ(landed, 1);
    EXPECT_EQ(Clips(EUIAudioClip::GoalCompleted), 1);
    EXPECT_FALSE(Goals().IsInProgress());
    EXPECT_EQ(Icons(), 0);
}

TEST_F(FXFlyingGoalManagerTest, APauseFreezesTheIconAndHoldsBackTheCountUntilPlayResumes) {
    int landed = 0;
    Goals().DropGoalInUi({0, 3, 0}, _goalId, [&] { ++landed; });
    // Two frames put the icon on its way, so that there is one in the scene to find and freeze.
    Step(2);
    SceneObject& icon = Scenes::FindComponents<FXFlyingGoal>().front()->Object();
    Bus().Fire(GamePauseChangedSignal{true});
    const Vector3 frozen = icon.GetPosition();
    // Nearly twice the flight's 0.8 s, so an icon that ignored the pause would have landed by now.
    StepSeconds(1.5);
    EXPECT_EQ(landed, 0);
    // Exact equality is meant: a frozen icon must not drift even slightly.
    EXPECT_EQ(icon.GetPosition(), frozen);
    Bus().Fire(GamePauseChangedSignal{false});
    // Longer than a whole flight, so what was left of it surely fits.
    StepSeconds(0.9);
    EXPECT_EQ(landed, 1);
}

TEST_F(FXFlyingGoalManagerTest, AGoalThatTheHudHasNoItemForFliesNothingAndStillCountsAtOnce) {
    for (const bool longFlight : {false, true}) {
        int landed = 0;
        const auto count = [&] { ++landed; };
        if (longFlight) {
            Goals().DropGoal({0, 3, 0}, "no such goal", count);
        } else {
            Goals().DropGoalInUi({0, 3, 0}, "no such goal", count);
        }
        // No frame is stepped here, so the callback must have run inside the call. Otherwise a
        // goal without an item in the HUD would never be counted.
        EXPECT_EQ(landed, 1);
        EXPECT_FALSE(Goals().IsInProgress());
        EXPECT_EQ(Icons(), 0);
    }
    EXPECT_EQ(Clips(EUIAudioClip::GoalFlying), 0);
}

TEST_F(FXFlyingGoalManagerTest, TheWinWaitsForTheLastIconInTheAirBeforeItReportsTheResult) {
    const auto& achievements = Record<AchievementEventSignal>();
    // Starts at -1 so that an icon that never lands cannot be mistaken for one that landed with no
    // achievement recorded, which gives 0.
    int achievementsAtLanding = -1;
    // The long flight, through the middle of the map, takes longer than the win's own pauses.
    Goals().DropGoal({4, -2, 0}, _goalId, [&] { achievementsAtLanding = static_cast<int>(achievements.size()); });
    Step();
    EXPECT_EQ(Clips(EUIAudioClip::GoalFlying), 1);
    // Starts the win by hand while the icon is in the air; its achievement signal stands for the
    // result being reported.
    Bus().Fire(AllGoalsCompletedSignal{});
    ASSERT_TRUE(StepUntil([&] { return !achievements.empty(); }, 10));
    EXPECT_EQ(achievementsAtLanding, 0) << "the icon landed before the result";
    EXPECT_EQ(Clips(EUIAudioClip::GoalInCenter), 1);
    EXPECT_EQ(Clips(EUIAudioClip::GoalCompleted), 1);
}

TEST_F(FXFlyingGoalManagerTest, LeavingTheLevelMidFlightCountsNothingAndDrainsThePool) {
    int landed = 0;
    Goals().DropGoalInUi({0, 3, 0}, _goalId, [&] { ++landed; });
    Goals().DropGoal({2, 3, 0}, _goalId, [&] { ++landed; });
    StepSeconds(0.3);
    ASSERT_EQ(Icons(), 2);

    // Dispose takes both icons back at once, without running their callbacks.
    Goals().Dispose();
    EXPECT_EQ(Icons(), 0);
    EXPECT_FALSE(Goals().IsInProgress());
    // A drop made after Dispose must not count its goal either.
    Goals().DropGoalInUi({0, 3, 0}, _goalId, [&] { ++landed; });
    StepSeconds(0.2);
    Scenes::Load("empty");
    // Longer than the 1.2 s of the long flight, so any flight that outlived the level would land
    // within it and be noticed.
    StepSeconds(1.5);
    EXPECT_EQ(landed, 0);
    TakeErrors();
}

}  // namespace
}  // namespace Game
