#include <string>

#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "interactables/homes/worker_building.h"
#include "interactables/kinds/van/super_van.h"
#include "map/buildings/i_building_manager.h"
#include "meta/boosters/booster_scene_settings.h"
#include "tests/level/authoring/level_test.h"
#include "tests/support/screenshot.h"

namespace Game {
namespace {

/// The production van parked at the cottage of a shipped level, as the booster parks it.
class VanParkingTest : public Testing::LevelTest, public testing::WithParamInterface<int> {
protected:
    static WorkerBuilding& Cottage() {
        return dynamic_cast<WorkerBuilding&>(
            *Get<IBuildingManager>().GetBuildingForWorkerType(EWorkerType::Worker, ESubLevelType::Main));
    }
};

TEST_P(VanParkingTest, TheVanItsDroneAndItsGoodsStayOnThePlayAreaAndOffTheOtherObjects) {
    LoadLevel(GetParam());
    WorkerBuilding& cottage = Cottage();
    cottage.AppliedBooster(BoosterSceneSettings{.BoosterType = BoosterType::ProductionVan});
    Step(2);
    const auto* van = dynamic_cast<const SuperVan*>(cottage.GetCurrentState());
    ASSERT_NE(van, nullptr) << "The cottage did not switch to its van states";
    // To look at beside the level's other objects.
    const Testing::Screenshot shot("van_parked_at_level_" + std::to_string(GetParam() + 1));
    const VanGround ground = van->GetGround();
    const Rect playArea{{-11, -5.5f}, {11, 5}};
    for (const Rect& part : {ground.Van, ground.Goods}) {
        EXPECT_TRUE(playArea.Contains(part.Min) && playArea.Contains(part.Max))
            << "Off the map: " << part.Min.X << ", " << part.Min.Y << " to " << part.Max.X << ", " << part.Max.Y;
        for (const StateController* other : Engine::Scenes::FindComponents<StateController>()) {
            for (const Engine::Collider* collider : other->Object().GetComponentsInChildren<Engine::Collider>()) {
                EXPECT_TRUE(other == &cottage || !collider->IsEnabled() || !collider->GetBounds().Overlaps(part))
                    << "On " << other->Object().GetName();
            }
        }
    }
    // Its goods lie where it was parked, and the drone lands there.
    EXPECT_TRUE(ground.Goods.Contains(van->GetGoodsRowStart().XY()));
}

// The van is offered from the seventh level on; the fourth's cottage stands at the map's right edge.
INSTANTIATE_TEST_SUITE_P(Levels, VanParkingTest, testing::Values(3, 6, 7, 8, 9, 10, 11),
                         [](const testing::TestParamInfo<int>& info) {
                             return "level_" + std::to_string(info.param + 1);
                         });

}  // namespace
}  // namespace Game
