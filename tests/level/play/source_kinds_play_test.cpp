#include <algorithm>

#include "interactables/framework/state.h"
#include "interactables/kinds/sources/restoreable_state.h"
#include "level/feedback/producing_signals.h"
#include "map/tasks/task.h"
#include "map/workers/worker_way_point.h"
#include "save/save_manager.h"
#include "save/storage/save_storage.h"
#include "tests/level/play/play_test.h"

namespace Game {
namespace {

/// The sources of the shipped levels, worked in their own level as a player works them, past the level's bubbles.
class SourceKindsPlayTest : public Testing::PlayTest {
protected:
    void PlayPastTheBubbles(int level) {
        Play(level);
        Get<ISaveManager>().GetActiveStorage().SetSkipComics(true);
    }

    static RestoreableState& Source(const std::string& name) {
        return *Object(name).GetComponentInChildren<RestoreableState>();
    }
};

TEST_F(SourceKindsPlayTest, TheFishingPlatformGivesItsBasketAndFillsAgain) {
    PlayPastTheBubbles(3);
    const std::shared_ptr<Task> first = Order("platform");
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(Finish(first, 30));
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
    PlayPastTheBubbles(4);
    Tap("apple_tree");
    StepSeconds(1);
    EXPECT_EQ(Stock(EResourceType::Food), 2);
    EXPECT_EQ(StateOf("apple_tree"), "Bare");
    EXPECT_TRUE(Created().empty()) << "a tap alone shakes the tree";

    Tap("apple_tree");
    StepSeconds(1);
    EXPECT_EQ(Stock(EResourceType::Food), 2);
}

TEST_F(SourceKindsPlayTest, TheDrinkCrateSpeedsUpTheWorkerWhoOpensItForHalfAMinute) {
    PlayPastTheBubbles(4);
    const std::shared_ptr<Task> crate = Order("drink_crate");
    ASSERT_NE(crate, nullptr);
    ASSERT_TRUE(StepUntil([&] { return crate->GetAssignedWorkersCount() == 1; }, 5));
    const IWorker& drinker = *crate->GetAssignedWorkers().front();
    ASSERT_TRUE(Finish(crate, 30));

    EXPECT_TRUE(HasEnergyDrink(drinker));
    EXPECT_EQ(StateOf("drink_crate"), "Opened");
    EXPECT_EQ(Order("drink_crate"), nullptr) << "an opened crate is empty";
    EXPECT_EQ(Stock(EResourceType::EnergyDrink), 0) << "the drink goes into the worker, not the stock";
    StepSeconds(31);
    EXPECT_FALSE(HasEnergyDrink(drinker));
}

TEST_F(SourceKindsPlayTest, TheWindmillGrindsByItselfAndGivesMoreToAWorker) {
    PlayPastTheBubbles(5);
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
    const auto ground =
        std::ranges::count_if(cycles, [&](const ProducingStopSignal& cycle) { return cycle.State == mill; });
    EXPECT_EQ(Stock(EResourceType::Food), atStart + static_cast<int>(ground) + 1);
    EXPECT_NE(Order("busy_mill"), nullptr) << "the mill takes workers all level long";
}

}  // namespace
}  // namespace Game
