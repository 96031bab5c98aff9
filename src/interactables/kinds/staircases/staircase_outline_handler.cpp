#include "interactables/kinds/staircases/staircase_outline_handler.h"

#include "map/tasks/task_target.h"

namespace Game {

int StaircaseOutlineHandler::GetWorkerCount() const {
    return _taskTarget->GetWorkerCount();
}

}  // namespace Game
