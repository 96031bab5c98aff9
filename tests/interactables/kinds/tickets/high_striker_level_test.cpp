/*
 * Plays a strength tester in a real level: a worker brings a ticket, a swing starts over the
 * tester, and the moment of the next tap decides how often the pay is multiplied. The fixture
 * places the tester and stocks one ticket; the tests then cover the timing, the bot's tap in place
 * of the player's, and a worker called away. The first tap on the tester sends the worker and the
 * second stops the swing, so the tests wait for MultiplyStartSignal in between.
 */
#include "devtools/bot/bot_actions.h"
#include "devtools/bot/selection/standard_bot_object_action_performer.h"
#include "devtools/bot/selection/standard_bot_object_selector.h"
#include "engine/animation/figure_player.h"
#include "engine/assets/templates/template.h"
#include "engine/audio/audio_clip.h"
#include "engine/scene/scene_object.h"
#include "fx/sound/playable_audio.h"
#include "interactables/framework/state_controller.h"
#include "interactables/kinds/tickets/restoreable_ticket_state.h"
#include "level/feedback/tap_bar_signals.h"
#include "map/resources/i_resource_manager.h"
#include "map/tasks/i_task_manager.h"
#include "map/tasks/task.h"
#include "tests/level/authoring/level_test.h"
#include "workers/i_worker_view.h"
#include "workers/worker_facade.h"

namespace Game {
namespace {

/// The first level with a strength tester below the lane, and a ticket in the stock for it.
class HighStrikerLevelTest : public Testing::LevelTest {
protected:
    void SetUp() override {
        PlayLevel(0);
        // Made a child of the level, at a spot that the level's own objects leave to it, and given
        // two steps to start up before it is used.
        _striker = &Get<DiContainer>().Instantiate(Asset<Template>("objects/tickets/high_striker"),
                                                   {.Parent = &Level(), .Position = Vector3{-3.4f, -1.9f, 0}});
        Step(2);
        Get<IResourceManager>().Push({{1, EResourceType::Ticket}});
    }

    RestoreableTicketState& Striker() const {
        // Inactive objects are searched as well, so the state is found even while its object is
        // switched off.
        return *_striker->GetComponentInChildren<RestoreableTicketState>(Inactive::Include);
    }
    StateController& Controller() const { return _striker->RequireComponent<StateController>(); }
    static int Stock(EResourceType type) { return Get<IResourceManager>().GetResourceCount(type); }

    static bool IsSounding(const Asset<AudioClip>& clip) {
        // Looks only at the players now taken from the pool, and asks for IsPlaying too, since one
        // that is out need not be sounding.
        for (const PlayableAudio* player : Get<PlayableAudioPool>().GetOut()) {
            if (player->IsPlaying() && player->GetAudioClip() == clip) {
                return true;
            }
        }
        return false;
    }

    /// Sends a worker with the ticket, and taps him `delay` seconds after the swing over the tester has started.
    void ServeWithTapAfter(float delay) {
        // Recorded before the tap, so that the start of the swing cannot be missed.
        const auto& started = Record<MultiplyStartSignal>();
        Tap(*_striker);
        // A failed assertion leaves only this helper, not the test that called it, so the caller
        // goes on to its own checks.
        ASSERT_NE(Get<ITaskManager>().GetTaskForTarget(Controller()), nullptr) << "the tap sent nobody";
        ASSERT_TRUE(StepUntil([&] { return !started.empty(); }, 30)) << "the worker never waited for the tap";
        // While the worker waits, the tester shows its empty look and no longer the ready one.
        EXPECT_TRUE(Striker().EmptyState->Object().IsActiveSelf());
        EXPECT_FALSE(Striker().ReadyState->Object().IsActiveSelf());
        if (delay > 0) {
            StepSeconds(delay);
        }
        Tap(*_striker);
    }

    SceneObject* _striker = nullptr;
};

TEST_F(HighStrikerLevelTest, ATapAtTheTopOfTheSwingPaysOnceAndOneAtItsMiddleThreeTimes) {
    struct Case {
        float delay;
        int multiplier;
        const char* sound;
    };
    // The swing starts at its end: a tap at once is off the middle; a quarter second later it passes the middle.
    for (const Case& each :
         {Case{0, 1, "objects/tickets/striker_plain"}, Case{0.25f, 3, "objects/tickets/striker_great"}}) {
        // Read afresh in each round, because the stock keeps the pay of the round before. The
        // basic pay is 2, so the cases add 2 times 1, which is 2, and 2 times 3, which is 6.
        const int food = Stock(EResourceType::Food);
        ServeWithTapAfter(each.delay);
        EXPECT_TRUE(StepUntil([&] { return IsSounding(Asset<AudioClip>(each.sound)); }, 0.5)) << each.sound;
        ASSERT_TRUE(StepUntil([&] { return Stock(EResourceType::Food) != food; }, 10)) << each.multiplier;
        EXPECT_EQ(Striker().Multiplier, each.multiplier);
        EXPECT_EQ(Stock(EResourceType::Food), food + 2 * each.multiplier);
        EXPECT_EQ(Stock(EResourceType::Ticket), 0) << "the ticket was not spent";
        ASSERT_TRUE(StepUntil([&] { return Striker().IsRestore(); }, 5));
        // Long enough for the worker to get home. The pay was booked at the tester, so his return
        // must add nothing.
        StepSeconds(8);
        EXPECT_EQ(Stock(EResourceType::Food), food + 2 * each.multiplier) << "the worker carried a second pay home";
        // The tester has to recover before it can serve again, and the next round needs a new
        // ticket as the last one was spent.
        ASSERT_TRUE(StepUntil([&] { return Striker().IsReady(); }, 5));
        Get<IResourceManager>().Push({{1, EResourceType::Ticket}});
    }
}

TEST_F(HighStrikerLevelTest, TheBotTapsAWorkerWhoWaitsForTheTapEvenWithNoTargetLeftToIt) {
    const auto& started = Record<MultiplyStartSignal>();
    Tap(*_striker);
    ASSERT_TRUE(StepUntil([&] { return !started.empty(); }, 30));
    DiContainer* level = BotActions::FindLevelContainer();
    ASSERT_NE(level, nullptr);
    const int food = Stock(EResourceType::Food);

    // The list of targets passed in is empty, so the bot can find the tester only by noticing the
    // worker who waits there.
    IInteractableTarget* chosen = Get<StandardBotObjectSelector>().Select(*level, {});
    ASSERT_EQ(chosen, &Controller());
    Get<StandardBotObjectActionPerformer>().PerformAction(*level, *chosen);

    EXPECT_TRUE(StepUntil([&] { return Stock(EResourceType::Food) > food; }, 5)) << "the worker still waits";
}

TEST_F(HighStrikerLevelTest, AWorkerTakenAwayBeforeTheTapGivesTheTesterBack) {
    const auto& started = Record<MultiplyStartSignal>();
    const auto& stopped = Record<MultiplyStopSignal>();
    Tap(*_striker);
    ASSERT_TRUE(StepUntil([&] { return !started.empty(); }, 30));
    // The worker is fetched through the task, so this has to come before the task is cancelled.
    const auto& worker =
        dynamic_cast<WorkerFacade&>(*Get<ITaskManager>().GetTaskForTarget(Controller())->GetAssignedWorkers().front());

    // Cancelling during the swing must undo everything the visit began: the swing, the worker's
    // pose, the tester's look and the task itself.
    Get<ITaskManager>().TryCancelTask(Controller(), true);
    Step(2);

    EXPECT_EQ(stopped.size(), 1) << "the swing over the tester went on";
    EXPECT_EQ(worker.GetWorkerView().GetDirection(), eDirection::Bottom) << "the worker kept facing the tester";
    EXPECT_TRUE(Striker().IsReady());
    EXPECT_TRUE(Striker().ReadyState->Object().IsActiveSelf());
    EXPECT_EQ(Get<ITaskManager>().GetTaskForTarget(Controller()), nullptr);
}

}  // namespace
}  // namespace Game
