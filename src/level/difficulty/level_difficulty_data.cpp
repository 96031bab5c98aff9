/*
 * Derives a level's attempt statistics from its list of records and names the fields of the saved
 * structs. The counts are computed anew on each call, so adding or removing a record leaves no
 * total to update.
 */
#include "level/difficulty/level_difficulty_data.h"

#include <algorithm>
#include <numeric>

#include "engine/data/fields.h"

namespace Game {

void LevelDifficultyPassRecord::Describe(Engine::Fields& fields) {
    fields("Flags", Flags);
    fields("LevelTime", LevelTime);
    fields("UserTime", UserTime);
    fields("BoostUsed", BoostUsed);
}

// An attempt without the Victory bit is a failure: flags 1 (Star) count, flags 4 or 6 do not. No
// records give 0.
int LevelDifficultyData::GetFailCount() const {
    return static_cast<int>(std::ranges::count_if(Records, [](const LevelDifficultyPassRecord& record) {
        return !record.Has(LevelDifficultyPassFlags::Victory);
    }));
}

bool LevelDifficultyData::IsBoostUsed() const {
    return std::ranges::any_of(Records, [](const LevelDifficultyPassRecord& record) {
        return record.Has(LevelDifficultyPassFlags::BoostUsed);
    });
}

// Adds the amounts, not the flag that IsBoostUsed tests: records with 2, 0 and 3 give 5.
int LevelDifficultyData::GetBoostUsedCount() const {
    return std::accumulate(Records.begin(), Records.end(), 0,
                           [](int sum, const LevelDifficultyPassRecord& record) { return sum + record.BoostUsed; });
}

void LevelDifficultyData::Describe(Engine::Fields& fields) {
    fields("TimeAssistLevel", TimeAssistLevel);
    fields("Records", Records);
}

void LevelTimeFirstStart::Describe(Engine::Fields& fields) {
    fields("Level", Level);
    fields("FirstStartTime", FirstStartTime);
}

}  // namespace Game
