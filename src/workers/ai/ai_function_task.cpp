/*
 * Runs the stored action once on start and skips an empty one.
 */
#include "workers/ai/ai_function_task.h"

namespace Game {

void AIFunctionTask::Start(IAIFacade& worker) {
    SetRunning(true);
    if (_action) {
        _action(worker);
    }
}

}  // namespace Game
