/*
 * Checks the buildings that make resources over time: the sawmill that gives batches and can be
 * upgraded, the converter that pays a cost for each run, and the generator that stops once it is
 * worked. Most tests read the stock just before and just after a batch or a run is due, so the
 * pairs of StepSeconds calls fix the length of a period. Boosters and ice change the speed of a
 * running cycle, and the recorded signals show each change in order.
 */
#include <limits>

#include <gmock/gmock.h>

#include "engine/scene/scene_object.h"
#include "interactables/kinds/production/production_state.h"
#include "interactables/kinds/production/resource_building.h"
#include "interactables/kinds/production/resource_building_with_worker.h"
#include "interactables/kinds/production/resource_generator_state.h"
#include "interactables/kinds/production/resource_provider_state.h"
#include "level/feedback/producing_signals.h"
#include "level/feedback/round_bar_signals.h"
#include "map/interactables/interactable_signals.h"
#include "map/paths/way_point.h"
#include "tests/interactables/kinds/kind_test.h"
#include "tests/interactables/kinds/recording_hint.h"

namespace Game {
namespace {

using ::testing::ElementsAre;
using ::testing::Field;

class ProductionTest : public Testing::KindTest {
protected:
    ResourceBuilding& SpawnSawmill() { return Spawn<ResourceBuilding>("objects/production/sawmill", {2, 0, 0}); }
};

TEST_F(ProductionTest, AProducerGivesABatchOnEntryAndThenOneAPeriodOfItsSpeed) {
    ResourceBuilding& sawmill = SpawnSawmill();
    EXPECT_EQ(Stock(EResourceType::Wood), 1);

    // The batch is due 10 s after entry: 9.9 s is too early, 10.1 s is enough.
    StepSeconds(9.9);
    EXPECT_EQ(Stock(EResourceType::Wood), 1);
    StepSeconds(0.2);
    EXPECT_EQ(Stock(EResourceType::Wood), 2);

    // Twice the speed makes the period 5 s. About 0.1 s of it has passed already, so the next
    // batch falls between the 4.9 s and the 5.1 s checked here.
    sawmill.AppliedBooster({BoosterType::Acceleration, {}, {2}});
    StepSeconds(4.9);
    EXPECT_EQ(Stock(EResourceType::Wood), 2);
    StepSeconds(0.2);
    EXPECT_EQ(Stock(EResourceType::Wood), 3);
}

TEST_F(ProductionTest, IceOnItsOwnWayPointHoldsTheCycleWhereItIs) {
    ResourceBuilding& sawmill = SpawnSawmill();
    auto& producer = StateOf<ResourceProviderState>(sawmill, 0);
    const auto& speeds = Record<ProducingSpeedChangedSignal>();
    // A way point that does not belong to the sawmill: ice on it must neither stop the cycle nor
    // fire a speed signal.
    SceneObject& elsewhere = SceneObject::Create("Elsewhere");
    WayPoint& other = elsewhere.AddComponent<WayPoint>();
    StepSeconds(5);

    Bus().Fire(FrozenStateChangedSignal{&other, true});
    EXPECT_TRUE(speeds.empty());
    // Frozen at 5 s of 10. While the ice lasts, the producer reports the largest float as its last
    // time, and 30 s bring nothing.
    Bus().Fire(FrozenStateChangedSignal{sawmill.GetWayPoint(), true});
    EXPECT_EQ(producer.GetLastTime(), std::numeric_limits<float>::max());
    StepSeconds(30);
    EXPECT_EQ(Stock(EResourceType::Wood), 1);

    // The 5 s run before the ice still count, so 5 s remain: nothing at 4.8 s, a batch at 5.2 s. A
    // cycle begun anew would need 10 s.
    Bus().Fire(FrozenStateChangedSignal{sawmill.GetWayPoint(), false});
    StepSeconds(4.8);
    EXPECT_EQ(Stock(EResourceType::Wood), 1);
    StepSeconds(0.4);
    EXPECT_EQ(Stock(EResourceType::Wood), 2);
    EXPECT_THAT(speeds, ElementsAre(Field(&ProducingSpeedChangedSignal::Value, 0.0f),
                                    Field(&ProducingSpeedChangedSignal::Value, 1.0f)));
}

TEST_F(ProductionTest, EachUpgradeLiftsTheBuildingOneLevelUpToItsTop) {
    ResourceBuilding& sawmill = SpawnSawmill();
    EXPECT_EQ(sawmill.GetMaxState(), 2);
    EXPECT_TRUE(sawmill.IsInteractable());
    EXPECT_THAT(sawmill.GetGiveResources(), ElementsAre(ResourceStack{1, EResourceType::Wood}));

    // Two upgrades lead from level 0 to level 2. With the batch given on the first entry that
    // makes 1 + 1 + 1 = 3 Wood, as no time passes in between.
    sawmill.OnInteractionFinished(1);
    sawmill.OnInteractionFinished(1);

    EXPECT_EQ(sawmill.GetCurrentStateIndex(), 2);
    EXPECT_TRUE(sawmill.IsLastState());
    EXPECT_FALSE(sawmill.IsInteractable());
    // A level gives its batch on entry too.
    EXPECT_EQ(Stock(EResourceType::Wood), 3);

    // At the top the booster has no level to lift to and changes nothing.
    sawmill.AppliedBooster({BoosterType::UpgradeBuildings});
    EXPECT_EQ(sawmill.GetCurrentStateIndex(), 2);
}

TEST_F(ProductionTest, ALowerMaximumStateMakesTheLevelsAboveItUnworkable) {
    ResourceBuilding& sawmill = Spawn<ResourceBuilding>("objects/production/sawmill", {},
                                                        [](ResourceBuilding& building) { building.MaximumState = 1; });
    // With a maximum of 1, level 1 itself cannot be worked either, since work on it would lead
    // past the maximum. Only level 0 keeps its flag, and one booster from there reaches the last
    // state although the template has a level 2.
    EXPECT_TRUE(StateOf<BaseState>(sawmill, 0).Interactable);
    EXPECT_FALSE(StateOf<BaseState>(sawmill, 1).Interactable);
    EXPECT_FALSE(StateOf<BaseState>(sawmill, 2).Interactable);

    sawmill.AppliedBooster({BoosterType::UpgradeBuildings});
    EXPECT_TRUE(sawmill.IsLastState());
}

TEST_F(ProductionTest, ABuildingWhoseLevelsDecideNeverClimbsPastItsTop) {
    auto& sawmill = Spawn<ResourceBuildingWithWorker>("objects/test/worked_sawmill");
    // The levels keep their designed flags: the top one too can be worked.
    EXPECT_TRUE(StateOf<BaseState>(sawmill, 2).Interactable);

    // Two of the four works climb to level 2; the other two leave the index there. Unlike the
    // plain sawmill, this one can still be worked at its top.
    for (int work = 0; work < 4; ++work) {
        sawmill.OnInteractionFinished(1);
    }

    EXPECT_EQ(sawmill.GetCurrentStateIndex(), 2);
    EXPECT_TRUE(sawmill.IsInteractable());
}

TEST_F(ProductionTest, AConverterTakesItsWholeCostOnceAnyKindOfItIsInStock) {
    StateController& mill = Spawn("objects/test/converter");
    auto& converter = StateOf<Converter::ProductionState>(mill, 0);
    const auto& starts = Record<RoundBarStartSignal>();
    // With neither kind in stock, a second passes without a start.
    StepSeconds(1);
    EXPECT_FALSE(converter.IsProducing());

    // One Food is enough to start, but the payment takes both kinds: Food goes from 1 to 0 and
    // Wood from 0 to -1. Whoever changes the start condition or the payment must keep the two
    // apart.
    Get<IResourceManager>().Push({{1, EResourceType::Food}});
    Step();

    EXPECT_TRUE(converter.IsProducing());
    EXPECT_EQ(Stock(EResourceType::Food), 0);
    EXPECT_EQ(Stock(EResourceType::Wood), -1);
    ASSERT_EQ(starts.size(), 1);
    EXPECT_EQ(starts[0].Timeout, 4);
    StepSeconds(4.1);
    EXPECT_FALSE(converter.IsProducing());
}

TEST_F(ProductionTest, AConverterRunsAtItsBoosterSpeedAndIceOnItsWayPointHoldsTheConversion) {
    StateController& mill = Spawn("objects/test/converter", {2, 0, 0});
    auto& converter = StateOf<Converter::ProductionState>(mill, 0);
    const auto& speeds = Record<RoundBarSpeedChangedSignal>();
    const auto& stops = Record<RoundBarStopSignal>();
    // The booster is given while the converter is idle, and the run that starts later still has
    // its speed.
    converter.AppliedBooster({BoosterType::Acceleration, {}, {2}});
    Get<IResourceManager>().Push({{1, EResourceType::Food}, {1, EResourceType::Wood}});
    Step();
    ASSERT_TRUE(converter.IsProducing());

    // The ice comes one step into the run, so nearly the whole 4 s / 2 = 2 s remain after the
    // thaw: still running at 1.8 s, done at 2.2 s.
    Bus().Fire(FrozenStateChangedSignal{mill.GetWayPoint(), true});
    EXPECT_EQ(converter.GetLastTime(), std::numeric_limits<float>::max());
    StepSeconds(10);
    EXPECT_TRUE(converter.IsProducing());
    Bus().Fire(FrozenStateChangedSignal{mill.GetWayPoint(), false});
    // Its four seconds at twice the speed.
    StepSeconds(1.8);
    EXPECT_TRUE(converter.IsProducing());
    StepSeconds(0.4);
    EXPECT_FALSE(converter.IsProducing());
    EXPECT_EQ(stops.size(), 1);
    // The thaw brings back the boosted speed of 2, not the plain 1.
    EXPECT_THAT(speeds, ElementsAre(Field(&RoundBarSpeedChangedSignal::Speed, 2.0f),
                                    Field(&RoundBarSpeedChangedSignal::Speed, 0.0f),
                                    Field(&RoundBarSpeedChangedSignal::Speed, 2.0f)));
    EXPECT_EQ(Stock(EResourceType::Food), 0);
    EXPECT_EQ(Stock(EResourceType::Wood), 0);
}

TEST_F(ProductionTest, AGeneratorStopsForGoodWhenWorkStartsAndTheWorkGivesNothing) {
    StateController& spring = Spawn("objects/test/generator");
    StepSeconds(3.2);
    EXPECT_EQ(Stock(EResourceType::Food), 1);

    // Work is started and finished with no time between. The 10 s after it are about three times
    // the span that brought the first Food, and the stock stays at 1, so neither the generator nor
    // the work has added anything.
    spring.OnInteractionStarted();
    spring.OnInteractionFinished(1);
    StepSeconds(10);

    EXPECT_EQ(Stock(EResourceType::Food), 1);
    EXPECT_TRUE(StateOf<ResourceGeneratorState>(spring, 0).IsStopped());
}

TEST_F(ProductionTest, AGeneratorHintsOnlyAtACost) {
    StateController& spring = Spawn("objects/test/generator");
    auto& generator = StateOf<ResourceGeneratorState>(spring, 0);
    RecordingHint costly;
    generator.OnHintShown(costly);
    EXPECT_EQ(costly.Type, UIHint::UIHintType::Require);
    EXPECT_EQ(costly.Rows, 1);

    // The cost is emptied on the generator's own settings after the first hint, so the second call
    // must read it afresh. A new hint is used so that the row from the first one is not counted
    // again.
    generator.BalanceSettings->Cost.clear();
    RecordingHint free;
    generator.OnHintShown(free);
    EXPECT_EQ(free.Type, UIHint::UIHintType::None);
    EXPECT_EQ(free.Rows, 0);
}

}  // namespace
}  // namespace Game
