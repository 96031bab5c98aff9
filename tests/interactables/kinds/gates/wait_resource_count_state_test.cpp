/*
 * Checks when a gate that waits for resources and a free worker moves from state 0 to state 1:
 * which event makes it look, how its condition compares the stock with the cost, and what an empty
 * cost means. Gate spawns the real gate with the condition and cost under test, SetWood fixes the
 * stock, and ComesFree fires the signal that makes a waiting gate look again.
 */
#include "interactables/kinds/gates/wait_resource_count_state.h"

#include "engine/data/enum.h"
#include "map/resources/i_resource_manager.h"
#include "map/workers/worker_signals.h"
#include "tests/interactables/kinds/map_kind_test.h"

namespace Game::Fakes {
namespace {

class WaitResourceCountStateTest : public MapKindTest {
protected:
    /// A gate asking for 10 wood and one worker, as authored, with the condition of the test.
    StateController& Gate(Condition condition, ResourceStacks cost = {{10, EResourceType::Wood}}) {
        // The condition and cost are written while the object is being prepared, as a gate can
        // open on entry. The search includes inactive objects, so it also finds a state that is
        // not switched on yet.
        StateController& gate = Spawn("objects/gates/brass_gate", 1, [&](SceneObject& object) {
            auto* state = object.GetComponentInChildren<WaitResourceCountState>(Inactive::Include);
            state->Condition = condition;
            state->BalanceSettings->Cost = cost;
        });
        Step();
        return gate;
    }

    static void SetWood(int count) {
        auto& stock = Get<IResourceManager>();
        // Push only adds, so the whole stock is taken out first; the result is exactly the count,
        // whatever was there before.
        stock.Pop({{stock.GetResourceCount(EResourceType::Wood), EResourceType::Wood}});
        stock.Push({{count, EResourceType::Wood}});
    }

    void ComesFree(FakeWorker& worker) { Bus().Fire(WorkerFreeSignal{&worker}); }
};

TEST_F(WaitResourceCountStateTest, TheGateLooksOnlyWhenAWorkerOfItsKindComesFreeNotWhenTheStockChanges) {
    FakeWorker& worker = AddWorker(0);
    FakeWorker& dinosaur = AddWorker(0);
    dinosaur.Type = EWorkerType::Dinosaur;
    StateController& gate = Gate(Condition::Equal);
    EXPECT_EQ(gate.GetCurrentStateIndex(), 0);

    // The stock now equals the cost and a worker is there, yet the gate must stay shut until the
    // signal names a worker of the right type.
    SetWood(10);
    Step();
    EXPECT_EQ(gate.GetCurrentStateIndex(), 0);
    ComesFree(dinosaur);
    EXPECT_EQ(gate.GetCurrentStateIndex(), 0);

    ComesFree(worker);
    EXPECT_EQ(gate.GetCurrentStateIndex(), 1);
}

TEST_F(WaitResourceCountStateTest, EachConditionComparesTheStockWithTheListedCount) {
    struct Case {
        Condition Condition;
        int Wood;
        bool Opens;
    };
    // Stock and worker are set before the gate is made, so it decides on entry without a signal.
    // Workers and gates of earlier rounds stay in the level; each round reads only its own gate.
    for (const Case& c :
         {Case{Condition::Equal, 11, false}, Case{Condition::Equal, 10, true}, Case{Condition::More, 10, false},
          Case{Condition::More, 11, true}, Case{Condition::MoreOrEqual, 10, true},
          Case{Condition::LessOrEqual, 11, false}, Case{Condition::Less, 9, true}, Case{Condition::Less, 10, false}}) {
        SetWood(c.Wood);
        AddWorker(0);
        const StateController& gate = Gate(c.Condition);
        EXPECT_EQ(gate.GetCurrentStateIndex() == 1, c.Opens) << EnumName(c.Condition) << " at " << c.Wood;
    }
}

TEST_F(WaitResourceCountStateTest, WithoutCostTheGateOpensOnEntryOnceEnoughWorkersAreFree) {
    EXPECT_EQ(Gate(Condition::Equal, {}).GetCurrentStateIndex(), 0);

    AddWorker(0);
    EXPECT_EQ(Gate(Condition::Equal, {}).GetCurrentStateIndex(), 1);
}

}  // namespace
}  // namespace Game::Fakes
