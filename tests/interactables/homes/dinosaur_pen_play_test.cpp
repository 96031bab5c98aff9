/*
 * Sends the one dinosaur of a pen to a crate and follows the trip through its animation state, the
 * wood in stock and its worker state at the end. The first part is stepped frame by frame to catch
 * the gathering, and the rest is simply run to its end.
 */
#include "map/resources/i_resource_manager.h"
#include "map/tasks/task.h"
#include "tests/interactables/homes/home_play_test.h"
#include "workers/ai/ai_animation_controller.h"

namespace Game {
namespace {

class DinosaurPenPlayTest : public HomePlayTest {};

TEST_F(DinosaurPenPlayTest, ADinosaurFetchesTheCostFromItsPenWorksAndCarriesTheResultHome) {
    Replace("tinker_hut", "objects/homes/dinosaur_pen", "pen");
    Replace("woodpile", "tests/dino_crate", "crate");
    ASSERT_EQ(WorkersOf(EWorkerType::Dinosaur).size(), 1U);
    WorkerFacade& dinosaur = *WorkersOf(EWorkerType::Dinosaur).front();
    StepSeconds(1);
    EXPECT_TRUE(dinosaur.IsWorkerInBuilding());
    // Read before the order, as the base that the delivery is measured against.
    const int wood = Stock(EResourceType::Wood);

    const std::shared_ptr<Task> haul = Order("crate");
    ASSERT_NE(haul, nullptr);
    bool gathered = false;
    // Ends at the first status from WaitingOthers on, which relies on the order of the enum's
    // values. The limit of 3000 frames turns a stuck task into a failed check.
    for (int frame = 0; frame < 3000 && haul->GetStatus() < ETaskStatus::WaitingOthers; ++frame) {
        Step();
        // The cost is fetched from the pen first, with the gathering of the standard pipeline.
        gathered = gathered || dinosaur.GetAnimationController().GetState() == EAIAnimationState::Working;
    }
    EXPECT_TRUE(gathered);
    ASSERT_TRUE(Finish(haul, 40));
    EXPECT_GE(Stock(EResourceType::Wood), wood + 1) << "the planks are carried home and handed in";
    StepSeconds(6);
    EXPECT_EQ(dinosaur.GetWorkerState(), EWorkerState::Free) << "at its place by the pen";
}

}  // namespace
}  // namespace Game
