/*
 * Runs single script actions on the first level and judges them by the state their script ends up
 * in. Run() wraps an action in a small graph: "Acting" holds it, "Done" follows when it finishes,
 * and each extra event leads to a state of the same name. A test therefore reads
 * GetActiveStateName() to learn whether an action finished, is still waiting or sent an event. The
 * tutorial tests also watch the shared TutorialWindow, and the last test checks how lesson text is
 * split into pages.
 */
#include <gmock/gmock.h>

#include "engine/graph/state_graph.h"
#include "engine/input/input_queue.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "level/states/game_pause_manager.h"
#include "map/tasks/task_signals.h"
#include "meta/bonuses/bonus.h"
#include "meta/bonuses/bonus_manager.h"
#include "save/save_manager.h"
#include "save/save_signals.h"
#include "save/storage/save_storage.h"
#include "scripting/actions/input/bonus_count_change.h"
#include "scripting/actions/input/game_input_toggle.h"
#include "scripting/actions/input/set_tutorial_visible.h"
#include "scripting/actions/tutorial/tutorial_drag_and_drop_fsm_provider.h"
#include "scripting/actions/tutorial/tutorial_fsm_provider.h"
#include "scripting/actions/tutorial/tutorial_goal_fsm_provider.h"
#include "scripting/actions/tutorial/tutorial_two_object_fsm_provider.h"
#include "scripting/actions/wait/check_tutorial_visible.h"
#include "scripting/actions/wait/check_worker_count.h"
#include "scripting/actions/wait/wait_with_pause.h"
#include "scripting/fsm/tutorial_provider.h"
#include "tests/level/authoring/level_test.h"
#include "ui/framework/windows/game_window_manager.h"
#include "ui/level/bonus/bonus_panel.h"
#include "ui/level/bonus/bonus_panel_item.h"
#include "ui/level/bonus/bonus_panel_signals.h"
#include "ui/level/tutorial/text_content.h"
#include "ui/level/tutorial/tutorial_window.h"

namespace Game {
namespace {

using namespace testing;
using Testing::LevelTest;

/// Script actions on the first level, each in a script of its own that starts at once.
class ScriptActionsTest : public LevelTest {
protected:
    ScriptActionsTest() { PlayLevel(0); }

    /// A script of one state that runs the action and goes to "Done" when it finishes, or on its events.
    template <class Action>
    StateGraph& Run(std::unique_ptr<Action> action, const std::vector<std::string>& events = {}) {
        SceneObject& object = SceneObject::Create("TestScript", &Level());
        auto& graph = object.AddComponent<StateGraph>();
        graph.Start = "Acting";
        GraphState acting;
        // An action that finishes moves the graph to "Done"; one that never finishes leaves it in
        // "Acting", which is how the tests recognise a wait.
        acting.On.Set(GraphState::FinishedEvent, "Done");
        for (const std::string& event : events) {
            // The event's name serves as the name of its target state too, so the active state
            // shows which event was sent.
            acting.On.Set(event, event);
            graph.States.Set(event, {});
        }
        acting.Do.push_back(std::move(action));
        graph.States.Set("Acting", std::move(acting));
        graph.States.Set("Done", {});
        // The action must have its services before the first step, since that is when the state
        // begins to run it.
        InjectScriptActions(graph, GetContainer());
        // Two frames are enough for an action that ends at once to have moved the graph on by the
        // time Run() returns, so callers can check the state straight away.
        Step(2);
        return graph;
    }

    static ISaveStorage& Storage() { return Get<ISaveManager>().GetActiveStorage(); }
};

TEST_F(ScriptActionsTest, ATutorialIsSeenOnlyOnceItsIdIsMarked) {
    struct Case {
        const char* Marked;  ///< The id marked as seen first, if any.
        const char* Checked;
        const char* Expected;
    };
    // The order matters, because a mark stays in the save for the rest of the test: "level_9" has
    // to be checked unmarked before the second case marks it. An empty id is never reported as
    // unseen, so its script stays in "Acting".
    const Case cases[] = {
        {nullptr, "level_9", "Done"},
        {"level_9", "level_9", "Acting"},
        {nullptr, "", "Acting"},
    };
    for (const Case& test : cases) {
        if (test.Marked) {
            auto mark = std::make_unique<SetTutorialVisible>();
            mark->TutorialId = std::string(test.Marked);
            EXPECT_EQ(Run(std::move(mark)).GetActiveStateName(), "Done");
        }
        auto check = std::make_unique<CheckTutorialVisible>();
        check->TutorialId = std::string(test.Checked);
        EXPECT_EQ(Run(std::move(check)).GetActiveStateName(), test.Expected) << test.Checked;
    }
    // Marking without an id does nothing, and waits.
    EXPECT_EQ(Run(std::make_unique<SetTutorialVisible>()).GetActiveStateName(), "Acting");
}

TEST_F(ScriptActionsTest, ChecksSendTheirEventAndTopUpsGiveOnlyTheDifference) {
    // The level has enough workers for 1 but not for 2, so the two counts fall on either side of
    // the check.
    for (const auto& [count, event] : {std::pair{1, "ENOUGH"}, std::pair{2, "HIRE"}}) {
        auto check = std::make_unique<CheckWorkerCount>();
        check->WorkersCount = count;
        check->SendTrueEvent = "ENOUGH";
        check->SendFalseEvent = "HIRE";
        EXPECT_EQ(Run(std::move(check), {"ENOUGH", "HIRE"}).GetActiveStateName(), event) << count;
    }

    BonusManager& bonuses = Get<BonusManager>();
    bonuses.SetBonusCount(BonusType::Acceleration, 1);
    // From 1, asking for 3 adds two; asking for 2 then adds nothing and takes nothing away, so the
    // count stays at 3. Adding the full amounts would have given 1 + 3 + 2 = 6.
    for (const int wanted : {3, 2}) {
        auto topUp = std::make_unique<BonusCountChange>();
        topUp->BonusType = BonusType::Acceleration;
        topUp->Count = wanted;
        Run(std::move(topUp));
    }
    EXPECT_EQ(bonuses.GetBonusCount(BonusType::Acceleration), 3);
}

TEST_F(ScriptActionsTest, AWaitWithPauseStandsStillWhileTheGameIsPaused) {
    auto wait = std::make_unique<WaitWithPause>();
    wait->Seconds = 2.0f;
    StateGraph& graph = Run(std::move(wait));
    Get<GamePauseManager>().SetGamePaused(true);
    // Five seconds would more than cover the two-second wait if paused time counted.
    StepSeconds(5);
    EXPECT_EQ(graph.GetActiveStateName(), "Acting");
    Get<GamePauseManager>().SetGamePaused(false);
    StepSeconds(2.2f);
    EXPECT_EQ(graph.GetActiveStateName(), "Done");
}

TEST_F(ScriptActionsTest, HeldTapsComeBackWithOneRelease) {
    const auto& created = Record<TaskCreatedSignal>();
    // Input is held twice on purpose: the single release below must undo both, so the hold works
    // as a switch and not as a counter.
    for (const bool blocked : {true, true}) {
        auto hold = std::make_unique<GameInputToggle>();
        hold->InputBlocked = blocked;
        Run(std::move(hold));
    }
    Tap("berry_bush");
    EXPECT_THAT(created, IsEmpty());

    // A toggle left at its defaults releases the input. The tap made during the hold is not
    // replayed, so exactly one task appears after the second tap.
    Run(std::make_unique<GameInputToggle>());
    Tap("berry_bush");
    EXPECT_THAT(created, SizeIs(1));
}

TEST_F(ScriptActionsTest, ALessonOnQueuingEndsOnceBothObjectsHaveATask) {
    // The step of a later level: two objects at once, each with a hand, and only they take taps.
    auto step = std::make_unique<TutorialTwoObjectFSMProvider>();
    step->FSMMessage = std::string("tutorial.level1.wood");
    step->FirstTargetObject = &Object("woodpile");
    step->SecondTargetObject = &Object("berry_bush");
    StateGraph& graph = Run(std::move(step));
    TutorialWindow& window = Get<GameWindowManager>().GetWindow<TutorialWindow>();
    ASSERT_TRUE(window.IsShowing());
    EXPECT_EQ(window.State(), TutorialWindow::EState::TwoObjectTargetClick);
    EXPECT_EQ(window.CurrentSecondGo(), &Object("berry_bush"));

    // One task is not enough to end the step. The second tap closes the window at once, but the
    // script needs further frames to notice and move on.
    Tap("woodpile");
    EXPECT_TRUE(window.IsShowing());
    Tap("berry_bush");
    EXPECT_FALSE(window.IsShowing());
    Step(2);
    EXPECT_EQ(graph.GetActiveStateName(), "Done");
}

TEST_F(ScriptActionsTest, ABonusLessonWithoutItsBonusEndsAtOnceAndSaysWhy) {
    // No bonus is first offered on the first level, so a lesson on one has nothing to show.
    auto step = std::make_unique<TutorialFSMProvider>();
    step->FSMMessage = std::string("tutorial.level1.wood");
    step->Enum = TutorialWindow::EState::Bonus;
    step->IsNeedMessage = false;
    StateGraph& graph = Run(std::move(step));
    Step(3);
    EXPECT_EQ(graph.GetActiveStateName(), "Done");
    EXPECT_FALSE(Get<GameWindowManager>().GetWindow<TutorialWindow>().IsShowing());
    // Taking the errors here also checks that the message names the lesson that could not start.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("TutorialWindow: Попытка запустить тутор [tutorial.level1.wood]")));
}

// Three scripts fail to show a lesson for three reasons: no target set, a target that is not on
// the map, and no worker to drag. None of them may finish, since going on would skip a lesson that
// the player never saw.
TEST_F(ScriptActionsTest, AStepWithoutItsTargetShowsNothingAndHoldsTheScript) {
    SceneObject& plain = SceneObject::Create("NotOnTheMap", &Level());
    auto untargeted = std::make_unique<TutorialFSMProvider>();
    untargeted->FSMMessage = std::string("tutorial.level1.wood");
    untargeted->Enum = TutorialWindow::EState::TargetClick;
    auto offTheMap = std::make_unique<TutorialGoalFSMProvider>();
    offTheMap->FSMMessage = std::string("tutorial.level1.goal");
    offTheMap->Enum = TutorialWindow::EState::Goal;
    offTheMap->TargetObject = &plain;
    // The first level has no worker to drag.
    auto noWorker = std::make_unique<TutorialDragAndDropFSMProvider>();
    noWorker->FSMMessage = std::string("tutorial.level1.wood");
    noWorker->DropTargetObject = &Object("woodpile");

    // The three scripts run side by side. Braced elements are evaluated from left to right, and
    // Run() steps the level each time, so the earlier ones have had more frames by the time of the
    // check.
    std::vector<StateGraph*> graphs{&Run(std::move(untargeted)), &Run(std::move(offTheMap)), &Run(std::move(noWorker))};
    StepSeconds(1);
    EXPECT_FALSE(Get<GameWindowManager>().GetWindow<TutorialWindow>().IsShowing());
    for (const StateGraph* graph : graphs) {
        EXPECT_EQ(graph->GetActiveStateName(), "Acting");
    }
}

TEST_F(ScriptActionsTest, ABonusLessonHoldsTheOtherSlotsUntilItsBonusIsStarted) {
    // Every bonus is offered on this level: the lesson teaches the first, and holds the other slot back.
    BonusManager& bonuses = Get<BonusManager>();
    for (const auto& balance : bonuses.GetBalanceSettings()) {
        balance->UnlockLevel = 0;
    }
    // The unlock levels were changed directly in the balance, so the reload signal is sent
    // afterwards to have the new values taken up before the slots are switched on.
    Bus().Fire(SaveReloadSignal{});
    for (BonusPanelItem* item : Get<BonusPanel>().Items()) {
        Bus().Fire(ToggleBonusSlotSignal{item->Bonus()->Settings().Type, true});
    }
    Step();
    ASSERT_THAT(Get<BonusPanel>().Items(), SizeIs(2));
    const BonusType taught = bonuses.GetBonuses().front()->Settings().Type;
    BonusPanelItem& slot = *Get<BonusPanel>().GetItem(taught);
    // Takes whichever of the two slots is not the taught one. The size check above has to hold
    // first, or index 1 might not exist.
    BonusPanelItem& other = *Get<BonusPanel>().Items()[&slot == Get<BonusPanel>().Items()[0] ? 1 : 0];
    // Starting from none makes the lesson's gift visible as the whole count.
    bonuses.SetBonusCount(taught, 0);
    TutorialWindow& window = Get<GameWindowManager>().GetWindow<TutorialWindow>();
    // Builds a new step for each lesson, because Run() takes ownership of the action it is given.
    const auto lesson = [] {
        auto step = std::make_unique<TutorialFSMProvider>();
        step->FSMMessage = std::string("tutorial.level1.wood");
        step->Enum = TutorialWindow::EState::Bonus;
        step->IsNeedMessage = false;
        return step;
    };

    // A lesson closed some other way leaves the other slot held.
    StateGraph& closed = Run(lesson());
    StepSeconds(0.5f);
    EXPECT_EQ(bonuses.GetBonusCount(taught), TutorialWindow::TaughtBonusGift);
    EXPECT_FALSE(other.Interactable());
    Get<GameWindowManager>().Hide(window);
    Step(2);
    EXPECT_EQ(closed.GetActiveStateName(), "Done");
    EXPECT_FALSE(other.Interactable());

    // Starting the taught bonus ends the lesson and gives the slots back; a player who has some gets none.
    StateGraph& started = Run(lesson());
    StepSeconds(0.8f);
    // The count still equals one gift, not two, because the player kept the first lesson's gift
    // and none of it was used.
    EXPECT_EQ(bonuses.GetBonusCount(taught), TutorialWindow::TaughtBonusGift);
    const Vector2 centre = RectTransform::Of(slot.Object()).GetScreenRect().Center();
    // The mouse is moved and a frame passes before the click, so the pointer already rests on the
    // slot when the click arrives.
    InputQueue::MoveMouse(centre);
    Step();
    InputQueue::Click(centre);
    Step(3);
    EXPECT_FALSE(window.IsShowing());
    EXPECT_EQ(started.GetActiveStateName(), "Done");
    EXPECT_TRUE(other.Interactable());
}

TEST(TextContentTest, PagesSplitOnEveryMark) {
    // A percent sign alone splits the text, and an n directly after it is swallowed as part of the
    // mark: "100% sure" gives "100" and " sure". There is always one page more than there are
    // marks, so an empty text is one empty page and "%n" is two.
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"one%ntwo%nthree", {"one", "two", "three"}},
        {"100% sure", {"100", " sure"}},
        {"", {""}},
        {"%n", {"", ""}},
    };
    for (const auto& [text, pages] : cases) {
        EXPECT_EQ(TextContent::SplitPages(text), pages) << text;
    }
}

}  // namespace
}  // namespace Game
