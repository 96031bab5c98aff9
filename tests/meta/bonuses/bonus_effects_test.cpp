/*
 * Plays the first level and checks what the bonuses do to it: speed factors on workers, a delivery
 * of food and wood, and firework strikes on objects. Most tests start a bonus through a signal on
 * the bus and then step time until its effect shows. The last one calls the strike handler
 * directly, the way a booster does, so no bonus unit is involved.
 */
#include "engine/assets/templates/template.h"
#include "engine/scene/scene_object.h"
#include "interactables/framework/base_state.h"
#include "map/resources/i_resource_manager.h"
#include "map/workers/i_worker_manager.h"
#include "meta/bonuses/bonus.h"
#include "meta/bonuses/bonus_manager.h"
#include "meta/bonuses/bonus_signals.h"
#include "meta/bonuses/fireworks_strike_handler.h"
#include "tests/level/authoring/level_test.h"
#include "workers/worker.h"
#include "workers/worker_speed_multiplier.h"

namespace Game {
namespace {

using namespace testing;

class BonusEffectsTest : public Testing::LevelTest {
protected:
    void SetUp() override { PlayLevel(0); }

    static int WorkersWith(std::string_view id) {
        int count = 0;
        for (const IWorker* worker : Get<IWorkerManager>().GetAllWorkersOnAllSubLevel()) {
            // Counts matching factors, not workers. A factor applied twice to one worker would
            // push the sum above the number of workers and fail the comparison.
            count +=
                static_cast<int>(std::ranges::count(worker->GetAllSpeedMultipliers(), id, &WorkerSpeedMultiplier::id));
        }
        return count;
    }
};

TEST_F(BonusEffectsTest, TheSpeedBonusesLastUntilTheirStopAndLeaveOtherFactorsAlone) {
    const int workers = static_cast<int>(Get<IWorkerManager>().GetAllWorkersOnAllSubLevel().size());
    ASSERT_GT(workers, 0);

    Bus().Fire(StartBonusSignal{BonusType::Acceleration});
    Bus().Fire(StartBonusSignal{BonusType::SuperWorker});
    // The second start of the same bonus must not stack another factor on the workers.
    Bus().Fire(StartBonusSignal{BonusType::SuperWorker});
    EXPECT_EQ(WorkersWith(WorkerSpeedMultiplierIds::BonusAcceleration), workers);
    EXPECT_EQ(WorkersWith(WorkerSpeedMultiplierIds::BonusSuperWorker), workers);

    Bus().Fire(StopBonusSignal{BonusType::Acceleration});
    EXPECT_EQ(WorkersWith(WorkerSpeedMultiplierIds::BonusAcceleration), 0);
    EXPECT_EQ(WorkersWith(WorkerSpeedMultiplierIds::BonusSuperWorker), workers);
    // Empties the error log without judging it; this test makes no statement about those messages.
    TakeErrors();
}

TEST_F(BonusEffectsTest, QuickResourcesDropTheWholePartOfTheMultiplierOfFoodAndWood) {
    BonusManager& bonuses = Get<BonusManager>();
    // The callback selects which set of bonuses is in use, so it has to be in place before the
    // state is loaded.
    bonuses.SetIsBoostersReworkCallback([] { return false; });
    bonuses.LoadLastState();
    const int food = Get<IResourceManager>().GetResourceCount(EResourceType::Food);
    const int wood = Get<IResourceManager>().GetResourceCount(EResourceType::Wood);

    Bus().Fire(StartBonusSignal{BonusType::QuickResources});
    // The stock fills when the crate has landed.
    StepSeconds(1.1);
    // At 1.1 seconds the crate is still on its way. After 0.2 more, at 1.3 in total, both stocks
    // must have grown by five.
    EXPECT_EQ(Get<IResourceManager>().GetResourceCount(EResourceType::Food), food);
    StepSeconds(0.2);

    EXPECT_EQ(Get<IResourceManager>().GetResourceCount(EResourceType::Food), food + 5);
    EXPECT_EQ(Get<IResourceManager>().GetResourceCount(EResourceType::Wood), wood + 5);
}

TEST_F(BonusEffectsTest, AStrikeWithNothingToHitEndsAtOnceAndKeepsTheSpentUnit) {
    EXPECT_TRUE(Get<FireworksStrikeHandler>().TargetExists()) << "the stump and the ripe bush take rockets";
    // These two are the level's only objects that rockets accept, so hiding them leaves the strike
    // without a target.
    Object("stump").SetActive(false);
    Object("berry_bush").SetActive(false);
    EXPECT_FALSE(Get<FireworksStrikeHandler>().TargetExists());
    BonusManager& bonuses = Get<BonusManager>();
    bonuses.SetIsBoostersReworkCallback([] { return false; });
    bonuses.LoadLastState();
    const int count = bonuses.GetBonusCount(BonusType::FireworksStrikeBonus);

    Bus().Fire(StartBonusSignal{BonusType::FireworksStrikeBonus});

    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("FireworksStrikeBonus: NO TARGETS FOUND, activation number: 1")));
    // One frame is enough for the empty strike to end; it does not wait for rockets that were
    // never launched.
    Step();
    EXPECT_FALSE(bonuses.GetBonus(BonusType::FireworksStrikeBonus)->IsActive());
    // The unit is taken at the start and not given back, although nothing was hit.
    EXPECT_EQ(bonuses.GetBonusCount(BonusType::FireworksStrikeBonus), count - 1);
}

TEST_F(BonusEffectsTest, ABoosterStrikeHitsAFoodSourceAndItsResourceCollectsItself) {
    SceneObject& bush = GetContainer().Instantiate(
        Asset<Template>("objects/sources/berry_bush"),
        {.Parent = &Level(), .Prepare = [](SceneObject& object) {
             // Inactive states are included, because a state that is switched off while the object
             // is being prepared would otherwise miss the flag.
             for (BaseState* state : object.GetComponentsInChildren<BaseState>(Inactive::Include)) {
                 state->CanBeRocketTarget = true;
             }
         }});
    Step();
    FireworksStrikeHandler& strike = Get<FireworksStrikeHandler>();
    const auto& hits = Record<BonusAppliedSignal>();
    const int food = Get<IResourceManager>().GetResourceCount(EResourceType::Food);

    strike.OnBoosterActivation();
    ASSERT_TRUE(strike.IsAimFirework());
    // The aim flag falls once the strike is over. The limit of 10 turns a strike that never ends
    // into a failure instead of a hang.
    ASSERT_TRUE(StepUntil([&] { return !strike.IsAimFirework(); }, 10));

    EXPECT_THAT(hits, Contains(Field(&BonusAppliedSignal::Target, &bush)));
    // No click is made on the bush or its fruit in this time, so a larger stock proves that the
    // resource was collected by itself.
    StepSeconds(6);
    EXPECT_GT(Get<IResourceManager>().GetResourceCount(EResourceType::Food), food);
}

}  // namespace
}  // namespace Game
