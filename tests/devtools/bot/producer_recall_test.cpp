#include "devtools/bot/selection/producer_recall.h"

#include <gmock/gmock.h>

#include "devtools/bot/bot_actions.h"
#include "interactables/kinds/droppable/droppable_producing_building.h"
#include "interactables/kinds/droppable/droppable_producing_provider_state.h"
#include "interactables/kinds/production/producing_building.h"
#include "map/resources/i_resource_manager.h"
#include "map/tasks/i_task_manager.h"
#include "map/tasks/task.h"
#include "map/workers/i_worker_manager.h"
#include "save/save_manager.h"
#include "save/storage/save_storage.h"
#include "tests/devtools/bot/bot_targets.h"
#include "tests/level/authoring/level_test.h"

namespace Game {
namespace {

using namespace testing;

/// The thirty-fifth level: the camp kitchen and the plank mill keep their workers until they are called out, and the
/// rockfall wants two pairs of hands.
class ProducerRecallTest : public Testing::LevelTest {
protected:
    void SetUp() override {
        PlayLevel(34);
        Get<ISaveManager>().GetActiveStorage().SetSkipComics(true);
    }

    static bool CallOut() { return ProducerRecall::TryCallOut(*BotActions::FindLevelContainer()); }
    static std::vector<std::string> Considered() { return Testing::ConsideredByTheBot(Get<GameplayBotBehaviour>()); }
    static void Stock(int count, EResourceType type) { Get<IResourceManager>().Push({{count, type}}); }
    /// The cook has gone in: his task waits for him to be called out.
    static bool IsStaffed(const ProducingBuilding& kitchen) {
        const TaskPtr stay = Get<ITaskManager>().GetTaskForTarget(kitchen);
        return stay != nullptr && stay->GetStatus() == ETaskStatus::WaitingCancel;
    }
};

TEST_F(ProducerRecallTest, TheCookStaysInTheKitchenUntilTheStockHoldsWhatTheLevelStillAsksOfFood) {
    auto& kitchen = Object("kitchen").RequireComponent<ProducingBuilding>();
    ASSERT_TRUE(Get<ITaskManager>().TryPushTask(kitchen, false, false));
    ASSERT_TRUE(StepUntil([&] { return IsStaffed(kitchen); }, 20));
    EXPECT_FALSE(CallOut()) << "the goat, the pedlar and the rockfall want more food than the larder holds";

    Stock(10, EResourceType::Food);
    EXPECT_THAT(Considered(), Not(Contains("kitchen"))) << "a cook called out would be sent straight back";
    EXPECT_TRUE(CallOut());
    ASSERT_TRUE(StepUntil([&] { return Get<ITaskManager>().GetTaskForTarget(kitchen) == nullptr; }, 10));
    EXPECT_FALSE(CallOut());
}

// The first worker to leave lifted the hall to its chimney, which never counted the second one: the bot looked for
// him on the chimney alone and left him inside for good.
TEST_F(ProducerRecallTest, BothWorkersInTheMillAreCalledOutThoughTheFirstToLeaveLiftsTheHall) {
    Stock(1, EResourceType::Food);
    SceneObject& goat = Object("goat");
    ASSERT_TRUE(Get<ITaskManager>().TryPushTask(goat.RequireComponent<StateController>(), false, false));
    ASSERT_TRUE(StepUntil([&] { return goat.GetPosition().X > 4; }, 40)) << "fed, the goat trots on past the mill";
    auto& mill = Object("mill").RequireComponent<DroppableProducingBuilding>();
    auto& hall = dynamic_cast<DroppableProducingProviderState&>(*mill.GetStates().at(0));
    // Each of the crew dragged onto the hall once both are free.
    ASSERT_TRUE(StepUntil([] { return Get<IWorkerManager>().HasFreeWorkers(EWorkerType::Worker, 2); }, 30));
    for (IWorker* worker : Get<IWorkerManager>().GetAllWorkers(ESubLevelType::Main)) {
        ASSERT_TRUE(Get<ITaskManager>().TryPushDropTask(mill, *worker));
    }
    ASSERT_TRUE(StepUntil([&] { return hall.GetCurrentWorkerCount() == 2; }, 30));
    EXPECT_FALSE(CallOut()) << "the fence and the goal want ten planks";

    Stock(10, EResourceType::Plank);
    EXPECT_TRUE(CallOut());
    ASSERT_TRUE(StepUntil([&] { return mill.GetCurrentStateIndex() == 1; }, 10)) << "his leaving lifts the hall";
    EXPECT_TRUE(CallOut()) << "the second is still inside, on the hall's level";
    ASSERT_TRUE(StepUntil([&] { return hall.GetCurrentWorkerCount() == 0; }, 10));
    EXPECT_FALSE(CallOut());
}

}  // namespace
}  // namespace Game
