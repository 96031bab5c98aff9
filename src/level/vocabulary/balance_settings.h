#pragma once

#include "level/vocabulary/level_enums.h"
#include "level/vocabulary/move_type.h"
#include "level/vocabulary/resource_stack.h"

namespace Game {

/// The balance of one state of a level object.
struct BalanceSettings {
    ResourceStacks Cost;    ///< What a task on this state takes from the level's stock.
    float FloatParam0 = 0;  ///< Each kind of object gives it a meaning of its own.
    ResourceStacks Give;
    float InteractionTime = 0;  ///< Seconds.
    EInteractionType InteractionType = EInteractionType::Gathering;
    EMoveType MoveType = EMoveType::None;  ///< The walk home.
    int WorkerCount = 0;
    EWorkerType WorkerType = EWorkerType::Worker;
    EHandleType HandleType = EHandleType::Tap;
    EMoveType MoveTypeBefore = EMoveType::None;  ///< The walk to the object.

    void Describe(Fields& fields);
};

}  // namespace Game
