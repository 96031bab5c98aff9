/*
 * Pairs the fields of a completed level, and the list that holds such levels, with the names they
 * go by.
 */
#include "level/records/level_completed_settings.h"

#include "engine/data/fields.h"

namespace Game {

void LevelCompletedInfo::Describe(Engine::Fields& fields) {
    fields("Number", Number);
    fields("IsStar", IsStar);
    fields("IsHardGems", IsHardGems);
}

void LevelCompletedSettings::Describe(Engine::Fields& fields) {
    fields("CompletedLevel", CompletedLevel);
}

}  // namespace Game
