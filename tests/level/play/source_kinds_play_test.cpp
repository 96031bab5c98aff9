/*
 * Works each kind of source and compares the stock, the state's name and whether another order is
 * taken. Sources that need a worker go through `Order`, which gives a task or null, and then
 * `Finish`; those that give to a bare tap must leave no task created. There is no shared set-up,
 * so each test loads its level, counted from zero, before it touches an object.
 */
#include <algorithm>

#include "interactables/framework/state.h"
#include "interactables/kinds/sources/restoreable_state.h"
#include "level/feedback/producing_signals.h"
#include "map/resources/i_resource_manager.h"
#include "map/tasks/task.h"
#include "map/workers/worker_way_point.h"
#include "tests/level/play/play_test.h"

namespace Game {
namespace {

/// The sources of the shipped levels, worked in their own level as a player works them.
class SourceKindsPlayTest : public Testing::PlayTest {
protected:
    // Looks the state up anew at each call, on the object or below it; the object must have one,
    // since the result is used unchecked.
    static RestoreableState& Source(const std::string& name) {
        return *Object(name).GetComponentInChildren<RestoreableState>();
    }
};

TEST_F(SourceKindsPlayTest, TheFishingPlatformGivesItsBasketAndFillsAgain) {
    PlayWithoutTheScript(3);
    const std::shared_ptr<Task> first = Order("platform");
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(Finish(first, 30));
    // A finished task is not yet food in the stock: the worker still has to bring it home, hence
    // the wait.
    EXPECT_TRUE(StepUntil([] { return Stock(EResourceType::Food) == 2; }, 20));
    EXPECT_TRUE(Source("platform").IsRestore());
    EXPECT_EQ(Order("platform"), nullptr) << "an empty basket takes no order";

    EXPECT_TRUE(StepUntil([] { return Source("platform").IsReady(); }, 15));
    const std::shared_ptr<Task> second = Order("platform");
    ASSERT_NE(second, nullptr);
    ASSERT_TRUE(Finish(second, 30));
    const std::shared_ptr<Task> bush = Order("berry_bush");
    ASSERT_NE(bush, nullptr);
    EXPECT_TRUE(Finish(bush, 30));
}

TEST_F(SourceKindsPlayTest, TheAppleTreeGivesItsApplesToOneTapAndStandsBare) {
    PlayWithoutTheScript(4);
    Tap("apple_tree");
    StepSeconds(1);
    EXPECT_EQ(Stock(EResourceType::Food), 2);
    EXPECT_EQ(StateOf("apple_tree"), "Bare");
    EXPECT_TRUE(Created().empty()) << "a tap alone shakes the tree";

    // The bare tree must give nothing more, so the stock stays at 2.
    Tap("apple_tree");
    StepSeconds(1);
    EXPECT_EQ(Stock(EResourceType::Food), 2);
}

TEST_F(SourceKindsPlayTest, TheDrinkCrateSpeedsUpTheWorkerWhoOpensItForHalfAMinute) {
    PlayWithoutTheScript(4);
    const std::shared_ptr<Task> crate = Order("drink_crate");
    ASSERT_NE(crate, nullptr);
    ASSERT_TRUE(StepUntil([&] { return crate->GetAssignedWorkersCount() == 1; }, 5));
    // Taken while the crate's task still lists its worker, which the wait above makes sure of; the
    // reference outlasts the task's end.
    const IWorker& drinker = *crate->GetAssignedWorkers().front();
    ASSERT_TRUE(Finish(crate, 30));

    EXPECT_TRUE(HasEnergyDrink(drinker));
    EXPECT_EQ(StateOf("drink_crate"), "Opened");
    EXPECT_EQ(Order("drink_crate"), nullptr) << "an opened crate is empty";
    EXPECT_EQ(Stock(EResourceType::EnergyDrink), 0) << "the drink goes into the worker, not the stock";
    // Half a minute and a second to spare.
    StepSeconds(31);
    EXPECT_FALSE(HasEnergyDrink(drinker));
}

TEST_F(SourceKindsPlayTest, TheWindmillGrindsByItselfAndGivesMoreToAWorker) {
    PlayWithoutTheScript(5);
    // Every cycle that the mill ends stops its bar once; the batch of its entry came as the level began.
    const std::vector<ProducingStopSignal>& cycles = Record<ProducingStopSignal>();
    const int atStart = Stock(EResourceType::Food);
    EXPECT_EQ(atStart, 1);
    StepSeconds(15.5);
    EXPECT_EQ(Stock(EResourceType::Food), atStart + 1);

    const std::shared_ptr<Task> fetch = Order("busy_mill");
    ASSERT_NE(fetch, nullptr);
    ASSERT_TRUE(Finish(fetch, 30));
    const BaseState* mill = Object("busy_mill").GetComponentInChildren<BaseState>();
    // The mill may end more cycles while the worker is on his way, so the ground food is counted
    // from the signals, and only from this mill's. With a start of 1 and two cycles ended, the
    // stock must be 1 + 2 + 1 = 4, the last one being the worker's.
    const auto ground =
        std::ranges::count_if(cycles, [&](const ProducingStopSignal& cycle) { return cycle.State == mill; });
    EXPECT_EQ(Stock(EResourceType::Food), atStart + static_cast<int>(ground) + 1);
    EXPECT_NE(Order("busy_mill"), nullptr) << "the mill takes workers all level long";
}

TEST_F(SourceKindsPlayTest, TheCisternStartsFullAndFillsAgainAfterEachDraw) {
    PlayWithoutTheScript(6);
    EXPECT_TRUE(Source("cistern").IsReady()) << "the logs gathered before play began";
    // The storehouse's wood, as the player brings it, for the bridge in front of the cistern.
    Get<IResourceManager>().Push({{3, EResourceType::Wood}});
    ASSERT_NE(Order("bridge"), nullptr);
    // Ordered without waiting for the bridge to be finished, so the limit of 60 below has to cover
    // both jobs.
    const std::shared_ptr<Task> draw = Order("cistern");
    ASSERT_NE(draw, nullptr);
    ASSERT_TRUE(Finish(draw, 60));
    EXPECT_EQ(Stock(EResourceType::Wood), 1);
    EXPECT_TRUE(Source("cistern").IsRestore());
    EXPECT_TRUE(StepUntil([] { return Source("cistern").IsReady(); }, 15));
}

TEST_F(SourceKindsPlayTest, ABrambleSprigGivesItsBerryToOneTap) {
    PlayWithoutTheScript(6);
    // The second tap falls on a sprig already picked; a stock of 1 and not 2 shows that it gave
    // nothing.
    for (int tap = 0; tap < 2; ++tap) {
        Tap("berry_sprig_2");
        StepSeconds(1);
    }
    EXPECT_EQ(Stock(EResourceType::Food), 1);
    EXPECT_EQ(StateOf("berry_sprig_2"), "Picked");
    EXPECT_TRUE(Created().empty()) << "a tap alone picks the sprig";
}

}  // namespace
}  // namespace Game
