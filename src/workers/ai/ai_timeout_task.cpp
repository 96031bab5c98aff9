#include "workers/ai/ai_timeout_task.h"

#include "engine/runtime/time.h"

namespace Game {

bool AITimeoutTask::Tick(IAIFacade& /*worker*/) {
    _timeout -= Time::Delta();
    return _timeout < 0;
}

}  // namespace Game
