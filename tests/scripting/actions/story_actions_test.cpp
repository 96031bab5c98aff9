/*
 * Plays story actions in sequence on the first level: comic bubbles, waits, dialogues, fades,
 * state changes and task cancels. Run() puts the given list into one state that works through it
 * in order and reaches "Done" after the last action, so a script still in "Story" is waiting on
 * one of them. Closing a bubble sets a skip flag in the active save storage, which later actions
 * of the run read and a closing bubble clears. Tests observe that flag, the windows, the HUD
 * opacity and the map objects after stepping frames.
 */
#include <gmock/gmock.h>

#include "engine/graph/state_graph.h"
#include "engine/graphics/renderers/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui.h"
#include "interactables/framework/state_controller.h"
#include "level/states/game_manager.h"
#include "map/tasks/task_manager.h"
#include "save/save_manager.h"
#include "save/storage/save_storage.h"
#include "scripting/actions/comics/comics_bubble_wait.h"
#include "scripting/actions/comics/open_comics_bubble_in_position.h"
#include "scripting/actions/comics/open_comics_bubble_on_worker.h"
#include "scripting/actions/comics/open_dialogue.h"
#include "scripting/actions/objects/fade_sprite.h"
#include "scripting/actions/objects/fsm_force_task_cancel.h"
#include "scripting/actions/objects/set_state.h"
#include "scripting/comics/worker_comics_context_signal.h"
#include "scripting/fsm/tutorial_provider.h"
#include "tests/level/authoring/level_test.h"
#include "ui/framework/windows/game_window_manager.h"
#include "ui/framework/windows/window_manager.h"
#include "ui/level/bonus/bonus_panel.h"
#include "ui/level/comics/comics_bubble_window.h"
#include "ui/level/dialogue/dialogue_window.h"
#include "ui/level/hud/game_play_pause_panel.h"
#include "ui/level/panels/service_panel.h"

namespace Game {
namespace {

using Testing::LevelTest;

/// A script on the first level whose only state runs its actions in turn.
class StoryActionsTest : public LevelTest {
protected:
    StoryActionsTest() { PlayLevel(0); }

    /// Keeps the actions in the order given, hands them the services and starts the state on the next frame.
    StateGraph& Run(std::vector<std::unique_ptr<GraphAction>> actions) {
        SceneObject& object = SceneObject::Create("Story", &Object("stump").GetRoot());
        auto& graph = object.AddComponent<StateGraph>();
        graph.Start = "Story";
        GraphState state;
        // In turn means that an action starts only after the one before it has finished, so one
        // that never finishes also holds back all that follow.
        state.Run = GraphRun::InTurn;
        state.Do = std::move(actions);
        state.On.Set(GraphState::FinishedEvent, "Done");
        graph.States.Set("Story", std::move(state));
        graph.States.Set("Done", {});
        // The services go in before the first frame, as the actions use them as soon as the state
        // starts.
        InjectScriptActions(graph, GetContainer());
        Step();
        return graph;
    }

    // A bubble with a known line and an existing place. Tests spoil one of the two to see what
    // happens without it.
    static std::unique_ptr<OpenComicsBubbleInPosition> BubbleAtTheStump() {
        auto bubble = std::make_unique<OpenComicsBubbleInPosition>();
        bubble->LockitId = "comics.intro.1";
        bubble->Position = &Object("stump");
        return bubble;
    }
    static std::unique_ptr<ComicsBubbleWait> Pause() {
        auto wait = std::make_unique<ComicsBubbleWait>();
        wait->Seconds = 0.2f;
        return wait;
    }

    static ComicsBubbleWindow& Window() { return Get<GameWindowManager>().GetWindow<ComicsBubbleWindow>(); }
    static bool IsSkipping() { return Get<ISaveManager>().GetActiveStorage().IsSkipComics(); }
    /// The player closes the bubble, which skips the rest of its run.
    void CloseTheBubble() {
        // A failed assertion leaves only this helper, not the test that called it, so the checks
        // after the call still run.
        ASSERT_TRUE(StepUntil([] { return Window().IsShowing(); }, 2)) << "No bubble";
        // Waits a little longer than TapGuard, so that the click comes after the guard time has
        // run out.
        StepSeconds(ComicsBubbleWindow::TapGuard + 0.1);
        Ui::Click(*Window().Object().Find("Close"));
        Step(3);
    }
};

TEST_F(StoryActionsTest, ClosingOneBubbleSkipsTheRestOfItsRunAndTheNextRunPlays) {
    std::vector<std::unique_ptr<GraphAction>> actions;
    actions.push_back(BubbleAtTheStump());
    actions.push_back(BubbleAtTheStump());
    actions.push_back(Pause());
    actions.push_back(BubbleAtTheStump());
    StateGraph& graph = Run(std::move(actions));
    // The first bubble is closed, which leaves a bubble, a wait and a bubble to skip. The last
    // bubble of the run clears the flag, so the run has to end in one for the next run to play.
    CloseTheBubble();
    ASSERT_TRUE(StepUntil([&] { return graph.GetActiveStateName() == "Done"; }, 2)) << "The run did not skip";
    EXPECT_FALSE(Window().IsShowing());
    EXPECT_FALSE(IsSkipping()) << "The last bubble of the run kept the flag";

    std::vector<std::unique_ptr<GraphAction>> next;
    next.push_back(BubbleAtTheStump());
    Run(std::move(next));
    EXPECT_TRUE(StepUntil([] { return Window().IsShowing(); }, 2)) << "A later run was skipped too";
}

TEST_F(StoryActionsTest, ASkippedRunThatEndsInAWaitKeepsSkippingUntilTheNextLevel) {
    std::vector<std::unique_ptr<GraphAction>> actions;
    actions.push_back(BubbleAtTheStump());
    // With a wait at the end there is no later bubble to clear the flag, so it is still set when
    // the script is done.
    actions.push_back(Pause());
    StateGraph& graph = Run(std::move(actions));
    CloseTheBubble();
    ASSERT_TRUE(StepUntil([&] { return graph.GetActiveStateName() == "Done"; }, 2));
    EXPECT_TRUE(IsSkipping());
}

TEST_F(StoryActionsTest, ABubbleWaitsOutThePauseAndAMissingLineOrPlaceShowsNone) {
    auto unknown = BubbleAtTheStump();
    unknown->LockitId = "comics.no_such_line";
    auto nowhere = BubbleAtTheStump();
    nowhere->Position = nullptr;
    std::vector<std::unique_ptr<GraphAction>> actions;
    actions.push_back(std::move(unknown));
    actions.push_back(std::move(nowhere));
    StateGraph& graph = Run(std::move(actions));
    // Both actions finish without showing anything, so a few frames are enough to get through the
    // pair.
    Step(2);
    EXPECT_EQ(graph.GetActiveStateName(), "Done");
    EXPECT_FALSE(Window().IsShowing());
}

TEST_F(StoryActionsTest, AWorkerBubbleTakesTheSkinOfItsSpeaker) {
    // Workers get their index plus one, here 0 to 1 and 1 to 2, while a cop with index 0 gets skin
    // 0.
    EXPECT_EQ(OpenComicsBubbleOnWorker::GetSkin(EWorkerType::Worker, 0), 1);
    EXPECT_EQ(OpenComicsBubbleOnWorker::GetSkin(EWorkerType::Worker, 1), 2);
    EXPECT_EQ(OpenComicsBubbleOnWorker::GetSkin(EWorkerType::Cop, 0), 0);
    auto bubble = std::make_unique<OpenComicsBubbleOnWorker>();
    bubble->LockitId = "comics.intro.2";
    // Index 2 asks for a third worker, which this level does not have.
    bubble->Index = 2;
    // The list is filled inside a lambda because unique pointers cannot be copied out of a braced
    // list.
    Run([&] {
        std::vector<std::unique_ptr<GraphAction>> actions;
        actions.push_back(std::move(bubble));
        return actions;
    }());
    // Fewer workers than the index: the line comes from their home, at once.
    EXPECT_TRUE(StepUntil([] { return Window().IsShowing(); }, 2));
}

/// The opacity of a HUD piece, as its canvas group sets it.
template <class Piece>
float OpacityOf() {
    // The word template is needed because the type of the object depends on Piece; without it the
    // angle bracket would be read as a comparison. The piece must exist in a loaded scene, as the
    // search result is used unchecked.
    return Engine::Scenes::FindComponent<Piece>()->Object().template RequireComponent<CanvasGroup>().GetAlpha();
}

TEST_F(StoryActionsTest, ABubbleHidesTheLevelNumberButLeavesThePiecesThatTutorialStepsPointAt) {
    std::vector<std::unique_ptr<GraphAction>> actions;
    actions.push_back(BubbleAtTheStump());
    Run(std::move(actions));
    ASSERT_TRUE(StepUntil([] { return Window().IsShowing(); }, 2));
    // The service panel is hidden and also stops taking input, while the bonus and pause panels
    // stay fully visible.
    EXPECT_EQ(OpacityOf<ServicePanel>(), 0);
    EXPECT_FALSE(Engine::Scenes::FindComponent<ServicePanel>()->Object().RequireComponent<CanvasGroup>().Interactable);
    EXPECT_EQ(OpacityOf<BonusPanel>(), 1);
    EXPECT_EQ(OpacityOf<GamePlayPausePanel>(), 1);
    StepSeconds(ComicsBubbleWindow::TapGuard + 0.1);
    Ui::Click(*Window().Object().Find("Next"));
    ASSERT_TRUE(StepUntil([] { return !Window().IsShowing(); }, 2));
    // The panel is back as soon as the window no longer counts as showing, with no further frames
    // allowed for it.
    EXPECT_EQ(OpacityOf<ServicePanel>(), 1);
}

TEST_F(StoryActionsTest, AScriptedDialogueHidesTheHudAndHoldsTheScriptUntilItIsSkipped) {
    auto dialogue = std::make_unique<OpenDialogue>();
    dialogue->DialogueId = "lane_cleared";
    std::vector<std::unique_ptr<GraphAction>> actions;
    actions.push_back(std::move(dialogue));
    StateGraph& graph = Run(std::move(actions));
    auto& windows = Get<WindowManager>();
    ASSERT_TRUE(StepUntil([&] { return windows.IsShowingWindow<DialogueWindow>(); }, 2)) << "No dialogue";
    // The window is open and the script has not moved on, so the action lasts as long as its
    // dialogue.
    EXPECT_EQ(graph.GetActiveStateName(), "Story");
    const auto opacities = [] {
        return std::vector<float>{OpacityOf<BonusPanel>(), OpacityOf<GamePlayPausePanel>(), OpacityOf<ServicePanel>()};
    };
    // Unlike a bubble, a dialogue hides all three HUD pieces, including the two that a bubble
    // leaves visible.
    EXPECT_THAT(opacities(), testing::Each(0.0f));
    StepSeconds(1.1);
    Ui::Click(*windows.GetWindow<DialogueWindow>().Object().Find("Skip"));
    ASSERT_TRUE(StepUntil([&] { return graph.GetActiveStateName() == "Done"; }, 3)) << "The script waits for ever";
    // The opacities are read as soon as the script is done, so the HUD must be restored by then
    // and not some frames later.
    EXPECT_THAT(opacities(), testing::Each(1.0f));
}

/// A script that two binders serve hands its actions their services twice; they never dispose it.
TEST_F(StoryActionsTest, ABubbleListensForItsSpeakerOnceHoweverOftenItIsServedAndNoLongerThanItLives) {
    // Counts the subscriptions of one owner to the speaker signal. It compares addresses and never
    // follows the pointer, because it is also asked after the bubble is destroyed.
    const auto listeners = [](const Owner* owner) {
        const std::vector<SignalBus::Subscription> all = GetContainer().GetSignalBus().GetSubscriptions();
        return std::ranges::count_if(all, [owner](const SignalBus::Subscription& subscription) {
            return subscription.Subscriber == owner && subscription.Signal == TypeOf<WorkerComicsContextSignal>();
        });
    };
    auto bubble = BubbleAtTheStump();
    const Owner* owner = bubble.get();
    // The second call must not add a second subscription, or the bubble would hear each signal
    // twice.
    bubble->SetOption(GetContainer());
    bubble->SetOption(GetContainer());
    EXPECT_EQ(listeners(owner), 1);
    // Destroying the bubble has to end its subscription by itself, as nothing else in the test
    // does so.
    bubble.reset();
    EXPECT_EQ(listeners(owner), 0);
}

TEST_F(StoryActionsTest, AWorkerBubbleWithoutItsSpeakerOrAfterTheWinFinishesWithoutABubble) {
    const auto speakerBubble = [](EWorkerType type) {
        auto bubble = std::make_unique<OpenComicsBubbleOnWorker>();
        bubble->LockitId = "comics.intro.2";
        bubble->WorkerType = type;
        std::vector<std::unique_ptr<GraphAction>> actions;
        actions.push_back(std::move(bubble));
        return actions;
    };
    // No cop is on this level, so the action logs which worker and index it looked for and
    // finishes instead of blocking the script.
    const StateGraph& nobody = Run(speakerBubble(EWorkerType::Cop));
    Step();
    EXPECT_EQ(nobody.GetActiveStateName(), "Done");
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(
                                  testing::HasSubstr("OpenComicsBubbleOnWorker: Worker Cop with index 0 no found!!!")));

    // The win comes after the first case, because the script started next has an ordinary worker
    // as its speaker and must be silenced by the state of the game alone.
    Get<GameManager>().ChangeState(GameState::Victory);
    const StateGraph& late = Run(speakerBubble(EWorkerType::Worker));
    Step();
    EXPECT_EQ(late.GetActiveStateName(), "Done");
    EXPECT_FALSE(Window().IsShowing());
}

TEST_F(StoryActionsTest, SetStateIgnoresANumberOutOfRange) {
    auto& stump = Object("stump").RequireComponent<StateController>();
    const int before = stump.GetCurrentStateIndex();
    auto outOfRange = std::make_unique<SetState>();
    outOfRange->Target = &Object("stump");
    // State numbers start at 0, so the count itself is the first number out of range: with three
    // states, 0 to 2 are valid and 3 is ignored. The action still finishes, so a wrong number does
    // not stall the script.
    outOfRange->TargetState = stump.GetStatesCount();
    std::vector<std::unique_ptr<GraphAction>> actions;
    actions.push_back(std::move(outOfRange));
    StateGraph& graph = Run(std::move(actions));
    Step();
    EXPECT_EQ(graph.GetActiveStateName(), "Done");
    EXPECT_EQ(stump.GetCurrentStateIndex(), before);
}

TEST_F(StoryActionsTest, AFadeWithoutTimeEndsAtOnceAndOneWithTimeEasesThere) {
    SceneObject& sign = SceneObject::Create("Sign", &Object("stump").GetRoot());
    auto& sprite = sign.AddComponent<SpriteRenderer>();
    const auto fadeTo = [&](float opacity, float seconds) {
        auto fade = std::make_unique<FadeSprite>();
        fade->TargetObject = &sign;
        fade->Fade = opacity;
        fade->Time = seconds;
        std::vector<std::unique_ptr<GraphAction>> actions;
        actions.push_back(std::move(fade));
        // Returns a pointer because a lambda with a deduced return type would return the graph by
        // value instead of referring to the one in the scene.
        return &Run(std::move(actions));
    };
    // A time of 0 sets the opacity directly, with no frames in between. The 0.25 it leaves is the
    // starting point of the next fade.
    const StateGraph* instant = fadeTo(0.25f, 0);
    Step();
    EXPECT_EQ(instant->GetActiveStateName(), "Done");
    EXPECT_FLOAT_EQ(sprite.GetColor().A, 0.25f);

    const StateGraph* slow = fadeTo(1, 1);
    // Halfway through, the opacity must lie strictly between 0.25 and 1. The next 0.7 seconds
    // bring the total to 1.2, past the fade's one second, and the target must then be met and not
    // merely approached.
    StepSeconds(0.5);
    EXPECT_EQ(slow->GetActiveStateName(), "Story");
    EXPECT_GT(sprite.GetColor().A, 0.25f);
    EXPECT_LT(sprite.GetColor().A, 1);
    StepSeconds(0.7);
    EXPECT_EQ(slow->GetActiveStateName(), "Done");
    EXPECT_FLOAT_EQ(sprite.GetColor().A, 1);
}

TEST_F(StoryActionsTest, AForcedCancelWithoutATargetHaltsTheScriptAndWithOneCancelsItsTask) {
    auto& stump = Object("stump").RequireComponent<StateController>();
    auto& tasks = Get<TaskManager>();
    // A task has to be queued first, or the cancel further down would have nothing to remove and
    // the check on it would prove nothing.
    ASSERT_TRUE(tasks.TryPushTask(stump, false, false));
    const auto cancel = [](SceneObject* target) {
        auto action = std::make_unique<FSMForceTaskCancel>();
        action->TargetObject = target;
        std::vector<std::unique_ptr<GraphAction>> actions;
        actions.push_back(std::move(action));
        return actions;
    };
    // Without a target the action never finishes and leaves the queued task alone.
    const StateGraph& halted = Run(cancel(nullptr));
    Step(3);
    EXPECT_EQ(halted.GetActiveStateName(), "Story");
    EXPECT_NE(tasks.GetTaskForTarget(stump), nullptr);

    // The first script is still halted in the scene, and the second one runs beside it, cancels
    // the stump's task and finishes.
    const StateGraph& done = Run(cancel(&Object("stump")));
    Step(3);
    EXPECT_EQ(done.GetActiveStateName(), "Done");
    EXPECT_EQ(tasks.GetTaskForTarget(stump), nullptr);
}

}  // namespace
}  // namespace Game
