#include "workers/ai/ai_task_factories.h"

#include "workers/ai/ai_drag_task.h"
#include "workers/ai/ai_drop_task.h"
#include "workers/ai/ai_fake_interact_task.h"
#include "workers/ai/ai_fast_interact_task.h"
#include "workers/ai/ai_function_task.h"
#include "workers/ai/ai_interact_task.h"
#include "workers/ai/ai_move_to_object_task.h"
#include "workers/ai/ai_move_to_position_task.h"
#include "workers/ai/ai_secondary_interact_task.h"
#include "workers/ai/ai_step_to_crew_place_task.h"
#include "workers/ai/ai_task_binding.h"
#include "workers/ai/ai_timeout_task.h"
#include "workers/ai/ai_wait_aviability_path_task.h"
#include "workers/ai/ai_wait_for_other_workers.h"
#include "workers/ai/ai_wait_state_tasks.h"

namespace Game {

void BindWorkerTaskFactories(Engine::DiContainer& container) {
    BindAITaskFactory<AIWaitAviabilityOneOfSeveralPathsTask>(container);
    BindAITaskFactory<AIWaitAviabilityPathTask>(container);
    BindAITaskFactory<AIWaitTargetStateTask>(container);
    BindAITaskFactory<AIMoveToObjectTask>(container);
    BindAITaskFactory<AIMoveToPositionTask>(container);
    BindAITaskFactory<AITimeoutTask>(container);
    BindAITaskFactory<AIInteractTask>(container);
    BindAITaskFactory<AISecondaryInteractTask>(container);
    BindAITaskFactory<AIStepToCrewPlaceTask>(container);
    BindAITaskFactory<AIWaitForOtherWorkers>(container);
    BindAITaskFactory<AIFunctionTask>(container);
    BindAITaskFactory<AIDragTask>(container);
    BindAITaskFactory<AIDropTask>(container);
    BindAITaskFactory<AIFakeInteractTask>(container);
    BindAITaskFactory<AIFastInteractTask>(container);
}

}  // namespace Game
