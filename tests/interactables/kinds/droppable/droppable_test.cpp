/*
 * Checks places that workers are sent to: a mill that rises a level as workers leave, a watering
 * spot tied to a flower, and a chopping block. The first tests call the controllers directly, so
 * each count and state can be read between two calls. The later ones put a real worker on a road
 * and step time until his job shows its effect. A watering spot finds its flower through the way
 * point's connected objects when play starts, so the link has to be made before the game state
 * changes.
 */
#include <gmock/gmock.h>

#include "engine/container/scope.h"
#include "engine/scene/scene_object.h"
#include "interactables/kinds/droppable/droppable_producing_building.h"
#include "interactables/kinds/droppable/droppable_producing_provider_state.h"
#include "interactables/kinds/droppable/hidden_droppable_provider_state.h"
#include "interactables/kinds/select/select_state_controller.h"
#include "map/paths/i_path_graph.h"
#include "tests/interactables/kinds/worker_road.h"
#include "workers/ai/ai_controller.h"
#include "workers/ai/ai_view_controller.h"
#include "workers/i_worker_view.h"

namespace Game {
namespace {

using ::testing::ElementsAre;

class DroppableKindsTest : public Testing::KindTest {
protected:
    // Play is entered by way of PreGameplay, and the watering spot is expected to know its flower
    // only after both changes.
    static void StartPlay() {
        Get<GameManager>().ChangeState(GameState::PreGameplay);
        Get<GameManager>().ChangeState(GameState::Gameplay);
    }
};

// The hall moved up a level as the first of two workers left, and the second one's leaving, heard by the new level
// that never counted him, drove its count to -1.
TEST_F(DroppableKindsTest, AWorkerWhoLeavesAfterTheHallMovedUpLeavesItsNewLevelEmpty) {
    auto& mill = Spawn<DroppableProducingBuilding>("objects/droppable/plank_mill");
    // Both levels are fetched up front, so the chimney's count can be read after the mill has
    // moved on from the hall.
    auto& hall = StateOf<DroppableProducingProviderState>(mill, 0);
    auto& chimney = StateOf<DroppableProducingProviderState>(mill, 1);
    EXPECT_EQ(mill.GetMaxState(), 1) << "0 is the last state";
    EXPECT_EQ(mill.GetLastTime(), std::numeric_limits<float>::max());

    mill.OnInteractionStarted();
    mill.OnInteractionStarted();
    EXPECT_EQ(hall.GetCountedWorkers(), 2);
    EXPECT_TRUE(hall.IsInteractaion());
    EXPECT_TRUE(hall.Object().Find("Two")->IsActiveSelf());
    EXPECT_THAT(mill.GetGiveResources(), ElementsAre(ResourceStack{2, EResourceType::Plank}));

    // The first leaving takes the hall from 2 to 1 and moves the mill from state 0 to 1. The
    // second therefore reaches the chimney, whose count is 0 and has to stay there.
    mill.OnInteractionFinished(1);
    EXPECT_EQ(hall.GetCountedWorkers(), 1);
    EXPECT_EQ(mill.GetCurrentStateIndex(), 1) << "each worker who leaves lifts it a level";
    mill.OnInteractionFinished(1);
    EXPECT_EQ(chimney.GetCountedWorkers(), 0);
    EXPECT_TRUE(chimney.Object().Find("Empty")->IsActiveSelf());
    EXPECT_FALSE(chimney.IsInteractaion()) << "the new level ran nothing to stop";
    EXPECT_EQ(mill.GetCurrentStateIndex(), 1) << "the top level stays";
}

TEST_F(DroppableKindsTest, AWateringSpotTakesWorkersOnlyWhileItsFlowerIsFree) {
    LoadLevel({{0, 0, 0}, {2, 0, 0}}, {{0, 1}, {1, 0}});
    auto& flower = Spawn<SelectStateController>("objects/select/thirsty_flower", {2, 0, 0});
    auto& spot = Spawn<DroppableStateController>("objects/select/watering_spot", {0, 0, 0});
    // This spot stands at 5, away from both way points and with no flower linked, to show the
    // refusal that lasts even in play.
    auto& lonely = Spawn<DroppableStateController>("objects/select/watering_spot", {5, 0, 0});
    auto& water = StateOf<HiddenDroppableProviderState>(spot, 0);
    // The flower stands at 2 and the spot at 0, so it is this entry on the spot's own way point
    // that joins them.
    Get<IPathGraph>().GetWayPoint(Vector3{0, 0, 0})->ConnectedSceneObjects.push_back(&flower.Object());
    EXPECT_FALSE(spot.IsDroppableState()) << "before play it knows no flower";
    StartPlay();

    EXPECT_EQ(water.GetSelectStateProvider(), &flower);
    EXPECT_TRUE(spot.IsDroppableState());
    EXPECT_TRUE(spot.IsInteractable());
    EXPECT_EQ(spot.GetCancelType(), ECancelCommandType::Uncancel);
    flower.Blocked();
    EXPECT_FALSE(spot.IsDroppableState()) << "a worker already waters it";
    EXPECT_FALSE(spot.IsShowingOutline());
    flower.Unblocked();

    // The interaction is finished on the spot, yet it is the flower that moves from state 0 to 1.
    spot.OnInteractionFinished(1);
    EXPECT_EQ(flower.GetCurrentStateIndex(), 1) << "watered, the bud ripens";
    EXPECT_FALSE(spot.IsDroppableState()) << "a ripe flower needs no water";

    EXPECT_FALSE(lonely.IsDroppableState());
    EXPECT_FALSE(lonely.IsInteractable()) << "a spot with no flower never takes a worker";
}

using DroppableJobsTest = Testing::WorkerRoadTest;

TEST_F(DroppableJobsTest, AChoppingBlockGivesAnOrdinaryWorkerItsLogsAndACloudNoSteps) {
    LoadRoad(6);
    auto& block = Spawn<DroppableStateController>("objects/droppable/chopping_block", {4, 0, 0});
    EXPECT_TRUE(block.IsDroppableState());
    // The stock is read before the job, so the check asks for a gain of 2 whatever the level
    // started with.
    const int wood = Stock(EResourceType::Wood);
    ASSERT_TRUE(Work(block));
    EXPECT_TRUE(StepUntil([&] { return Stock(EResourceType::Wood) == wood + 2; }, 20)) << "he brings the logs home";

    SceneObject& cloud = Instantiate(Asset<Template>("workers/cloud"), {.Parent = Scenes::GetActive().LoadedRoot});
    Step();
    auto& steps = cloud.RequireComponent<Scope>().GetContainer().Resolve<AIController>();
    // The cloud's queue may already hold steps, so the test compares its length before and after
    // rather than asking for an empty one.
    const int queued = steps.GetTaskCount();
    const auto task = std::make_shared<Task>(&block, ResourceStacks{}, 0, ETaskPriority::Low, false, ETaskType::Sync);
    // Called directly, without the task manager, so that nothing but the block's own answer to a
    // cloud can change the queue.
    block.ProvisionCustomPipeline(steps, task, cloud.RequireComponent<WorkerFacade>(), true);
    EXPECT_EQ(steps.GetTaskCount(), queued);
}

// Once the flower let him go, he walked home unseen.
TEST_F(DroppableJobsTest, AWateringWorkerBlocksTheFlowerAndStaysOutOfSightUntilItIsPicked) {
    LoadRoad(6);
    auto& flower = Spawn<SelectStateController>("objects/select/thirsty_flower", {5, 0, 0});
    auto& spot = Spawn<DroppableStateController>("objects/select/watering_spot", {3, 0, 0});
    // Linked by hand before play starts, as the flower is at 5 and the spot at 3.
    Point(3)->ConnectedSceneObjects.push_back(&flower.Object());
    Get<GameManager>().ChangeState(GameState::PreGameplay);
    Get<GameManager>().ChangeState(GameState::Gameplay);
    const auto isSeen = [this] { return dynamic_cast<IWorkerView&>(*Worker->GetViewController()).GetVisibility(); };
    // A worker who has walked the roads knows his way home from wherever he is carried.
    ASSERT_TRUE(Work(Spawn("objects/base", {1, 0, 0})));
    // He has to be free again before the next push, or the watering task would find him still on
    // the first job.
    ASSERT_TRUE(StepUntil([this] { return Worker->GetWorkerState() != EWorkerState::Busy; }, 20));

    ASSERT_TRUE(Get<ITaskManager>().TryPushTask(spot, false, false));
    // The short limit matters: the flower must be blocked while he is on his way, not merely once
    // he has watered it.
    ASSERT_TRUE(StepUntil([&] { return flower.IsBlocked(); }, 2)) << "from the first step of his job";
    EXPECT_FALSE(spot.IsDroppableState());
    ASSERT_TRUE(StepUntil([&] { return flower.GetCurrentStateIndex() == 1; }, 20)) << "watered, the bud ripens";
    EXPECT_FALSE(isSeen());
    // A further 3 s show that he stays hidden and busy after the watering, rather than just being
    // caught before he reappears.
    StepSeconds(3);
    EXPECT_FALSE(isSeen()) << "he waits out of sight while the flower is ripe";
    EXPECT_EQ(Worker->GetWorkerState(), EWorkerState::Busy);

    // The picking is done by a direct call, so the hidden worker is the only one involved and his
    // release can come only from the flower.
    flower.OnInteractionFinished(1);
    EXPECT_TRUE(StepUntil(isSeen, 1)) << "picked, the flower lets him go, and he walks home in sight";
}

}  // namespace
}  // namespace Game
