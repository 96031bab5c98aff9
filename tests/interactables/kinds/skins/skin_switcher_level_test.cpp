#include <algorithm>

#include <gmock/gmock.h>

#include "engine/scene/scene_object.h"
#include "fx/player/fx_playable.h"
#include "fx/player/fx_player.h"
#include "map/tasks/task.h"
#include "tests/level/play/play_test.h"
#include "workers/worker.h"

namespace Game {
namespace {

using namespace testing;

/// The test map of floors, whose lane east of the cottage runs under a skin switcher's arch.
constexpr int TwoFloors = 39;

class SkinSwitcherLevelTest : public Testing::PlayTest {
protected:
    void SetUp() override {
        Group = GameLevelGroup::E;
        Play(TwoFloors);
    }

    /// Whether the level's effect player plays an arch's flash now.
    static bool IsFlashing() {
        return std::ranges::any_of(Get<FXPlayer>().GetPlayables(), [](const FXPlayable* playable) {
            return playable->Object().GetName() == "TeleportFlash";
        });
    }

    static std::string Side(const IWorker& worker) {
        const std::string skin = worker.GetSkinName();
        if (skin.find("team_blue") != std::string::npos) {
            return "blue";
        }
        return skin.find("team_red") != std::string::npos ? "red" : "";
    }
};

// Out along the lane to the stair and home again: under the arch each way, in the colours of the side it walks into.
TEST_F(SkinSwitcherLevelTest, AWorkerWalkingThroughPutsOnTheColoursOfTheSideItEnters) {
    const std::shared_ptr<Task> clearing = Order("stair");
    ASSERT_NE(clearing, nullptr);
    ASSERT_TRUE(StepUntil([&] { return clearing->GetAssignedWorkersCount() > 0; }));
    const IWorker& worker = *clearing->GetAssignedWorkers().front();
    EXPECT_EQ(Side(worker), "") << "it wore a side's colours before it passed the arch";

    std::vector<std::string> sides;
    bool flashed = false;
    ASSERT_TRUE(StepUntil(
        [&] {
            flashed |= IsFlashing();
            const std::string side = Side(worker);
            if (!side.empty() && (sides.empty() || sides.back() != side)) {
                sides.push_back(side);
            }
            return sides.size() == 2;
        },
        60));
    EXPECT_NE(sides[0], sides[1]);
    EXPECT_TRUE(flashed) << "the arch changed the colours without its flash";
    StepSeconds(2);
    EXPECT_FALSE(IsFlashing()) << "the flash stayed out of the level's effect player";
}

}  // namespace
}  // namespace Game
