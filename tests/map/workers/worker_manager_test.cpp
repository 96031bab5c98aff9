/*
 * Checks the worker registry: its queries by kind, state and sub-level, and above all its choice
 * of the worker who can reach a target soonest. Workers, targets and homes are fakes placed by
 * number along a line, so travel is the difference of two numbers divided by speed. The path graph
 * is also a double, which lets a test block or remove a single way. The choice combines travel
 * time, work still to be finished, the worker's home when the task has a cost, and any speed
 * boost.
 */
#include "map/workers/worker_manager.h"

#include "engine/assets/templates/template.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "map/workers/worker_signals.h"
#include "tests/map/level_map_test.h"

namespace Game {
namespace {

using namespace testing;
using Fakes::FakeWorker;

class WorkerManagerTest : public Fakes::LevelMapTest {
protected:
    static WorkerManager& Registry() { return Get<WorkerManager>(); }
    // Fixes the kind to Worker. `lastTime` is the window within which a busy worker must finish
    // its present work to be considered.
    static IWorker* Choose(const Fakes::FakeTarget& target, float lastTime, const std::vector<IWorker*>& workers) {
        return Registry().GetPriorityWorker(EWorkerType::Worker, lastTime, target, workers);
    }
};

TEST_F(WorkerManagerTest, RegistersOnceAndAnswersByKindStateAndSubLevel) {
    const auto& created = Record<WorkerCreatedSignal>();
    FakeWorker& free = AddWorker(1);
    FakeWorker& busy = AddWorker(2, EWorkerState::Busy);
    FakeWorker& waiting = AddWorker(3, EWorkerState::Waiting);
    FakeWorker& below = AddWorker(4);
    below.SubLevel = ESubLevelType::SubDown0;
    below.Type = EWorkerType::Dinosaur;
    // Registering the same worker twice must neither add an entry nor fire a second created
    // signal; both counts below stay at 4.
    Registry().RegisterWorker(free);

    EXPECT_EQ(created.size(), 4);
    EXPECT_EQ(Registry().GetAllWorkersOnAllSubLevel().size(), 4);
    EXPECT_THAT(Registry().GetAllWorkers(ESubLevelType::Main), ElementsAre(&free, &busy, &waiting));
    EXPECT_EQ(Registry().GetWorkerCount(EWorkerType::Worker), 3);
    EXPECT_EQ(Registry().GetWorker(EWorkerType::Worker, EWorkerState::Waiting), &waiting);
    EXPECT_TRUE(Registry().HasFreeWorkers(EWorkerType::Worker, 1));
    // The waiting worker is not counted by this query, so only `free` qualifies and asking for two
    // fails.
    EXPECT_FALSE(Registry().HasFreeWorkers(EWorkerType::Worker, 2));
    EXPECT_TRUE(Registry().HasWorkers(EWorkerType::Worker, EWorkerState::Busy, 1));
    EXPECT_FALSE(Registry().HasWorker(EWorkerType::Cloud));

    // A waiting worker is not `Busy`, so it counts as free for these two.
    free.State = EWorkerState::Busy;
    EXPECT_EQ(Registry().GetFreeWorker(EWorkerType::Worker), &waiting);
    busy.Remaining = 0.5f;
    // Two of the three now count: the waiting worker, and `busy`, whose 0.5 left just fits the
    // window of 0.5.
    EXPECT_TRUE(Registry().HasWorkers(EWorkerType::Worker, 2, 0.5f));
    EXPECT_FALSE(Registry().HasWorkers(EWorkerType::Worker, 3, 0.5f));

    Registry().TryUnregisterWorker(busy);
    Registry().RemoveWorker(busy);
    EXPECT_FALSE(Registry().IsWorkerRegister(busy));
    Registry().Dispose();
    EXPECT_THAT(Registry().GetAllWorkersOnAllSubLevel(), IsEmpty());
}

TEST_F(WorkerManagerTest, ChoosesTheWorkerThereSoonestAndTheFirstOfEquals) {
    Fakes::FakeTarget& target = AddTarget(5);
    FakeWorker& left = AddWorker(3);
    FakeWorker& right = AddWorker(7);
    FakeWorker& near = AddWorker(6, EWorkerState::Busy);
    // Both stand two away from the target, so the tie goes to the one listed first.
    EXPECT_EQ(Choose(target, 1, {&left, &right}), &left);

    // A busy worker adds the work it has left, and qualifies only when that ends within the window.
    near.Remaining = 0.5f;
    // One step of travel plus 0.5 of work makes 1.5, which beats the 2 of the idle workers.
    EXPECT_EQ(Choose(target, 0.5f, {&left, &right, &near}), &near);
    near.Remaining = 0.75f;
    // The total of 1.75 would still win, but 0.75 of work exceeds the window of 0.5, so the worker
    // is out before totals are compared.
    EXPECT_EQ(Choose(target, 0.5f, {&left, &right, &near}), &left);
    // With no window an empty AI queue, which reports the largest float, never qualifies.
    near.Remaining = std::numeric_limits<float>::max();
    EXPECT_EQ(Choose(target, 0, {&near}), nullptr);

    // A worker that walks faster gets there sooner from further away.
    right.Speed = 0.5f;
    left.Speed = 0.5f;
    FakeWorker& quick = AddWorker(9);
    quick.Speed = 4;
    // Two away at speed 0.5 takes 4, while four away at speed 4 takes 1.
    EXPECT_EQ(Choose(target, 1, {&left, &right, &quick}), &quick);
}

TEST_F(WorkerManagerTest, APaidTaskMeasuresTheWayFromTheWorkersHome) {
    Fakes::FakeTarget& target = AddTarget(5, {{1, EResourceType::Wood}});
    FakeWorker& nearHomeFar = AddWorker(9);
    FakeWorker& nearTarget = AddWorker(4);
    nearHomeFar.Home = &AddHome(8);
    nearTarget.Home = &AddHome(0);

    // The target costs wood, which has to come from home: the home at 8 is 3 from the target, the
    // one at 0 is 5 away. Standing next to the target does not help.
    EXPECT_EQ(Choose(target, 1, {&nearTarget, &nearHomeFar}), &nearHomeFar);

    // Without a home nothing can be fetched; a missing way or a blocked one is no way.
    nearHomeFar.Home = nullptr;
    EXPECT_EQ(Choose(target, 1, {&nearTarget, &nearHomeFar}), &nearTarget);
    // This is the leg between the worker at 4 and its home at 0; the way from home to the target
    // stays open.
    Graph().SetStatus(0, 4, Path::EPathStatus::Blocked);
    EXPECT_EQ(Choose(target, 1, {&nearTarget}), nullptr);
    // Without the path check a blocked way is accepted, but a way that was not found still rules
    // the worker out below.
    target.IsCheckPath = false;
    EXPECT_EQ(Choose(target, 1, {&nearTarget}), &nearTarget);
    Graph().SetStatus(0, 4, Path::EPathStatus::NotFound);
    EXPECT_EQ(Choose(target, 1, {&nearTarget}), nullptr);
}

TEST_F(WorkerManagerTest, AWorkerWhoseOwnTaskIsTheOneObstacleCountsWithTheTimeToClearIt) {
    Fakes::FakeTarget& target = AddTarget(5);
    Fakes::FakeTarget& rock = AddTarget(-1);
    Fakes::FakeTarget& shrub = AddTarget(-1);
    FakeWorker& clearing = AddWorker(1, EWorkerState::Busy);
    clearing.Current = std::make_shared<Task>(&rock, ResourceStacks{}, 0, ETaskPriority::Low, false, ETaskType::Sync);
    clearing.Remaining = 0.5f;
    // The target lies on its own way without counting as an obstacle. That leaves the rock, which
    // this worker's current task is already clearing.
    Graph().Block(5, 1, WayThrough({rock.Object, target.Object}));
    EXPECT_EQ(Choose(target, 1, {&clearing}), &clearing);

    clearing.Remaining = 2;
    // Two of remaining work is more than the window of 1, so being the one who clears the rock no
    // longer helps.
    EXPECT_EQ(Choose(target, 1, {&clearing}), nullptr);
    clearing.Remaining = 0.5f;
    // The shrub is not part of the worker's task, so the way would stay blocked even after the
    // rock is gone.
    Graph().Block(5, 1, WayThrough({rock.Object, shrub.Object}));
    EXPECT_EQ(Choose(target, 1, {&clearing}), nullptr);
}

TEST_F(WorkerManagerTest, PassesOverBoostedWorkersForADrinkWhileAnotherCanFetchIt) {
    Fakes::FakeTarget& target = AddTarget(5);
    target.Balance.Give = {{1, EResourceType::EnergyDrink}};
    FakeWorker& boostedNear = AddWorker(4);
    FakeWorker& boostedFar = AddWorker(1);
    FakeWorker& plainFar = AddWorker(0);
    boostedNear.DrinkEnergy();
    boostedFar.DrinkEnergy();

    // The worker without a boost wins although it is 5 away and the boosted ones are 1 and 4 away.
    EXPECT_EQ(Choose(target, 1, {&boostedNear, &boostedFar, &plainFar}), &plainFar);
    // When all candidates are boosted the preference falls away and distance decides again, not
    // the order of the list.
    EXPECT_EQ(Choose(target, 1, {&boostedFar, &boostedNear}), &boostedNear);
    EXPECT_EQ(Registry().GetNearestWorkerWithoutSpeedBoost(EWorkerType::Worker, {5, 0, 0}), &plainFar);
    EXPECT_EQ(Registry().GetNearestWorker(EWorkerType::Worker, {5, 0, 0}), &boostedNear);

    // An object without a balance, or of another kind, takes no worker.
    target.HasBalance = false;
    EXPECT_EQ(Choose(target, 1, {&plainFar}), nullptr);
    EXPECT_EQ(Registry().GetPriorityWorker(EWorkerType::Cloud, 1, AddTarget(2), {&plainFar}), nullptr);
}

TEST_F(WorkerManagerTest, AWorkerTemplateWithoutItsFacadeMakesNoWorkerAndLeavesNothingBehind) {
    const size_t roots = Engine::Scenes::GetActive().Roots.size();
    EXPECT_EQ(Registry().CreateWorker(*Engine::Asset<Engine::Template>("kit/reward_item"), 0), nullptr);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("has no WorkerFacade")));
    // A frame passes before the recount, so that an object whose removal waits for the end of the
    // frame is not counted.
    Step();
    EXPECT_EQ(Engine::Scenes::GetActive().Roots.size(), roots);
}

}  // namespace
}  // namespace Game
