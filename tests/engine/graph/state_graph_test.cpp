/*
 * Checks how a state graph enters, updates and leaves its states, and which graphs the bake
 * refuses. Each test writes a graph as YAML, bakes it into a template, creates an object from that
 * and advances the scene in steps. Probe actions inside the graph append what happens to them to
 * the shared list "heard", so the expectations fix the exact order of calls. The list outlives a
 * test and is cleared when a graph is run, and again between the phases of some tests.
 */
#include "engine/graph/state_graph.h"

#include <algorithm>

#include "engine/assets/templates/template.h"
#include "engine/data/fields.h"
#include "engine/graph/graph_param.h"
#include "engine/graph/standard_actions.h"
#include "engine/scene/scenes.h"
#include "tests/tools/bake/baking_test.h"

namespace Testing {

using namespace Engine;

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

std::vector<std::string> heard;

/// Says what the graph asks of it, finishes after `Frames` updates (-1: never, 0: on entering) and then sends `Event`.
class Probe final : public GraphAction {
public:
    std::string Name;
    int Frames = 0;
    std::string Event;
    GraphParam<SceneObject*> Target;
    GraphParam<int> Count;

    void Describe(Fields& fields) override {
        fields("Name", Name);
        fields("Frames", Frames);
        fields("Event", Event);
        fields("Target", Target);
        fields("Count", Count);
    }
    // Puts Frames at -1, which the count of updates cannot reach. A probe whose YAML gives no
    // Frames therefore never finishes, although the member itself starts at 0.
    void Reset() override { Frames = -1; }
    void OnEnter() override {
        heard.push_back(Name + " in");
        // Counting starts afresh on each entry, so a state entered again takes its full number of
        // updates.
        _updates = 0;
        if (Frames == 0) {
            Done();
        }
    }
    void OnUpdate() override {
        heard.push_back(Name + " update");
        if (++_updates == Frames) {
            Done();
        }
    }
    void OnExit() override { heard.push_back(Name + " out"); }

private:
    // Notes everything before it calls Finish and SendEvent, because either may leave the state at
    // once. The "then" line therefore comes before the "out" lines.
    void Done() {
        if (SceneObject* target = Target.Get(Variables())) {
            heard.push_back(Name + " sees " + target->GetName());
        }
        // Reads and writes through the same parameter, so probes bound to one variable add up
        // their counts.
        Count.Set(Variables(), Count.Get(Variables()) + 1);
        if (GraphAction* next = Next()) {
            // The next action need not be a Probe; for another kind, such as Wait, the cast gives
            // null and the line says "another".
            const auto* probe = dynamic_cast<Probe*>(next);
            heard.push_back(Name + " then " + (probe ? probe->Name : "another"));
        }
        Finish();
        if (!Event.empty()) {
            SendEvent(Event);
        }
    }

    int _updates = 0;
};

const GraphActionType<Probe> probeType;

class StateGraphTest : public BakingTest {
protected:
    // Puts the given text beneath the StateGraph key, so its lines must be indented. The children
    // Bush and Tree are there for parameters that name an object. Bake returns an empty text on
    // success, and the actions are first entered by a later Step, not here.
    StateGraph& Run(std::string_view graph) {
        heard.clear();
        Write("templates/script.yaml", "children: {Bush: {}, Tree: {}}\nStateGraph:\n" + std::string(graph));
        EXPECT_EQ(Bake(), "");
        return Instantiate(Asset<Template>("script")).RequireComponent<StateGraph>();
    }
};

TEST_F(StateGraphTest, StatesRunTogetherOrInTurnAndMoveOnWhenTheyFinish) {
    StateGraph& graph = Run(R"(
  Start: Gather
  States:
    Gather:
      Do: [{Probe: {Name: a, Frames: 2}}, {Probe: {Name: b, Frames: 1}}]
      On: {FINISHED: Carry}
    Carry:
      Run: InTurn
      Do: [{Probe: {Name: c, Frames: 0}}, {Probe: {Name: d, Frames: 1}}, Probe]
)");
    Step();
    // b finishes in this step, but the state waits for a as well, so b is not told to leave yet.
    EXPECT_THAT(heard, ElementsAre("a in", "b in", "a update", "b update"));
    heard.clear();
    Step();
    EXPECT_EQ(graph.GetActiveStateName(), "Carry");
    // When a finishes, both leave and Carry is entered within the same step. c finishes on
    // entering, so d also starts at once, while c hears no "out" merely for passing the turn on.
    EXPECT_THAT(heard, ElementsAre("a update", "a then b", "a out", "b out", "c in", "c then d", "d in"));
    heard.clear();
    Step(3);
    // The last probe has no name, hence the blanks. It is entered in the first of the three steps
    // and updated only in the other two.
    EXPECT_THAT(heard, ElementsAre("d update", "d then ", " in", " update", " update"));
}

TEST_F(StateGraphTest, AnEventTakesItsTransitionAtOnceAndOtherEventsAreDropped) {
    StateGraph& graph = Run(R"(
  Start: Waiting
  States:
    Waiting: {On: {ON_GAME_STARTED: Talk}}
    Talk:
      Do: [{Probe: {Name: a, Frames: 1, Event: NEXT}}, {Probe: {Name: b}}]
      On: {NEXT: Idle}
    Idle: {}
)");
    Step();
    EXPECT_FALSE(graph.SendEvent("SOMETHING_ELSE"));
    EXPECT_TRUE(graph.SendEvent("ON_GAME_STARTED"));
    // No step lies between the event and this check, so Talk was entered inside SendEvent.
    EXPECT_THAT(heard, ElementsAre("a in", "b in"));
    heard.clear();
    Step(2);
    EXPECT_EQ(graph.GetActiveStateName(), "Idle");
    // The event from a ends the state in the middle of the update, so b leaves without an update
    // in that step.
    EXPECT_THAT(heard, ElementsAre("a update", "a then b", "a out", "b out"));
}

TEST_F(StateGraphTest, ParametersReadAndWriteTheGraphsVariables) {
    StateGraph& graph = Run(R"(
  Start: Look
  Variables: {bush: {Object: Bush}, seen: {Int: 0}, wait: {Float: 0.5}}
  States:
    Look:
      Run: InTurn
      Do:
        - Probe: {Name: a, Frames: 0, Target: "@bush", Count: "@seen"}
        - Wait: {Seconds: "@wait"}
        - Probe: {Name: b, Frames: 0, Target: Tree, Count: "@seen"}
)");
    Step();
    // The Wait of 0.5 seconds now holds the turn, so b has not been entered yet.
    EXPECT_THAT(heard, ElementsAre("a in", "a sees Bush", "a then another"));
    StepSeconds(0.6);
    EXPECT_THAT(heard, ElementsAre("a in", "a sees Bush", "a then another", "b in", "b sees Tree"));
    // Both probes add 1 to the variable: 0, 1, 2.
    EXPECT_EQ(graph.Variables.Get<int>("seen"), 2);
}

TEST_F(StateGraphTest, StatesThatFinishIntoEachOtherAreStopped) {
    StateGraph& graph = Run(R"(
  Start: Ping
  States:
    Ping: {On: {FINISHED: Pong}}
    Pong: {On: {FINISHED: Ping}}
)");
    // Neither state has actions, so each finishes on entering and passes on at once. Without a
    // limit this one step would not return.
    Step();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("pass on in a loop")));
    EXPECT_EQ(graph.GetActiveState(), nullptr);
}

TEST_F(StateGraphTest, LeavingTheSceneEndsTheActiveState) {
    StateGraph& graph = Run(R"(
  Start: Talk
  States: {Talk: {Do: [{Probe: {Name: a}}]}}
)");
    Step();
    graph.Object().Destroy();
    // The extra steps would show a second "out" if the destroyed object were still being run.
    Step(2);
    EXPECT_EQ(heard.back(), "a out");
    EXPECT_EQ(std::ranges::count(heard, "a out"), 1);
}

TEST_F(StateGraphTest, TheBakeRefusesAGraphThatCannotRun) {
    // Each error starts with the path to the faulty entry. Only a part of the message is compared,
    // and the same template is overwritten for each case, so one fault is baked at a time.
    const std::pair<const char*, const char*> cases[] = {
        {"{Start: Nowhere, States: {A: {}}}", "StateGraph.Start: there is no state \"Nowhere\""},
        {"{Start: A, States: {A: {On: {GO: B}}}}", "StateGraph.States.A.On.GO: there is no state \"B\""},
        {"{Start: A, States: {A: {Do: [Dance]}}}", "StateGraph.States.A.Do[0].$type: expected one of"},
        {"{Start: A, States: {A: {Do: [{Probe: {Target: \"@bush\"}}]}}}",
         "StateGraph.States.A.Do[0].Probe.Target: there is no variable \"bush\""},
        {"{Start: A, Variables: {n: {Text: x}}, States: {A: {Do: [{Probe: {Count: \"@n\"}}]}}}",
         "StateGraph.States.A.Do[0].Probe.Count: \"n\" is Text, not Int"},
        {"{Start: A, Variables: {n: {Number: 1}}, States: {A: {}}}", "StateGraph.Variables.n.Number: a variable is"},
    };
    for (const auto& [graph, error] : cases) {
        Write("templates/bad.yaml", "StateGraph: " + std::string(graph));
        EXPECT_THAT(Bake(), HasSubstr(error)) << graph;
    }
}

}  // namespace

}  // namespace Testing
