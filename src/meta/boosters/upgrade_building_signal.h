#pragma once

#include <memory>

#include "map/tasks/task_enums.h"

namespace Game {

class Task;

/// The building-upgrade effect of the staging runs (`Running`) and ends (`Finished`); its task's creation time is the
/// length of the effect, which the interaction bar over the building shows.
struct FXUpgradeBuildingSignal {
    std::shared_ptr<Game::Task> Task;
    ETaskStatus Status = ETaskStatus::Running;
};

}  // namespace Game
