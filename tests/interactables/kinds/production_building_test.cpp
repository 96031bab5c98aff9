/*
 * Follows a press through its cycle of waiting for a load, producing, finishing and holding its
 * planks, and checks the phase against the state index at each stage. A load arrives either as
 * resources through CollectResource, which are counted up in the aggregator, or at once through a
 * finished interaction. The bar signals are recorded before the step that should fire them, as the
 * tests compare the whole list.
 */
#include <gmock/gmock.h>

#include "interactables/kinds/production/building/collect_aggregator.h"
#include "interactables/kinds/production/building/production_building_controller.h"
#include "level/feedback/round_bar_signals.h"
#include "meta/boosters/booster_scene_settings.h"
#include "tests/interactables/kinds/kind_test.h"

namespace Game {
namespace {

using ::testing::ElementsAre;
using ::testing::Field;
using Phase = ProductionBuildingController::EProductionBuildingState;

TEST(CollectAggregatorTest, KeepsACountPerKindThatNeverFallsBelowZero) {
    CollectAggregator aggregator;
    aggregator.Push({{2, EResourceType::Wood}, {1, EResourceType::Food}});
    aggregator.Push({{3, EResourceType::Wood}});
    // The two deliveries add up, 2 + 3 = 5. An empty demand is met by any stock.
    EXPECT_EQ(aggregator.GetResourceCount(EResourceType::Wood), 5);
    EXPECT_TRUE(aggregator.HasResources({{5, EResourceType::Wood}, {1, EResourceType::Food}}));
    EXPECT_FALSE(aggregator.HasResources({{1, EResourceType::Bone}}));
    EXPECT_TRUE(aggregator.HasResources({}));

    // Taking 4 of the 1 Food leaves 0 and not -3, and taking a kind that was never pushed leaves
    // it at 0. Wood is not touched by either.
    aggregator.Pop({{4, EResourceType::Food}, {1, EResourceType::Bone}});
    EXPECT_EQ(aggregator.GetResourceCount(EResourceType::Food), 0);
    EXPECT_EQ(aggregator.GetResourceCount(EResourceType::Bone), 0) << "a kind never delivered stays unknown";
    EXPECT_TRUE(aggregator.HasResource(EResourceType::Wood, 5));
}

class ProductionBuildingTest : public Testing::KindTest {
protected:
    ProductionBuildingController& SpawnPress(const std::string& key = "objects/production/steam_press") {
        return Spawn<ProductionBuildingController>(key, {2, 0, 0});
    }

    /// Plays until the press has pressed its load and holds its planks; false when it never gets there.
    [[nodiscard]] bool PressToTheEnd(ProductionBuildingController& press) {
        // Time passes in whole seconds, 20 at most, so a press that gets stuck ends the loop
        // instead of hanging the test. The phase may have been reached up to a second before the
        // loop sees it, and a press that already holds its planks costs no time.
        for (int second = 0; second < 20 && press.GetProductionBuildingState() != Phase::Produced; ++second) {
            StepSeconds(1);
        }
        // Phase and state must agree: a press that is Produced but does not stand in state 3
        // counts as a failure, as does running out of time.
        return press.GetProductionBuildingState() == Phase::Produced && press.GetCurrentStateIndex() == 3;
    }
};

TEST_F(ProductionBuildingTest, DeliveriesStartACycleAndTheSurplusWaitsForTheNext) {
    ProductionBuildingController& press = SpawnPress();
    const auto& bars = Record<RoundBarStartSignal>();
    press.CollectResource({{1, EResourceType::Wood}});
    Step();
    EXPECT_EQ(press.GetProductionBuildingState(), Phase::WaitingResource) << "one log is not a load";

    // 1 + 2 = 3 logs are there and 1 is left once the cycle runs, so a load is 2. The left-over
    // log and the single one delivered later make up the next load.
    press.CollectResource({{2, EResourceType::Wood}});
    Step();
    EXPECT_EQ(press.GetProductionBuildingState(), Phase::Producing);
    EXPECT_EQ(press.GetCollectAggregator().GetResourceCount(EResourceType::Wood), 1);
    EXPECT_THAT(bars, ElementsAre(Field(&RoundBarStartSignal::Timeout, 8.0f)));
    // Just short of the 8 s that the bar was given, the press must still be pressing.
    StepSeconds(7.8);
    EXPECT_EQ(press.GetProductionBuildingState(), Phase::Producing);
    ASSERT_TRUE(PressToTheEnd(press));

    // In state 3 a finished interaction takes the planks away and leads back to state 0, where the
    // press waits for its next load.
    press.OnInteractionFinished(1);
    Step();
    EXPECT_EQ(press.GetCurrentStateIndex(), 0) << "the planks are fetched";
    EXPECT_EQ(press.GetProductionBuildingState(), Phase::WaitingResource);
    press.CollectResource({{1, EResourceType::Wood}});
    Step();
    EXPECT_EQ(press.GetProductionBuildingState(), Phase::Producing) << "the surplus counts towards the next load";
}

// A pressing press takes no worker, and the deadlock rescue took it for idle: with the stock short of wood, it gave
// wood away while four planks were on their way.
TEST_F(ProductionBuildingTest, AWorkerWhoBringsTheLoadStartsItAndTheRescueCountsOnItsPlanks) {
    ProductionBuildingController& press = SpawnPress();
    EXPECT_TRUE(press.GetProvidedResourcesForDeadlockManager().empty()) << "an idle press makes nothing";
    // No resource is delivered here: the finished work alone stands for the whole load and starts
    // the press in the same call, without a step.
    press.OnInteractionFinished(1);
    EXPECT_EQ(press.GetProductionBuildingState(), Phase::Producing);
    EXPECT_EQ(press.GetCurrentStateIndex(), 1);
    EXPECT_TRUE(press.IsInteractableOrWorkingForDeadlockManager());
    EXPECT_THAT(press.GetProvidedResourcesForDeadlockManager(), ElementsAre(ResourceStack{4, EResourceType::Wood}));
}

TEST_F(ProductionBuildingTest, TheAccelerationBoosterHalvesThePressingAndTellsTheBar) {
    ProductionBuildingController& press = SpawnPress();
    const auto& speeds = Record<RoundBarSpeedChangedSignal>();
    press.OnInteractionFinished(1);

    // The booster comes while the press is running, so it has to change the current cycle: 8 s at
    // twice the speed are 4 s. At 4.2 s the pressing is over but its finish still plays, hence
    // PostProducing and not Produced.
    press.AppliedBooster({BoosterType::Acceleration, {}, {2}});
    EXPECT_THAT(speeds, ElementsAre(Field(&RoundBarSpeedChangedSignal::Speed, 2.0f)));
    StepSeconds(4.2);
    EXPECT_EQ(press.GetProductionBuildingState(), Phase::PostProducing);
}

// A finish is heard from its figure alone: a press whose finish has none stays at its finish, while a whole press
// finishes again on its second load, although its figure played the clip once already.
TEST_F(ProductionBuildingTest, AFinishEndsWithItsFigureOnEveryLoadAndWithoutOneNever) {
    ProductionBuildingController& press = SpawnPress();
    press.OnInteractionFinished(1);
    ASSERT_TRUE(PressToTheEnd(press));
    // The same call does two things in turn: the first fetches the planks, the second brings the
    // new load. With the first alone the press would wait in state 0 and the helper would run out
    // of time.
    press.OnInteractionFinished(1);
    press.OnInteractionFinished(1);
    EXPECT_TRUE(PressToTheEnd(press)) << "the second load";

    ProductionBuildingController& bare = SpawnPress("objects/test/bare_press");
    bare.OnInteractionFinished(1);
    StepSeconds(12);
    EXPECT_EQ(bare.GetProductionBuildingState(), Phase::PostProducing);
    EXPECT_EQ(bare.GetCurrentStateIndex(), 2);
}

}  // namespace
}  // namespace Game
