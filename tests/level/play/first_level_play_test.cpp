#include <algorithm>

#include "engine/device/device.h"
#include "engine/scene/scene_object.h"
#include "level/records/level_completed_manager.h"
#include "level/timer/time_manager.h"
#include "map/input/i_input_manager.h"
#include "map/input/touch_input_manager.h"
#include "map/tasks/task.h"
#include "map/tasks/task_signals.h"
#include "save/save_manager.h"
#include "save/storage/save_storage.h"
#include "tests/level/play/play_test.h"
#include "workers/worker.h"

namespace Game {
namespace {

/// The first level, played with the mouse and with a finger on a touch screen.
class FirstLevelPlayTest : public Testing::PlayTest, public testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        Device::Facts().Type = GetParam();
        Play(0);
        const bool isTouch = dynamic_cast<TouchInputManager*>(&Get<IInputManager>()) != nullptr;
        ASSERT_EQ(isTouch, std::string(GetParam()) == "Handheld");
    }

    void TearDown() override {
        Device::Facts().Type = "Desktop";
        PlayTest::TearDown();
    }
};

TEST_P(FirstLevelPlayTest, ATapIsWorkedOnTheRoadCarriedHomeAndCountedUntilTheLevelIsWon) {
    const std::vector<TaskStatusChangedSignal>& statuses = Record<TaskStatusChangedSignal>();
    ASSERT_EQ(Stock(EResourceType::Food), 2);

    // The stump takes its food when it is ordered, and the only worker walks the lane to it.
    const std::shared_ptr<Task> stump = Order("stump");
    ASSERT_NE(stump, nullptr);
    EXPECT_EQ(Stock(EResourceType::Food), 1);
    float offRoad = 0;
    const bool isCleared = StepUntil(
        [&] {
            for (const IWorker* worker : Workers()) {
                if (!worker->IsWorkerInBuilding()) {
                    offRoad = std::max(offRoad, DistanceFromRoad(worker->GetSceneObject()->GetPosition().XY()));
                }
            }
            return std::ranges::find(Removed(), stump) != Removed().end();
        },
        60);
    ASSERT_TRUE(isCleared);
    EXPECT_LT(offRoad, 0.8f) << "The worker left the road";
    std::vector<ETaskStatus> seen;
    for (const TaskStatusChangedSignal& signal : statuses) {
        if (signal.Task == stump) {
            seen.push_back(signal.ETaskStatus);
        }
    }
    EXPECT_THAT(seen, testing::IsSupersetOf({ETaskStatus::Running, ETaskStatus::Done}));
    EXPECT_THAT(CompletedGoals(), testing::ElementsAre("stumps"));

    // Wood from the pile and then from the storehouse that the stump kept out of reach.
    for (int portion = 0; portion < 3; ++portion) {
        Work("woodpile");
    }
    EXPECT_EQ(Stock(EResourceType::Wood), 3);
    Work("storehouse");
    EXPECT_EQ(Stock(EResourceType::Wood), 5);
    EXPECT_EQ(State(), GameState::Gameplay);
    // The queue rests once the level is won, so this last task stays listed.
    ASSERT_NE(Order("storehouse"), nullptr);
    EXPECT_TRUE(StepUntil([] { return State() == GameState::Victory; }, 60));

    EXPECT_EQ(Stock(EResourceType::Wood), 7);
    EXPECT_THAT(CompletedGoals(), testing::UnorderedElementsAre("stumps", "Wood"));
    // The clock stops, and once the workers are sent home the level is recorded and the next one is up.
    const int restTime = Get<TimeManager>().GetRestTime();
    StepSeconds(3);
    EXPECT_EQ(Get<TimeManager>().GetRestTime(), restTime);
    EXPECT_EQ(Get<LevelCompletedManager>().GetLevelCompletedCount(), 1);
    EXPECT_TRUE(Get<LevelCompletedManager>().IsLevelGetStar(0));
    EXPECT_EQ(Get<ISaveManager>().GetActiveStorage().GetCurrentLevel(), 1);
}

INSTANTIATE_TEST_SUITE_P(Pointers, FirstLevelPlayTest, testing::Values("Desktop", "Handheld"),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
}  // namespace Game
