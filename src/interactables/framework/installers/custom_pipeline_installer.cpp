/*
 * Adds the factories of the workers' AI steps to the object's container on top of the common
 * bindings. InstallBindings fixes the order, and SetupTaskFactories holds the list, which a
 * derived installer can extend or replace.
 */
#include "interactables/framework/installers/custom_pipeline_installer.h"

#include "engine/scene/component_type.h"
#include "workers/ai/ai_drag_and_drop_task.h"
#include "workers/ai/ai_fake_interact_task.h"
#include "workers/ai/ai_function_task.h"
#include "workers/ai/ai_interact_progress_tasks.h"
#include "workers/ai/ai_interact_task.h"
#include "workers/ai/ai_move_to_object_task.h"
#include "workers/ai/ai_move_to_position_task.h"
#include "workers/ai/ai_pressing_button_task.h"
#include "workers/ai/ai_secondary_interact_task.h"
#include "workers/ai/ai_task_binding.h"
#include "workers/ai/ai_teleport_to_position_task.h"
#include "workers/ai/ai_timeout_task.h"
#include "workers/ai/ai_wait_for_other_workers.h"
#include "workers/ai/ai_wait_inside_tasks.h"
#include "workers/ai/ai_wait_playing_animation_task.h"
#include "workers/ai/ai_wait_state_tasks.h"
#include "workers/ai/ai_wait_tap_on_worker.h"

namespace Game {

// Derived installers that are components themselves each declare a constant like this for their
// own type.
const ComponentType<CustomPipelineInstaller> customPipelineInstallerType;

// Installers that override just the controller, input or outline hooks inherit this method, and so
// receive the step factories without any code of their own. One that overrides it must call it to
// keep them.
void CustomPipelineInstaller::InstallBindings(DiContainer& container) {
    InteractableInstaller::InstallBindings(container);
    SetupTaskFactories(container);
}

// A state that begins to use a new kind of step needs that kind bound here or in an override. An
// override replaces the whole list, so it has to call this method to keep these steps.
void CustomPipelineInstaller::SetupTaskFactories(DiContainer& container) {
    BindAITaskFactory<AIMoveToObjectTask>(container);
    // The plain move and its two callback variants are separate types, and each needs a factory of
    // its own.
    BindAITaskFactory<AIMoveToPositionTask>(container);
    BindAITaskFactory<AIMoveToPositionWithCancelCallbackTask>(container);
    BindAITaskFactory<AIMoveToPositionWithStopCallbackTask>(container);
    BindAITaskFactory<AITimeoutTask>(container);
    BindAITaskFactory<AIInteractTask>(container);
    BindAITaskFactory<AISecondaryInteractTask>(container);
    BindAITaskFactory<AIInteractProgressOtherTask>(container);
    BindAITaskFactory<AIInteractProgressPrimaryTask>(container);
    BindAITaskFactory<AIWaitForOtherWorkers>(container);
    BindAITaskFactory<AIFunctionTask>(container);
    BindAITaskFactory<AIWaitWhileBusyTask>(container);
    BindAITaskFactory<AIWaitAndFunction>(container);
    BindAITaskFactory<AIPressingButtonTask>(container);
    BindAITaskFactory<AITeleportToPositionTask>(container);
    BindAITaskFactory<AIDragAndDropTask>(container);
    BindAITaskFactory<AIWaitAviabilityTask>(container);
    BindAITaskFactory<AIWaitTapOnWorker>(container);
    BindAITaskFactory<AIFakeInteractTask>(container);
    BindAITaskFactory<AIWaitWhileTask>(container);
    BindAITaskFactory<AIWaitPlayingAnimationTask>(container);
}

}  // namespace Game
