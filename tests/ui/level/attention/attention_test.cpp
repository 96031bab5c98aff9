/*
 * Plays real levels and checks the marks laid over them: goal markers on targets, cancel buttons
 * on queued tasks and the flash on a refused task. Each fixture differs only in the level it
 * starts. Some tests act through taps and clicks, others fire a signal on the level's bus and look
 * at the manager's answer straight away. Markers and buttons are looked up by the controller of
 * the object they belong to, and a null result means that there is none.
 */
#include <gmock/gmock.h>

#include "engine/container/signal_bus.h"
#include "engine/input/input_queue.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/images/image.h"
#include "engine/ui/rect_transform.h"
#include "interactables/framework/state_controller.h"
#include "level/goals/goal_signals.h"
#include "level/states/game_state_signals.h"
#include "map/tasks/i_task_manager.h"
#include "map/tasks/task_signals.h"
#include "map/view/i_light_system.h"
#include "tests/level/authoring/level_test.h"
#include "tests/support/screenshot.h"
#include "ui/level/attention/cancel_button_manager.h"
#include "ui/level/attention/goal_attention_manager.h"
#include "ui/level/attention/ui_error_signal.h"
#include "ui/level/canvas/ui_game_canvas.h"

namespace Game {
namespace {

using namespace testing;

/// The marks of the level canvas over the first level: goal markers, cancel buttons and the error flash.
class AttentionTest : public Testing::LevelTest {
protected:
    void SetUp() override { PlayLevel(0); }

    // The controller may sit on the named object or on one of its children, so tests can use the
    // names given in the level.
    static StateController& Controller(const std::string& name) {
        return Object(name).RequireComponentInChildren<StateController>();
    }
};

TEST_F(AttentionTest, AGoalMarksItsTaggedTargetsUntilItCountsThemDone) {
    auto& goals = Get<GoalAttentionManager>();
    // The controller is fetched while the stump still stands, because after the tap it serves only
    // as the key for the lookup.
    const StateController& stump = Controller("stump");
    ASSERT_NE(goals.FindIcon(stump), nullptr);
    EXPECT_EQ(goals.FindIcon(Controller("woodpile")), nullptr) << "the wood goal names no tag";

    // Cleared, the stump is gone from the level; its controller stays readable until the scene ends.
    Tap("stump");
    EXPECT_TRUE(StepUntil([&] { return goals.FindIcon(stump) == nullptr; }, 30));
}

/// The second level lies under smoke but for the cottage's end: the boulder stands in the light, the stump beyond it
/// in the smoke.
class SmokedAttentionTest : public AttentionTest {
protected:
    void SetUp() override { PlayLevel(1); }
};

TEST_F(SmokedAttentionTest, AMarkerOverAnObjectInTheSmokeFadesUntilTheLightReachesIt) {
    auto& goals = Get<GoalAttentionManager>();
    const GoalAttentionIcon* boulder = goals.FindIcon(Controller("boulder"));
    const GoalAttentionIcon* stump = goals.FindIcon(Controller("stump"));
    ASSERT_NE(boulder, nullptr);
    ASSERT_NE(stump, nullptr);
    EXPECT_FALSE(boulder->IsUnderSmoke());
    EXPECT_TRUE(stump->IsUnderSmoke());
    // Being under smoke also has to show: the pin's picture is partly transparent until the light
    // comes.
    EXPECT_LT(stump->Object().Find("Pin")->RequireComponent<Engine::Image>().GetColor().A, 1.f);

    const Vector3 place = Object("stump").GetPosition();
    // The light is placed on the stump itself, and its marker must turn opaque at once, as no
    // frame is stepped before the checks.
    Get<ILightSystem>().RegisterLight({place.X, place.Y}, 2);
    EXPECT_FALSE(stump->IsUnderSmoke());
    EXPECT_EQ(stump->Object().Find("Pin")->RequireComponent<Engine::Image>().GetColor().A, 1.f);
}

/// The third level's cogs are counted by an event as each lands in the counter, not by their tasks.
class CogAttentionTest : public AttentionTest {
protected:
    void SetUp() override { PlayLevel(2); }
};

TEST_F(CogAttentionTest, AnEventGoalTakesTheMarkerOfEachTargetItCounts) {
    auto& goals = Get<GoalAttentionManager>();
    StateController& first = Controller("lost_cog");
    StateController& second = Controller("lost_cog_2");
    ASSERT_NE(goals.FindIcon(first), nullptr);
    ASSERT_NE(goals.FindIcon(second), nullptr);

    // The event names its target, so only that cog's marker goes. An event that merely raised the
    // count could not tell which of the three to take.
    Get<SignalBus>().Fire(GoalEventSignal{.String = "cogs", .GoalTarget = &first});
    EXPECT_EQ(goals.FindIcon(first), nullptr);
    EXPECT_NE(goals.FindIcon(second), nullptr) << "a cog still lying there keeps its marker";

    Get<SignalBus>().Fire(GoalEventSignal{.String = "cogs", .GoalTarget = &second});
    // The third event completes the set, after which neither of the remaining cogs keeps a marker.
    Get<SignalBus>().Fire(GoalEventSignal{.String = "cogs", .GoalTarget = &Controller("lost_cog_3")});
    EXPECT_EQ(goals.FindIcon(second), nullptr);
    EXPECT_EQ(goals.FindIcon(Controller("lost_cog_3")), nullptr);
}

TEST_F(AttentionTest, ACancelButtonLetsGoOfItsObjectEvenWhenItsTaskIgnoresCancels) {
    StateController& stump = Controller("stump");
    auto& buttons = Get<CancelButtonManager>();
    // A cancel button belongs to a task, so the stump needs one in the queue before a button is
    // spawned for it.
    ASSERT_TRUE(Get<ITaskManager>().TryPushTask(stump, false, true));
    buttons.Spawn(stump);
    // Asking twice for the same object must not take a second button from the pool, hence the
    // count of one.
    buttons.Spawn(stump);
    EXPECT_EQ(Get<CancelButton::Pool>().GetActiveCount(), 1);
    // Gives the button a frame to take its place over the object before its screen position is
    // used for the click.
    Step();

    const CancelButton* button = buttons.FindButton(stump);
    ASSERT_NE(button, nullptr);
    const Testing::Screenshot shot("cancel_button");
    Engine::InputQueue::Click(Engine::RectTransform::Of(button->Object()).GetScreenRect().Center());
    // The click is queued input, so it takes effect only as frames are stepped. The task then
    // leaves the queue, and the button follows it.
    Step(2);
    EXPECT_EQ(Get<ITaskManager>().GetTaskForTarget(stump), nullptr);
    EXPECT_EQ(buttons.FindButton(stump), nullptr) << "the task left the queue, and its button with it";

    buttons.Spawn(stump);
    // Only the signal is fired here, without changing the state of the game itself, which shows
    // that the manager clears its buttons on the signal alone.
    Get<SignalBus>().Fire(GameStateChangedSignal{GameState::Victory, GameState::Gameplay});
    EXPECT_EQ(buttons.FindButton(stump), nullptr);
    EXPECT_EQ(Get<CancelButton::Pool>().GetActiveCount(), 0);
}

TEST_F(AttentionTest, ARefusalForLackOfResourcesFlashesOnceWhateverFollowsDuringTheFlash) {
    auto& flash = Get<UIErrorSignal>();
    const auto& glow = Get<UIGameCanvas>().GetChildTransform("ErrorSignal")->RequireComponent<Engine::Image>();
    Get<SignalBus>().Fire(TaskCreationFailedNotEnoughResourcesSignal{.Stacks = {{5, EResourceType::Food}}});
    StepSeconds(0.1);
    EXPECT_TRUE(flash.IsFlashing());
    // This refusal comes 0.1 s into the first flash, by a direct call instead of the bus. The
    // handler must drop it without looking at the task, which is null here.
    flash.OnNotEnoughResources(nullptr, {});
    StepSeconds(0.1);
    // At 0.2 s the glow is near its full strength, with a small tolerance because the frames need
    // not land exactly on the peak.
    EXPECT_NEAR(glow.GetColor().A, UIErrorSignal::FlashAlpha, 0.03f);
    const Testing::Screenshot shot("error_flash");
    // Brings the time since the first refusal to 0.1 + 0.1 + 0.25 = 0.45 s, by which the single
    // flash has ended and the glow is fully transparent.
    StepSeconds(0.25);
    EXPECT_FALSE(flash.IsFlashing()) << "the second refusal was dropped, not queued";
    EXPECT_EQ(glow.GetColor().A, 0);
}

}  // namespace
}  // namespace Game
