/*
 * Ties the timer's settings and the saved level time to the keys that name their fields in data.
 */
#include "level/timer/time_settings.h"

#include "engine/data/fields.h"

namespace Game {

void TimeManagerSettings::Describe(Engine::Fields& fields) {
    fields("ChallengeLevelDecrease", ChallengeLevelDecrease);
    fields("MaxPlatrformEmitTimeInPercent", MaxPlatrformEmitTimeInPercent);
}

void ResourceTimePair::Describe(Engine::Fields& fields) {
    fields("Type", Type);
    fields("Time", Time);
}

void TimeRestoreSettings::Describe(Engine::Fields& fields) {
    fields("ResourceTimePairs", ResourceTimePairs);
    // Unlike its neighbours, this key starts in lower case, so it does not match the member's
    // spelling.
    fields("defaultTime", DefaultTime);
    fields("HiddenTime", HiddenTime);
}

void LevelTimeSettings::Describe(Engine::Fields& fields) {
    fields("Level", Level);
    fields("Time", Time);
}

}  // namespace Game
