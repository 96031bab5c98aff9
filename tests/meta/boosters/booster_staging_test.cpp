#include "content/scenes/scene_manager.h"
#include "interactables/homes/worker_building.h"
#include "level/states/game_manager.h"
#include "map/resources/i_resource_manager.h"
#include "map/workers/i_worker_manager.h"
#include "meta/boosters/booster_promo_handler.h"
#include "meta/boosters/booster_scene_handler.h"
#include "meta/boosters/booster_signals.h"
#include "save/save_manager.h"
#include "save/storage/save_storage.h"
#include "tests/level/authoring/level_test.h"
#include "workers/worker.h"
#include "workers/worker_speed_multiplier.h"

namespace Game {
namespace {

using namespace testing;

class BoosterStagingTest : public Testing::LevelTest {
protected:
    /// The ids of the booster factors that each worker of the level carries, in the order the workers were made.
    static std::vector<std::vector<std::string>> BoosterFactors() {
        std::vector<std::vector<std::string>> factors;
        for (const IWorker* worker : Get<IWorkerManager>().GetAllWorkersOnAllSubLevel()) {
            std::vector<std::string>& ids = factors.emplace_back();
            for (const WorkerSpeedMultiplier& multiplier : worker->GetAllSpeedMultipliers()) {
                if (multiplier.id.starts_with("booster.")) {
                    ids.push_back(multiplier.id);
                }
            }
        }
        return factors;
    }

    /// Starts the level again with boosters won by advertisements, and stages them.
    void StageAgainWith(const std::vector<BoosterType>& boosters) {
        for (const BoosterType booster : boosters) {
            Get<BoosterPromoHandler>().SetPromoBooster(booster, 1);
        }
        Get<GameManager>().ChangeState(GameState::LevelLoading);
        ASSERT_TRUE(StepUntil([] { return Get<GameManager>().GetCurrentState() == GameState::PreGameplay; }, 30));
    }
};

TEST_F(BoosterStagingTest, AWonBoosterIsStagedOnTheLevelAndForgottenWhenPlayBegins) {
    PlayLevel(0);
    // The next start of the same level, with a box of resources won by an advertisement.
    Get<BoosterPromoHandler>().SetPromoBooster(BoosterType::QuickResources, 1);
    const auto& stops = Record<BoostersStopAppliedSignal>();
    Get<GameManager>().ChangeState(GameState::LevelLoading);
    ASSERT_TRUE(StepUntil([] { return Get<GameManager>().GetCurrentState() == GameState::BoosterApplying; }));
    const int food = Get<IResourceManager>().GetResourceCount(EResourceType::Food);

    ASSERT_TRUE(StepUntil([] { return Get<GameManager>().GetCurrentState() == GameState::PreGameplay; }));

    EXPECT_THAT(stops, SizeIs(1));
    EXPECT_EQ(Get<IResourceManager>().GetResourceCount(EResourceType::Food), food + 10);
    EXPECT_THAT(Get<BoosterSceneHandler>().GetAppliedBoosters(), ElementsAre(BoosterType::QuickResources));
    EXPECT_TRUE(Get<BoosterPromoHandler>().IsEmptyPromoBoosters());
}

TEST_F(BoosterStagingTest, ABoostersFactorGoesOnlyToTheWorkersThereWhenItsStepTakesThem) {
    const std::vector<std::string> both{"booster.acceleration", "booster.super_worker"};
    PlayLevel(0);
    StageAgainWith({BoosterType::Acceleration, BoosterType::ProductionVan, BoosterType::SuperWorker});
    // The van, staged between the two, wakes the cottage's other workers: the speed-up is staged before them, the
    // super worker after.
    const std::vector<std::vector<std::string>> factors = BoosterFactors();
    ASSERT_GE(factors.size(), 2u);
    EXPECT_EQ(factors.front(), both);
    EXPECT_THAT(std::vector(factors.begin() + 1, factors.end()), Each(ElementsAre("booster.super_worker")));

    StageAgainWith({BoosterType::Acceleration, BoosterType::SuperWorker});
    // A worker that an upgrade wakes in play works and walks at its own pace.
    Object("cottage").RequireComponent<WorkerBuilding>().OnInteractionFinished(1);
    StepSeconds(0.1);
    EXPECT_THAT(BoosterFactors(), ElementsAre(both, IsEmpty()));
    TakeErrors();
}

}  // namespace
}  // namespace Game
