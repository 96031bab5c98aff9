#include "content/scenes/scene_manager.h"
#include "level/states/game_manager.h"
#include "map/resources/i_resource_manager.h"
#include "meta/boosters/booster_promo_handler.h"
#include "meta/boosters/booster_scene_handler.h"
#include "meta/boosters/booster_signals.h"
#include "save/save_manager.h"
#include "save/storage/save_storage.h"
#include "tests/level/authoring/level_test.h"

namespace Game {
namespace {

using namespace testing;

class BoosterStagingTest : public Testing::LevelTest {};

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

}  // namespace
}  // namespace Game
