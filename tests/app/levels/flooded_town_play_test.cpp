#include <algorithm>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "interactables/kinds/boats/skeleton_animation_ship_passenger.h"
#include "level/goals/goal_signals.h"
#include "level/sublevels/sub_level_manager.h"
#include "tests/level/play/play_test.h"
#include "workers/citizens/flooded_controller.h"
#include "workers/worker_facade.h"

namespace Game {
namespace {

using Engine::SceneObject;
using Engine::Vector2;
using Engine::Vector3;

/// The nineteenth level, the flooded lower town, played through the real pointer: its townsfolk and their boat.
class FloodedTownPlayTest : public Testing::PlayTest {
protected:
    void SetUp() override { PlayWithoutTheScript(18); }

    /// The crew clears the stair and goes down with wood and food for the east house.
    void GoDown() {
        Work("woodpile");
        Work("stair");
        Work("woodpile");
        Work("woodpile");
        GoBy("stair", ESubLevelType::SubDown0);
        EXPECT_EQ(Stock(EResourceType::Wood), 4);
    }

    /// Takes the crew through the stair and waits until the floor that it leads to is shown and the crew is out.
    void GoBy(const std::string& stair, ESubLevelType floor) {
        Work(stair);
        ASSERT_TRUE(StepUntil([&] { return Get<SubLevelManager>().GetSubLevelType() == floor; }, 30));
        StepSeconds(3);
    }

    static SceneObject* Townsman() {
        for (WorkerFacade* walker : Engine::Scenes::FindComponents<WorkerFacade>()) {
            if (dynamic_cast<FloodedController*>(&walker->GetWorkerController()) != nullptr) {
                return &walker->Object();
            }
        }
        return nullptr;
    }

    static float DistanceTo(const SceneObject& walker, const std::string& marker) {
        const Vector3 apart = walker.GetPosition() - Level().Find("Scenery/" + marker)->GetPosition();
        return Vector2{apart.X, apart.Y}.Length();
    }

    static int TownsfolkCounted(const std::vector<GoalEventSignal>& events) {
        return static_cast<int>(std::ranges::count(events, std::string("townsfolk"), &GoalEventSignal::String));
    }
};

// A townsman let out while the lane to the boat is barred and the boat swamped waits by the stair's foot below; once
// the quay is seen to he comes up, boards the boat, takes a townsman's seat and counts for the goal.
TEST_F(FloodedTownPlayTest, TheTownsmanWaitsBelowUntilTheBoatIsReadyThenBoardsAndCounts) {
    const std::vector<GoalEventSignal>& events = Record<GoalEventSignal>();
    GoDown();
    Work("driftwood");
    Work("flotsam");
    Work("house");
    SceneObject* townsman = Townsman();
    ASSERT_NE(townsman, nullptr) << "the prised door let nobody out";
    ASSERT_TRUE(StepUntil([&] { return DistanceTo(*townsman, "wait") < 0.6f; }, 40))
        << "he never came to the stair's foot to wait";
    StepSeconds(5);
    EXPECT_LT(DistanceTo(*townsman, "wait"), 0.6f) << "he left while the way on was shut";
    EXPECT_EQ(TownsfolkCounted(events), 0);

    GoBy("stair_foot", ESubLevelType::Main);
    Work("berry_bush");
    Work("cargo");
    StepSeconds(5);
    EXPECT_FALSE(townsman->IsDestroyed()) << "he went while the boat was still swamped";
    Work("woodpile");
    Work("rescue_boat");
    ASSERT_TRUE(StepUntil([&] { return townsman->IsDestroyed(); }, 60)) << "he never boarded";
    EXPECT_EQ(TownsfolkCounted(events), 1);
    const SceneObject* seat = Level().Find("Objects/rescue_boat/Ferrying/Passengers/fisherman");
    ASSERT_NE(seat, nullptr);
    EXPECT_FALSE(seat->RequireComponent<SkeletonAnimationShipPassenger>().IsAvaibility()) << "his seat stays empty";
}

}  // namespace
}  // namespace Game
