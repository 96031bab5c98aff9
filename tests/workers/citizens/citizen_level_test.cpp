#include <gmock/gmock.h>

#include "engine/assets/templates/template.h"
#include "engine/scene/scene_object.h"
#include "interactables/framework/state_controller.h"
#include "interactables/kinds/boats/ship_boat_state.h"
#include "interactables/kinds/boats/skeleton_animation_ship_passenger.h"
#include "level/goals/goal_signals.h"
#include "level/goals/worker_home_signals.h"
#include "map/workers/i_worker_manager.h"
#include "tests/level/play/play_test.h"
#include "workers/ai/ai_movement_controller.h"
#include "workers/citizens/citizen_comics_animation_controller.h"
#include "workers/citizens/citizen_playing_handler.h"
#include "workers/citizens/flooded_controller.h"
#include "workers/worker_facade.h"

namespace Game {
namespace {

using namespace testing;

/// The test map of a townsman beyond a heap of rubble, whose way to the landing passes a second heap: the last level
/// group's version of a level of the last pack.
constexpr int Townsman = 38;

class CitizenLevelTest : public Testing::PlayTest {
protected:
    void SetUp() override {
        Group = GameLevelGroup::E;
        Play(Townsman);
        Bus().Subscribe<WorkerMovingToHomeSignal>(this, [this] { _heard.emplace_back("moving"); });
        Bus().Subscribe<WorkerMovedToHomeSignal>(this, [this] { _heard.emplace_back("moved"); });
        Bus().Subscribe<GoalEventSignal>(this, [this] { _heard.emplace_back("goal"); });
    }
    void TearDown() override {
        Bus().UnsubscribeAll(this);
        PlayTest::TearDown();
    }

    static WorkerFacade* Citizen() {
        for (IWorker* worker : Workers()) {
            if (worker->GetWorkerType() == EWorkerType::Citizen) {
                return dynamic_cast<WorkerFacade*>(worker);
            }
        }
        return nullptr;
    }
    static float DistanceTo(const WorkerFacade& citizen, const std::string& marker) {
        const Vector3 apart = citizen.Object().GetPosition() - Level().Find("Scenery/" + marker)->GetPosition();
        return Vector2{apart.X, apart.Y}.Length();
    }

    std::vector<std::string> _heard;
};

TEST_F(CitizenLevelTest, OnceItsWayIsOpenItWaitsForTheLandingAndThenBoardsAndCounts) {
    WorkerFacade* citizen = Citizen();
    ASSERT_NE(citizen, nullptr);
    const Vector3 start = citizen->Object().GetPosition();
    StepSeconds(3);
    EXPECT_EQ(citizen->Object().GetPosition(), start) << "it set off while the rubble cut it off";

    ASSERT_TRUE(Finish(Order("rubble")));
    // The way on from the "Resolve" marker is shut by the gate: it waits around the "Wait" marker.
    ASSERT_TRUE(StepUntil([&] { return std::abs(DistanceTo(*citizen, "wait") - 0.85f) < 0.05f; }, 60));
    StepSeconds(2);
    EXPECT_NEAR(DistanceTo(*citizen, "wait"), 0.85f, 0.05f) << "it did not wait there";
    EXPECT_THAT(_heard, IsEmpty());

    const std::shared_ptr<Task> gate = Order("gate");
    ASSERT_NE(gate, nullptr);
    ASSERT_TRUE(Finish(gate));
    ASSERT_TRUE(StepUntil([] { return Citizen() == nullptr; }, 60)) << "it never left";
    EXPECT_THAT(_heard, ElementsAre("moving", "moved", "goal"));
    EXPECT_THAT(CompletedGoals(), Contains("townsfolk"));
    // The "Finish" marker lies on the landing, whose way point the boat holds: he sits in its first seat of his look.
    SceneObject& seat =
        *Object("boat").GetComponentInChildren<ShipBoatState>()->Object().Find("Passengers")->Find("chief");
    EXPECT_FALSE(seat.RequireComponent<SkeletonAnimationShipPassenger>().IsAvaibility()) << "he never boarded";
}

// A boat may let go of the landing's way point, so that the townsfolk walk on board, as a mended swamped boat does:
// moored there all the same, it seats him.
TEST_F(CitizenLevelTest, ABoatThatLetsGoOfTheLandingStillTakesHimAboard) {
    Object("boat").RequireComponent<StateController>().DetachFromPath();
    ASSERT_TRUE(Finish(Order("rubble")));
    ASSERT_TRUE(Finish(Order("gate")));
    ASSERT_TRUE(StepUntil([] { return Citizen() == nullptr; }, 60)) << "it never left";

    SceneObject& seat =
        *Object("boat").GetComponentInChildren<ShipBoatState>()->Object().Find("Passengers")->Find("chief");
    EXPECT_FALSE(seat.RequireComponent<SkeletonAnimationShipPassenger>().IsAvaibility()) << "he is shown in no seat";
}

TEST_F(CitizenLevelTest, ItsComicsFigureShowsOnlySoManyTimes) {
    WorkerFacade* citizen = Citizen();
    ASSERT_NE(citizen, nullptr);
    auto& comics =
        dynamic_cast<CitizenComicsAnimationController&>(citizen->Object().GetContainer().Resolve<IComicsController>());
    for (int showing = 0; showing < 3; ++showing) {
        EXPECT_TRUE(comics.TryEnable(EComicsAnim::Idle)) << showing;
        showing % 2 == 0 ? comics.Disable() : comics.Skip();
    }
    EXPECT_FALSE(comics.TryEnable(EComicsAnim::Idle));
}

// A flooded citizen below the floors that the markers lie on has no route: it is told, and walks to the cottage.
TEST_F(CitizenLevelTest, AFloodedCitizenWithoutMarkersOnItsFloorsTakesTheWayToTheCottage) {
    ASSERT_TRUE(Finish(Order("rubble")));
    SceneObject& made = Level().GetContainer().Instantiate(Asset<Template>("workers/flooded_citizen"),
                                                           {.Position = Object("house").GetPosition()});
    Step();
    auto& flooded = made.RequireComponent<WorkerFacade>();
    flooded.SetSubLevelType(ESubLevelType::SubDown0);
    auto& route = dynamic_cast<FloodedController&>(flooded.GetWorkerController());
    route.TargetController = &Object("house").RequireComponent<StateController>();
    route.GoHomeTask(0);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("FloodedController: Points \"Wait\" and \"Resolve\" set wrong")));

    ASSERT_TRUE(StepUntil([&] { return made.IsDestroyed(); }, 60)) << "it never arrived";
    EXPECT_THAT(_heard, ElementsAre("goal")) << "a flooded citizen fires no signals of walking home";
}

}  // namespace
}  // namespace Game
