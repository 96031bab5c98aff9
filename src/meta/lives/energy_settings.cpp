/*
 * Lists the fields of the balance and of the saved record for `Fields`, and builds the record of a
 * new player.
 */
#include "meta/lives/energy_settings.h"

#include "engine/data/date_time.h"
#include "engine/data/fields.h"
#include "engine/runtime/time.h"

namespace Game::Energy {

void BalanceSettings::Describe(Fields& fields) {
    fields("EnergyPerGame", EnergyPerGame);
    fields("MaxCount", MaxCount);
    fields("RestTime", RestTime);
}

GameSettings GameSettings::CreateNew() {
    const double secondOfMinute = Time::UtcNow().Second();
    // The remaining fields keep their defaults, so no window runs; `EnergyManager::LoadRecord`
    // then replaces both counts with the balance's maximum.
    return {.LastRestoreTime = secondOfMinute, .LastLifeRestoreTime = secondOfMinute};
}

void GameSettings::Describe(Fields& fields) {
    fields("CurrentCount", CurrentCount);
    fields("CurrentMaxCount", CurrentMaxCount);
    fields("LastInfinityTime", LastInfinityTime);
    fields("LastRestoreTime", LastRestoreTime);
    fields("LastLifeRestoreTime", LastLifeRestoreTime);
}

}  // namespace Game::Energy
