/*
 * Ties each field of a state's balance to a key spelled like its member; the keys are plain
 * strings, so renaming a member does not change them.
 */
#include "level/vocabulary/balance_settings.h"

#include "engine/data/fields.h"

namespace Game {

void BalanceSettings::Describe(Fields& fields) {
    fields("Cost", Cost);
    fields("FloatParam0", FloatParam0);
    fields("Give", Give);
    fields("InteractionTime", InteractionTime);
    fields("InteractionType", InteractionType);
    fields("MoveType", MoveType);
    fields("WorkerCount", WorkerCount);
    fields("WorkerType", WorkerType);
    fields("HandleType", HandleType);
    fields("MoveTypeBefore", MoveTypeBefore);
}

}  // namespace Game
