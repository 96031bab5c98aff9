#pragma once

namespace Game {

/// Why a tap on an object made no task, as the object is told to show it. Names and numbers are data.
enum class ETaskFailedReason { NotEnoughFreeWorkers, NotEnoughResources, NotEnoughWorkers, PathBlocked };

}  // namespace Game
