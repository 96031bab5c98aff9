#include <gmock/gmock.h>

#include "engine/scene/scene_object.h"
#include "map/tasks/task.h"
#include "tests/level/play/play_test.h"
#include "workers/i_worker_view.h"
#include "workers/worker_facade.h"

namespace Game {
namespace {

using namespace testing;

/// The test map of floors, whose main floor has a pipe under the hill to the berries beyond it.
constexpr int TwoFloors = 39;

class TeleporterLevelTest : public Testing::PlayTest {
protected:
    void SetUp() override {
        Group = GameLevelGroup::E;
        Play(TwoFloors);
    }

    static bool HasTeleportSpeed(const WorkerFacade& worker) {
        return std::ranges::any_of(worker.GetAllSpeedMultipliers(), [](const WorkerSpeedMultiplier& multiplier) {
            return multiplier.id == WorkerSpeedMultiplierIds::Teleport;
        });
    }
};

TEST_F(TeleporterLevelTest, AWorkerVanishesAtOneHatchAndShowsAgainAtTheOther) {
    const std::shared_ptr<Task> picking = Order("far_bush");
    ASSERT_NE(picking, nullptr);
    ASSERT_TRUE(StepUntil([&] { return picking->GetAssignedWorkersCount() > 0; }));
    auto& worker = dynamic_cast<WorkerFacade&>(*picking->GetAssignedWorkers().front());
    const Vector3 near = Object("pipe").GetPosition();
    const Vector3 far = near + Vector3{5, 0, 0};

    // Hidden only in the pipe: from its near hatch to its far one.
    bool wasHidden = false;
    bool wasSeenInside = false;
    ASSERT_TRUE(StepUntil(
        [&] {
            const Vector3 at = worker.Object().GetPosition();
            const bool isInside = at.X > near.X + 0.3f && at.X < far.X - 0.3f && at.Y > near.Y - 0.5f;
            const bool isShown = worker.GetWorkerView().GetVisibility();
            wasHidden |= !isShown;
            wasSeenInside |= isInside && isShown;
            return at.X > far.X + 0.5f;
        },
        60));
    EXPECT_TRUE(wasHidden);
    EXPECT_FALSE(wasSeenInside) << "the worker showed inside the pipe";
    EXPECT_TRUE(worker.GetWorkerView().GetVisibility());
    EXPECT_FALSE(HasTeleportSpeed(worker));
    EXPECT_FALSE(HasLogged("with id teleport already exists")) << "the pipe's speed is added once a passage";
    EXPECT_TRUE(Finish(picking));
}

}  // namespace
}  // namespace Game
