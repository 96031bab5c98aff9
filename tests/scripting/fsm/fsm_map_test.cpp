/*
 * Builds a level scene with two scripts and checks when each is handed the container, started and
 * disposed of. The object named Script carries FSMMap and FSMInstaller, the one named Other only
 * FSMAdditionalInstaller, so the same signals should affect them differently. The tests drive both
 * by firing game state changes on the bus, and read the outcome from the graphs' active states and
 * from counters shared with the actions.
 */
#include "scripting/fsm/fsm_map.h"

#include "engine/container/di_container.h"
#include "engine/container/scope.h"
#include "engine/container/signal_bus.h"
#include "engine/graph/state_graph.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scenes.h"
#include "level/states/game_state_signals.h"
#include "scripting/fsm/fsm_installer.h"
#include "scripting/fsm/tutorial_provider.h"
#include "tests/app/game_test.h"

namespace Game {

namespace {

using Testing::GameTest;

/// How often an action was handed the services and gave them back; it outlives the action.
struct Counts {
    int Options = 0;
    int Disposals = 0;
};

class CountingAction final : public GraphAction, public ITutorialProvider {
public:
    // Shares the counter with the fixture, so a test can still read it when the graph has
    // destroyed its action.
    explicit CountingAction(std::shared_ptr<Counts> counts) : _counts(std::move(counts)) {}

    void SetOption(DiContainer& /*container*/) override { ++_counts->Options; }
    void Dispose() override { ++_counts->Disposals; }

private:
    std::shared_ptr<Counts> _counts;
};

/// A graph that waits for play to begin.
StateGraph& AddScript(SceneObject& object, std::shared_ptr<Counts> counts) {
    auto& graph = object.AddComponent<StateGraph>();
    graph.Start = "Waiting";
    GraphState waiting;
    // Playing is reached only through this event, so the active state's name tells whether the
    // script was started.
    waiting.On.Set(FSMMap::GameStartedEvent, "Playing");
    waiting.Do.push_back(std::make_unique<CountingAction>(std::move(counts)));
    graph.States.Set("Waiting", std::move(waiting));
    graph.States.Set("Playing", {});
    return graph;
}

class FSMMapTest : public GameTest {
protected:
    FSMMapTest() {
        LoadProject();
        SettleInTheMenu();
        // The root is created dormant and returned only when its scope, installers and both
        // scripts are in place. The callback also fills in Script and Other, which are null until
        // then.
        Scenes::Load("level", [this](SceneObject* parent) -> SceneObject& {
            SceneObject& root = SceneObject::CreateDormant("GameSceneContext", parent);
            root.AddComponent<Scope>();
            ComponentKind::Find("AlignManagerInstaller")->AddTo(root);
            SceneObject& script = SceneObject::Create("Script", &root);
            Script = &AddScript(script, ScriptCounts);
            script.AddComponent<FSMMap>();
            script.AddComponent<FSMInstaller>();
            SceneObject& other = SceneObject::Create("Other", &root);
            Other = &AddScript(other, OtherCounts);
            other.AddComponent<FSMAdditionalInstaller>();
            return root;
        });
        Step();
    }

    static void Change(GameState from, GameState to) {
        Bus().Fire(GameStateChangedSignal{.NewGameState = to, .OldGameState = from});
    }

    // Member initialisers run before the constructor's body, so both counters exist by the time
    // the scene callback hands them to the actions.
    std::shared_ptr<Counts> ScriptCounts = std::make_shared<Counts>();
    std::shared_ptr<Counts> OtherCounts = std::make_shared<Counts>();
    StateGraph* Script = nullptr;
    StateGraph* Other = nullptr;
};

TEST_F(FSMMapTest, TheLevelsScriptGetsItsServicesAtOnceAndAnotherOneOnceTheLevelHasLoaded) {
    EXPECT_EQ(ScriptCounts->Options, 1);
    EXPECT_EQ(OtherCounts->Options, 0);

    // The level finishes loading twice here, with a return to loading in between. Other must get
    // its services on the first occasion and not again on the second, so its count goes from 0 to
    // 1 and stays there.
    Change(GameState::LevelLoading, GameState::BoosterApplying);
    Change(GameState::BoosterApplying, GameState::LevelLoading);
    Change(GameState::LevelLoading, GameState::BoosterApplying);
    EXPECT_EQ(OtherCounts->Options, 1);
    EXPECT_EQ(ScriptCounts->Options, 1);
}

TEST_F(FSMMapTest, EveryEntryIntoPlayStartsTheScriptAndLeavingTheLevelTakesItsServicesBack) {
    Change(GameState::BoosterApplying, GameState::PreGameplay);
    EXPECT_EQ(Script->GetActiveStateName(), "Playing");
    EXPECT_EQ(Other->GetActiveStateName(), "Waiting");

    // Script is not touched after this; the step lets the destruction take effect, and only the
    // shared counters are read.
    Script->Object().Destroy();
    Step();
    EXPECT_EQ(ScriptCounts->Disposals, 1);
    EXPECT_EQ(OtherCounts->Disposals, 0);
}

}  // namespace

}  // namespace Game
