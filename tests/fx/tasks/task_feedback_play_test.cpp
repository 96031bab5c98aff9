/*
 * Plays the first level and checks the effects that answer the player's taps: the failed mark,
 * arrow and knob trail of a blocked order, the mark of a cancelled task, the outlines and the
 * bonus hammers. Most tests bring an effect up by an order, a tap or a signal, step through its
 * lifetime and then check that its manager or pool counts nothing left. The last one starts many
 * effects together and leaves for the menu in the middle of them.
 */
#include "engine/container/signal_bus.h"
#include "engine/graphics/renderers/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "fx/arrow/fx_arrow_manager.h"
#include "fx/aura/fx_booster_aura_manager.h"
#include "fx/dust/fx_dust_manager.h"
#include "fx/hammer/fx_hammer_manager.h"
#include "fx/markers/fx_task_marker_failed_manager.h"
#include "fx/outline/fx_outline_manager.h"
#include "fx/tasks/cancel_task_signal.h"
#include "fx/tasks/fx_cancel_task_manager.h"
#include "fx/tasks/task_path_blocked_handler.h"
#include "interactables/framework/providers/fx_settings_provider.h"
#include "interactables/framework/providers/hammer_bonus_provider.h"
#include "interactables/framework/providers/outline_provider.h"
#include "level/states/game_manager.h"
#include "map/tasks/i_task_manager.h"
#include "map/tasks/task.h"
#include "map/tasks/task_target.h"
#include "meta/bonuses/bonus_signals.h"
#include "tests/level/play/play_test.h"
#include "tests/support/screenshot.h"
#include "ui/level/comics/comics_signals.h"
#include "workers/worker.h"

namespace Game {
namespace {

using namespace testing;

/// The first level's answers to taps, with the map, the camera and the canvas of the real game.
class TaskFeedbackPlayTest : public Testing::PlayTest {
protected:
    void SetUp() override { Play(0); }

    template <class Provider>
    static Provider& As(const std::string& name) {
        // The name must belong to an object that carries the provider, as the result is
        // dereferenced straight away.
        return *Object(name).GetComponent<Provider>();
    }

    static ITaskTarget& Target(const std::string& name) { return As<ITaskTarget>(name); }
};

TEST_F(TaskFeedbackPlayTest, ATapOnTheStorehouseBehindTheStumpMarksItAndPointsAtTheStumpAlongTheRoad) {
    // No task comes back, because the stump stands in the way; the effects below are the only
    // answer to the tap.
    ASSERT_EQ(Order("storehouse"), nullptr);
    EXPECT_NE(Get<FXTaskMarkerFailedManager>().FindMarker(Target("storehouse")), nullptr);
    EXPECT_EQ(Get<FXArrowManager>().GetArrowCount(), 1);
    EXPECT_GT(Get<TaskPathBlockedHandler>().GetKnobCount(), 3);
    // Lets the effects come up for the picture, and still leaves the second tap inside the time in
    // which a blocker's arrow is not repeated.
    StepSeconds(0.6);
    const Testing::Screenshot shot("fx_tasks_blocked_path");

    ASSERT_EQ(Order("storehouse"), nullptr);
    EXPECT_EQ(Get<FXArrowManager>().GetArrowCount(), 1) << "the same blocker again so soon shows no second arrow";
    // Long enough for the knobs and the failed marks of both taps to run out, not only those of
    // the first.
    StepSeconds(3);
    EXPECT_EQ(Get<FXArrowManager>().GetArrowCount(), 0);
    EXPECT_EQ(Get<TaskPathBlockedHandler>().GetKnobCount(), 0);
    EXPECT_EQ(Get<FXTaskMarkerFailedManager>().GetLiveMarkerCount(), 0);
}

TEST_F(TaskFeedbackPlayTest, ACancelledTaskFlashesItsMarkAtTheWorkerForHalfASecond) {
    const std::shared_ptr<Task> berries = Order("berry_bush");
    ASSERT_NE(berries, nullptr);
    // The mark is shown at a worker, so the task must have one before it is cancelled.
    ASSERT_TRUE(StepUntil([&] { return !berries->GetAssignedWorkers().empty(); }, 5));
    // Taken while the list is known to be filled, as the worker is still needed after the cancel.
    IWorker* worker = berries->GetAssignedWorkers().front();
    StepSeconds(1);
    ASSERT_TRUE(Get<ITaskManager>().TryCancelTask(Target("berry_bush"), false));
    auto& marks = Get<FXCancelTaskManager>();
    EXPECT_TRUE(marks.HasMarker(*worker));
    Step();
    const Testing::Screenshot shot("fx_tasks_cancel");

    StepSeconds(0.5);
    // The worker loses the mark once its half second is up. The live count is checked a quarter
    // second later, because a mark that is fading out still counts there.
    EXPECT_FALSE(marks.HasMarker(*worker));
    StepSeconds(0.25);
    EXPECT_EQ(marks.GetLiveMarkerCount(), 0);
    EXPECT_EQ(Get<FXCancelTask::Pool>().GetOutCount(), 0);

    // Cancelled again while its mark shows: the old mark fades and a fresh one shows for a full half second.
    marks.CreateMarker(worker);
    StepSeconds(0.3);
    marks.CreateMarker(worker);
    // The old mark has let go of the worker but is still fading, so both are counted.
    EXPECT_EQ(marks.GetLiveMarkerCount(), 2);
    StepSeconds(0.3);
    // It is 0.6 seconds since the first mark and 0.3 since the second. A mark that kept the first
    // one's time would be gone by now.
    EXPECT_TRUE(marks.HasMarker(*worker));
    EXPECT_EQ(marks.GetLiveMarkerCount(), 1);
    // Brings the second mark to 0.75 seconds: half a second shown and a quarter to fade.
    StepSeconds(0.45);
    EXPECT_EQ(marks.GetLiveMarkerCount(), 0);
}

TEST_F(TaskFeedbackPlayTest, ObjectsShowTheirOutlinesWhichHideWhileAComicsBubbleIsOpen) {
    auto& outlines = Get<FXOutlineManager>();
    // Outlines are not there from the first frame, so the test waits for this one before it takes
    // a reference to it.
    ASSERT_TRUE(StepUntil([&] { return outlines.FindOutline(As<IOutlineProvider>("berry_bush")) != nullptr; }, 2));
    const FXOutline& bush = *outlines.FindOutline(As<IOutlineProvider>("berry_bush"));
    EXPECT_EQ(bush.GetCurrentType(), FXOutline::EOutlineType::Green);
    StepSeconds(0.5);
    const Testing::Screenshot shot("fx_tasks_outlines");

    Bus().Fire(ComicsOpenSignal{});
    // Checked without a step in between: the outline hides while the signal is being fired, not in
    // a later frame.
    EXPECT_EQ(bush.GetSpriteRenderer().GetColor().A, 0);
    Bus().Fire(ComicsCloseSignal{});
    EXPECT_EQ(bush.GetSpriteRenderer().GetColor().A, 1);
}

TEST_F(TaskFeedbackPlayTest, TheHammerHoversOverWhatItMayStrikeAndSwingsDownAtThePickedObject) {
    // Recorded before the bonus starts, so that an early strike would show up as well.
    const auto& landed = Record<HammerBonusApplied>();
    Bus().Fire(StartBonusSignal{.BonusType = BonusType::MultifunctionalHammer});
    auto& hammers = Get<FXHammerManager>();
    // The strike clears the stump away.
    const IHammerBonusProvider* stump = &As<IHammerBonusProvider>("stump");
    // The address is taken beforehand and only compared after the strike, never followed, as the
    // object may be gone by then.
    ASSERT_TRUE(hammers.HasHammer(*stump));
    StepSeconds(0.4);
    const Testing::Screenshot shot("fx_tasks_hammer");

    Tap("stump");
    StepSeconds(0.3);
    const Testing::Screenshot swing("fx_tasks_hammer_swing");
    // The blow falls between 0.3 and 0.7 seconds after the tap, so the signal belongs to the
    // landing and not to the tap.
    EXPECT_TRUE(landed.empty());
    StepSeconds(0.4);
    ASSERT_EQ(landed.size(), 1);
    EXPECT_EQ(landed[0].Target, stump);
    EXPECT_EQ(hammers.GetHammerCount(), 0) << "the choice ended everywhere";
    EXPECT_EQ(Get<FXHammerManager::HammerPool>().GetActiveCount(), 0);
}

TEST_F(TaskFeedbackPlayTest, AHammerSwingWhoseObjectGoesMidwayLandsNowhereAndGoesBack) {
    const auto& landed = Record<HammerBonusApplied>();
    Bus().Fire(StartBonusSignal{.BonusType = BonusType::MultifunctionalHammer});
    StepSeconds(0.4);
    Tap("stump");
    StepSeconds(0.2);
    // Picking an object has already sent the other hammers away.
    ASSERT_EQ(Get<FXHammerManager>().GetHammerCount(), 1) << "only the struck one swings";
    // At 0.2 seconds the swing is still in the air, as the test above finds nothing landed even at
    // 0.3.
    Object("stump").DestroyNow();
    // More than a whole swing takes, so a blow that was merely late would be noticed.
    StepSeconds(1);
    EXPECT_TRUE(landed.empty());
    EXPECT_EQ(Get<FXHammerManager>().GetHammerCount(), 0);
    EXPECT_EQ(Get<FXHammerManager::HammerPool>().GetActiveCount(), 0);
}

TEST_F(TaskFeedbackPlayTest, LeavingTheLevelWhileEveryMarkIsUnderWayIsClean) {
    const std::shared_ptr<Task> wood = Order("woodpile");
    ASSERT_NE(wood, nullptr);
    ASSERT_TRUE(StepUntil([&] { return !wood->GetAssignedWorkers().empty(); }, 5));
    // Gives the worker time to set off, so the cancel comes in the middle of the work.
    StepSeconds(0.5);
    Get<ITaskManager>().TryCancelTask(Target("woodpile"), false);
    Order("storehouse");
    Bus().Fire(StartBonusSignal{.BonusType = BonusType::MultifunctionalHammer});
    Tap("stump");
    Get<FXDustManager>().Show(Object("woodpile"));
    Get<FXBoosterAuraManager>().Show(As<IFXSettingsProvider>("woodpile"));
    StepSeconds(0.2);
    const Testing::Screenshot shot("fx_tasks_all_at_once");
    // Proves that effects are still under way at the moment of leaving; otherwise the exit would
    // have nothing to clear up.
    EXPECT_GT(Get<FXCancelTaskManager>().GetLiveMarkerCount(), 0);
    EXPECT_GT(Get<TaskPathBlockedHandler>().GetKnobCount(), 0);

    // As the exit window leaves: the game goes to the menu, which loads the menu's scene in place of the level.
    Get<GameManager>().ChangeState(GameState::Menu);
    StepSeconds(3);
    EXPECT_EQ(Get<GameManager>().GetCurrentState(), GameState::Menu);
    // Every effect that was cut off has to end without logging an error, even though its object
    // went with the level.
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

}  // namespace
}  // namespace Game
