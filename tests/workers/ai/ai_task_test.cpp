/*
 * Checks the base step without any queue, calling its start, tick and stop by hand, and pins
 * numbers and names of enums that must not shift.
 */
#include "workers/ai/ai_task.h"

#include "engine/data/enum.h"
#include "level/goals/worker_home_signals.h"
#include "map/buildings/i_building_manager.h"
#include "map/buildings/resource_provider_building.h"
#include "map/buildings/storage_provider_building.h"
#include "map/buildings/worker_provider_building.h"
#include "map/cameras/camera_signals.h"
#include "map/cameras/i_camera_manager.h"
#include "map/cameras/i_main_camera.h"
#include "map/resources/i_resource_manager.h"
#include "map/resources/resource_changed_signal.h"
#include "map/tasks/cancel_availability.h"
#include "map/tasks/i_task_manager.h"
#include "map/tasks/task_cancel_control.h"
#include "map/tasks/task_prediction_provider.h"
#include "map/tasks/task_signals.h"
#include "map/workers/i_worker_manager.h"
#include "tests/support/engine_test.h"
#include "workers/ai/ai_animation_controller.h"
#include "workers/ai/ai_facade.h"
#include "workers/ai/ai_movement_controller.h"
#include "workers/ai/ai_view_controller.h"
#include "workers/i_worker_controller.h"
#include "workers/i_worker_view.h"
#include "workers/worker_skin_changed_signal.h"

namespace Game {
namespace {

class AITaskTest : public Testing::EngineTest {};

/// A step with no behaviour of its own.
class PlainStep final : public AITask {};

/// A worker without parts: the base step never touches it.
class NoWorker final : public IAIFacade {
public:
    // A reference cannot be null, so any use of this part aborts the whole test run; the view
    // controller is a pointer and can simply be null.
    IAIMovementController& GetMovementController() override { std::abort(); }
    IAIViewController* GetViewController() override { return nullptr; }
    IAIAnimationController& GetAnimationController() override { std::abort(); }
};

TEST_F(AITaskTest, ABaseStepEndsAtOnceAndRunsOnlyBetweenStartAndStop) {
    PlainStep step;
    NoWorker worker;
    EXPECT_FALSE(step.IsRunning());

    step.Start(worker);
    EXPECT_TRUE(step.IsRunning());
    // True means that the step is done, yet it counts as running until Stop() is called, so
    // whoever ticks it must also stop it.
    EXPECT_TRUE(step.Tick(worker));
    // This is the default guess for a step that does not know its length, and it goes into the
    // queue's total time.
    EXPECT_EQ(step.LastTime(), 10);
    step.Stop(worker);

    EXPECT_FALSE(step.IsRunning());
}

TEST_F(AITaskTest, TaskStatusesKeepTheirNumbers) {
    // The numbers are written out so that an enumerator inserted before these, which would shift
    // them, fails here.
    EXPECT_EQ(static_cast<int>(ETaskStatus::Done), 7);
    EXPECT_EQ(static_cast<int>(ETaskStatus::WaitingCancel), 8);
    // The names are compared as text, so renaming an enumerator fails here even if its number
    // stays.
    EXPECT_EQ(EnumName(ETaskStatus::WaitingOthers), "WaitingOthers");
    EXPECT_EQ(static_cast<int>(ECancelCommandType::Uncancel), 5);
    EXPECT_EQ(EnumName(EAIAnimationState::Sad), "Sad");
    EXPECT_EQ(EnumName(WorkerSkinType::SuperWorker), "SuperWorker");
}

}  // namespace
}  // namespace Game
