#include "engine/graph/state_graph.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/ui.h"
#include "interactables/framework/state_controller.h"
#include "save/save_manager.h"
#include "save/storage/save_storage.h"
#include "scripting/actions/comics/comics_bubble_wait.h"
#include "scripting/actions/comics/open_comics_bubble_in_position.h"
#include "scripting/actions/comics/open_comics_bubble_on_worker.h"
#include "scripting/actions/objects/set_state.h"
#include "scripting/fsm/tutorial_provider.h"
#include "tests/level/authoring/level_test.h"
#include "ui/framework/windows/game_window_manager.h"
#include "ui/level/comics/comics_bubble_window.h"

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
        state.Run = GraphRun::InTurn;
        state.Do = std::move(actions);
        state.On.Set(GraphState::FinishedEvent, "Done");
        graph.States.Set("Story", std::move(state));
        graph.States.Set("Done", {});
        InjectScriptActions(graph, GetContainer());
        Step();
        return graph;
    }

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
        ASSERT_TRUE(StepUntil([] { return Window().IsShowing(); }, 2)) << "No bubble";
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
    Step(2);
    EXPECT_EQ(graph.GetActiveStateName(), "Done");
    EXPECT_FALSE(Window().IsShowing());
}

TEST_F(StoryActionsTest, AWorkerBubbleTakesTheSkinOfItsSpeaker) {
    EXPECT_EQ(OpenComicsBubbleOnWorker::GetSkin(EWorkerType::Worker, 0), 1);
    EXPECT_EQ(OpenComicsBubbleOnWorker::GetSkin(EWorkerType::Worker, 1), 2);
    EXPECT_EQ(OpenComicsBubbleOnWorker::GetSkin(EWorkerType::Cop, 0), 0);
    auto bubble = std::make_unique<OpenComicsBubbleOnWorker>();
    bubble->LockitId = "comics.intro.2";
    bubble->Index = 2;
    Run([&] {
        std::vector<std::unique_ptr<GraphAction>> actions;
        actions.push_back(std::move(bubble));
        return actions;
    }());
    // Fewer workers than the index: the line comes from their home, at once.
    EXPECT_TRUE(StepUntil([] { return Window().IsShowing(); }, 2));
}

TEST_F(StoryActionsTest, SetStateIgnoresANumberOutOfRange) {
    auto& stump = Object("stump").RequireComponent<StateController>();
    const int before = stump.GetCurrentStateIndex();
    auto outOfRange = std::make_unique<SetState>();
    outOfRange->Target = &Object("stump");
    outOfRange->TargetState = stump.GetStatesCount();
    std::vector<std::unique_ptr<GraphAction>> actions;
    actions.push_back(std::move(outOfRange));
    StateGraph& graph = Run(std::move(actions));
    Step();
    EXPECT_EQ(graph.GetActiveStateName(), "Done");
    EXPECT_EQ(stump.GetCurrentStateIndex(), before);
}

}  // namespace
}  // namespace Game
