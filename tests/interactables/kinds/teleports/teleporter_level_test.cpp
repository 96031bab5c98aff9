/*
 * Follows one worker through a pipe in a played level and checks that he is hidden inside it,
 * shown again beyond it, and marked by a flash at each end. The test orders a bush on the far
 * side, then samples the worker and the effect player step by step until he has passed the far
 * hatch. What happens only for a moment is gathered in flags and a list during the walk and judged
 * afterwards, when speed and visibility must be back to normal.
 */
#include <algorithm>
#include <cmath>
#include <vector>

#include <gmock/gmock.h>

#include "engine/scene/scene_object.h"
#include "fx/player/fx_playable.h"
#include "fx/player/fx_player.h"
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

    /// Where the teleport flashes that the level's effect player plays now stand.
    static std::vector<float> FlashesAlongX() {
        std::vector<float> flashes;
        for (const FXPlayable* playable : Get<FXPlayer>().GetPlayables()) {
            if (playable->Object().GetName() == "TeleportFlash") {
                flashes.push_back(playable->Object().GetPosition().X);
            }
        }
        return flashes;
    }

    // The multiplier is found by its id, so other boosts on the worker do not count.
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
    // The far hatch lies 5 units to the right of the near one.
    const Vector3 far = near + Vector3{5, 0, 0};

    // Hidden only in the pipe: from its near hatch to its far one.
    bool wasHidden = false;
    bool wasSeenInside = false;
    std::vector<float> flashes;
    ASSERT_TRUE(StepUntil(
        [&] {
            for (const float x : FlashesAlongX()) {
                // A flash stays in place over several steps, so a position already noted is
                // skipped and each place enters the list once.
                if (std::ranges::find(flashes, x) == flashes.end()) {
                    flashes.push_back(x);
                }
            }
            const Vector3 at = worker.Object().GetPosition();
            // The margins leave out the hatches themselves, where the worker is just changing
            // over. With the near hatch at x 0, inside means between 0.3 and 4.7; the height limit
            // leaves out a path running lower down.
            const bool isInside = at.X > near.X + 0.3f && at.X < far.X - 0.3f && at.Y > near.Y - 0.5f;
            const bool isShown = worker.GetWorkerView().GetVisibility();
            // Both flags only ever turn from false to true, so one step is enough to set them for
            // good.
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
    const auto isBeside = [](float at) { return [at](float x) { return std::abs(x - at) < 1; }; };
    EXPECT_TRUE(std::ranges::any_of(flashes, isBeside(near.X))) << "no flash at the hatch it went in";
    EXPECT_TRUE(std::ranges::any_of(flashes, isBeside(far.X))) << "no flash at the hatch it came out";
    // Two seconds let the last flash end. A flash still listed then would be one that was never
    // given back.
    StepSeconds(2);
    EXPECT_THAT(FlashesAlongX(), IsEmpty()) << "the flashes went back to the level's effect player";
    EXPECT_TRUE(Finish(picking));
}

}  // namespace
}  // namespace Game
