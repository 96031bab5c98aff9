#include <gmock/gmock.h>

#include "engine/animation/figure_player.h"
#include "engine/animation/figure_renderer.h"
#include "engine/container/signal_bus.h"
#include "engine/graphics/renderers/sprite_renderer.h"
#include "interactables/framework/object_signals.h"
#include "interactables/kinds/accumulators/accumulator_animation_handler.h"
#include "interactables/kinds/accumulators/accumulator_state.h"
#include "map/interactables/interactable_signals.h"
#include "tests/interactables/kinds/kind_test.h"

namespace Game {
namespace {

using Stacks = ResourceStacks;

/// Building sites on an empty map, fed by hand as the workers' deliveries feed them.
class AccumulatorTest : public Testing::KindTest {
protected:
    AccumulatorState& Site(const std::string& key = "objects/accumulators/building_site") {
        _site = &Spawn(key);
        return StateOf<AccumulatorState>(*_site, 0);
    }

    int StateIndex() const { return _site->GetCurrentStateIndex(); }
    StateController& Controller() const { return *_site; }
    SceneObject& Part(const std::string& name) const { return *_site->Object().FindDescendant(name); }

private:
    StateController* _site = nullptr;
};

TEST(AccumulateExecutorTest, CountsOnlyFallAndNeverBelowNothingAndWhatLiesThereAlreadyIsTakenOff) {
    AccumulateExecutor executor;
    EXPECT_THROW(executor.TryAccummulate({{1, EResourceType::Wood}}), AccumulateExecutorInitializeException);
    EXPECT_THROW((void)executor.GetNeedResources(), AccumulateExecutorInitializeException);

    executor.ExistsResources = {{1, EResourceType::Bone}};
    const Stacks cost = {{5, EResourceType::Wood}, {3, EResourceType::Bone}};
    executor.SetResources(cost);
    EXPECT_EQ(executor.GetNeedResources(), (Stacks{{5, EResourceType::Wood}, {2, EResourceType::Bone}}));

    EXPECT_FALSE(executor.TryPreAccummulate({{7, EResourceType::Wood}, {4, EResourceType::Food}}));
    EXPECT_EQ(executor.GetNeedWithoutPreAccummulateResources(), (Stacks{{2, EResourceType::Bone}}));
    EXPECT_EQ(executor.GetNeedResources().front(), (ResourceStack{5, EResourceType::Wood})) << "sent is not arrived";
    EXPECT_TRUE(executor.TryAccummulate({{5, EResourceType::Wood}, {2, EResourceType::Bone}}));
    EXPECT_FALSE(executor.IsNeedResources());
    EXPECT_EQ(cost.front().ResourceCount, 5) << "the balance's cost is never the bookkeeping";
}

// Two workers carry 3 wood each to a site that wants 4: each set-out lowers what is still to send, the site takes no
// task of its own until both have arrived, and the second arrival, with a unit too many, raises the frame.
TEST_F(AccumulatorTest, DeliveriesOnTheirWayAreNotAskedForAgainAndTheLastArrivalRaisesTheSite) {
    AccumulatorState& site = Site();
    const auto& changes = Record<StateChangedGlobalSignal>();
    site.PreAccumulate({{3, EResourceType::Wood}});
    EXPECT_EQ(site.GetCostResources(), (Stacks{{1, EResourceType::Wood}}));
    EXPECT_FALSE(site.Interactable);
    site.PreAccumulate({{3, EResourceType::Wood}});
    EXPECT_TRUE(site.GetCostResources().empty());

    site.Accumulate({{3, EResourceType::Wood}});
    EXPECT_EQ(site.GetNeedResources(), (Stacks{{1, EResourceType::Wood}}));
    EXPECT_FALSE(site.Interactable) << "one delivery is still on its way";
    EXPECT_EQ(StateIndex(), 0);
    EXPECT_EQ(changes.size(), 3);

    site.Accumulate({{3, EResourceType::Wood}});
    EXPECT_TRUE(site.Interactable);
    EXPECT_EQ(StateIndex(), 1) << "the frame stands";
}

// One that only collects deliveries, as a queue's wish, is shut to taps while they are on their way and stays so once
// they are in: only one that took taps before takes them again.
TEST_F(AccumulatorTest, TheLastArrivalOpensTheSiteToTapsOnlyIfItTookThemBefore) {
    AccumulatorState& site = Site();
    site.Interactable = false;
    site.PreAccumulate({{1, EResourceType::Wood}});
    site.PreAccumulate({{1, EResourceType::Wood}});
    site.Accumulate({{1, EResourceType::Wood}});
    site.Accumulate({{1, EResourceType::Wood}});
    EXPECT_FALSE(site.Interactable);
    EXPECT_EQ(site.GetNeedResources(), (Stacks{{2, EResourceType::Wood}}));
}

TEST_F(AccumulatorTest, ADeliveryOfAnUnwantedKindCountsAsAnArrivalAndChangesNothingElse) {
    AccumulatorState& site = Site();
    site.PreAccumulate({{2, EResourceType::Food}});
    site.Accumulate({{2, EResourceType::Food}});
    EXPECT_TRUE(site.Interactable);
    EXPECT_EQ(site.GetNeedResources(), (Stacks{{4, EResourceType::Wood}}));
    EXPECT_EQ(StateIndex(), 0);
}

TEST_F(AccumulatorTest, ARocketBringsOneUnitOrWithItsFlagTheWholeCostAndNeverMovesTheSiteByItself) {
    AccumulatorState& site = Site();
    EXPECT_FALSE(site.TryChangeStateAfterFireworkRocketHit());
    EXPECT_EQ(site.GetNeedResources(), (Stacks{{3, EResourceType::Wood}}));

    site.FireworkIncreaseAllIn = true;
    EXPECT_FALSE(site.TryChangeStateAfterFireworkRocketHit());
    EXPECT_EQ(StateIndex(), 1) << "the whole cost arrived";
}

// The slate shows every icon from the first change on, and lets the wood go once no more wood has to be sent, but
// not before; a queue's new customer who wants wood again brings it back.
TEST_F(AccumulatorTest, TheSlateLetsAKindGoOnceItIsAllOnItsWayAndANewCustomerBringsItBack) {
    AccumulatorState& site = Site();
    Get<GameManager>().ChangeState(GameState::BoosterApplying);
    auto& icon = Part("WoodIcon").RequireComponent<SpriteRenderer>();
    EXPECT_EQ(icon.GetAlpha(), 1);
    site.PreAccumulate({{2, EResourceType::Wood}});
    site.Accumulate({{2, EResourceType::Wood}});
    EXPECT_EQ(icon.GetAlpha(), 1) << "two are still to be sent";
    site.PreAccumulate({{2, EResourceType::Wood}});
    site.Accumulate({{1, EResourceType::Wood}});
    EXPECT_EQ(icon.GetAlpha(), 0);

    site.Init();
    Controller().Object().RequireComponent<Scope>().GetContainer().Resolve<SignalBus>().Fire(AdditionalUpdateSignal{});
    EXPECT_EQ(icon.GetAlpha(), 1);
}

// Four bones and four clips: each bone sent plays the next clip, and a change that sends none plays nothing.
TEST_F(AccumulatorTest, AStepFigurePlaysOneClipForEachUnitSent) {
    AccumulatorState& wall = Site("objects/test/stepping_wall");
    Get<GameManager>().ChangeState(GameState::BoosterApplying);
    auto& figure = dynamic_cast<FigurePlayer&>(Part("Courses").RequireComponent<FigureRenderer>());
    EXPECT_EQ(figure.TimeScale, 0) << "it stands still until the first bone";
    std::vector<std::string> played;
    for (int sent = 0; sent < 4; ++sent) {
        wall.PreAccumulate({{1, EResourceType::Bone}});
        wall.Accumulate({{0, EResourceType::Bone}});
        played.push_back(figure.GetClipName());
    }
    EXPECT_THAT(played, testing::ElementsAre("idle", "press", "finish", "ready"));
    EXPECT_EQ(figure.TimeScale, 1);
}

TEST_F(AccumulatorTest, AnAnimationSetKnowsTheLooksOfItsCountsOnly) {
    AnimationResourceSet set;
    set.AnimationList = {"one", "two", "three"};
    EXPECT_NO_THROW(set.SetAnimation(3));
    EXPECT_THROW(set.SetAnimation(4), std::out_of_range);
    EXPECT_THROW(set.SetAnimation(-1), std::out_of_range);
}

TEST_F(AccumulatorTest, AProgressHandlerUnderAStateThatCollectsNothingStopsTheObject) {
    EXPECT_THAT([this] { Spawn("objects/test/misplaced_icons"); },
                testing::ThrowsMessage<std::runtime_error>(testing::StrEq(
                    "AccumulatorIconHandler Board on Work do not exists IAccumulatorProvider in parent")));
}

}  // namespace
}  // namespace Game
