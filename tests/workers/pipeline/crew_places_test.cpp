#include <algorithm>
#include <memory>
#include <vector>

#include "engine/scene/scene_object.h"
#include "map/tasks/task.h"
#include "tests/level/play/play_test.h"
#include "workers/ai/ai_facade.h"
#include "workers/ai/ai_movement_controller.h"
#include "workers/ai/ai_step_to_crew_place_task.h"
#include "workers/i_worker_view.h"
#include "workers/worker.h"
#include "workers/worker_facade.h"

namespace Game {
namespace {

/// The crew of a job for several, on a real level: the second level's boulder, which two roll away together.
class CrewPlacesTest : public Testing::PlayTest {
protected:
    void SetUp() override {
        Play(1);
        // Four portions of wood build the cottage's storey, which wakes the second worker.
        for (int portion = 0; portion < 4; ++portion) {
            Work("woodpile");
        }
        Work("cottage");
        ASSERT_TRUE(StepUntil([] { return Workers().size() == 2; }, 5));
    }

    static eDirection Facing(const IWorker& worker) {
        return dynamic_cast<const WorkerFacade&>(worker).GetWorkerView().GetDirection();
    }
};

TEST_F(CrewPlacesTest, TwoWorkersOfOneJobStandApartFacingTheObjectAndWalkHomeByTheRoad) {
    const std::shared_ptr<Task> boulder = Order("boulder");
    ASSERT_NE(boulder, nullptr);
    ASSERT_TRUE(StepUntil([&] { return boulder->GetStatus() == ETaskStatus::Running; }, 60));
    StepSeconds(0.5);
    const std::vector<IWorker*> crew = boulder->GetAssignedWorkers();
    ASSERT_EQ(crew.size(), 2u);
    const Vector2 first = crew[0]->GetSceneObject()->GetPosition().XY();
    const Vector2 second = crew[1]->GetSceneObject()->GetPosition().XY();
    EXPECT_GE(Distance(first, second), 0.5f) << "The two stand on one spot, drawn over each other";
    for (const IWorker* worker : crew) {
        // The boulder stands up and to the right of the road's end where they work.
        EXPECT_EQ(Facing(*worker), eDirection::TopRight);
        EXPECT_LT(DistanceFromRoad(worker->GetSceneObject()->GetPosition().XY()), 1.0f);
        EXPECT_FALSE(worker->IsWorkerBlocked()) << "A worker's place is taken for the blocked way of the boulder";
    }

    ASSERT_TRUE(Finish(boulder));
    EXPECT_TRUE(StepUntil([&] { return crew[0]->IsWorkerInBuilding() && crew[1]->IsWorkerInBuilding(); }, 20))
        << "The crew did not walk home";
}

TEST_F(CrewPlacesTest, TheCrewSetsToWorkInTheFrameTheLastOfItArrives) {
    const std::shared_ptr<Task> boulder = Order("boulder");
    ASSERT_NE(boulder, nullptr);
    ASSERT_TRUE(StepUntil([&] { return boulder->GetAssignedWorkersCount() == 2; }, 10));
    // A worker has arrived once it has walked and stopped; the first one's arrival is also told by the task's status.
    auto* second = dynamic_cast<IAIFacade*>(boulder->GetAssignedWorkers()[1]);
    ASSERT_NE(second, nullptr);
    int frame = 0;
    int firstArrived = -1;
    int secondArrived = -1;
    bool secondWalked = false;
    while (boulder->GetStatus() != ETaskStatus::Running && frame < 3600) {
        Step();
        ++frame;
        if (firstArrived < 0 && boulder->GetStatus() == ETaskStatus::WaitingOthers) {
            firstArrived = frame;
        }
        const bool isWalking = second->GetMovementController().IsMoving();
        secondWalked = secondWalked || isWalking;
        if (secondArrived < 0 && secondWalked && !isWalking) {
            secondArrived = frame;
        }
    }
    ASSERT_EQ(boulder->GetStatus(), ETaskStatus::Running);
    ASSERT_GE(firstArrived, 0);
    ASSERT_GE(secondArrived, 0);
    EXPECT_LE(frame - std::max(firstArrived, secondArrived), 2)
        << "The crew waited for a worker who had arrived, while it stepped aside";
}

/// However the way to the object runs, each further worker stands apart from the others and no nearer the back of the
/// map than the stand, so that the object never hides it.
TEST(CrewPlaceTest, EachFurtherWorkerStandsApartAndNeverBehindTheStand) {
    const Vector2 stand{0, 0};
    for (const Vector2 object : {Vector2{1, 0}, Vector2{-1, 0}, Vector2{0, 1}, Vector2{0, -1}, Vector2{0.8f, 0.6f}}) {
        std::vector<Vector2> places{stand};
        for (int index = 1; index <= 4; ++index) {
            const Vector2 place = AIStepToCrewPlaceTask::ChoosePlace(stand, object, index);
            for (const Vector2 other : places) {
                EXPECT_GE(Distance(place, other), 0.5f)
                    << "worker " << index << " towards " << object.X << ", " << object.Y;
            }
            if (object.Y == 0) {
                EXPECT_LE(place.Y, stand.Y) << "worker " << index << " stands behind, towards " << object.X;
            }
            places.push_back(place);
        }
    }
    EXPECT_EQ(AIStepToCrewPlaceTask::ChoosePlace(stand, {1, 0}, 0), stand);
}

}  // namespace
}  // namespace Game
