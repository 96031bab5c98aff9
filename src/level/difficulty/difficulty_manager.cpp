/*
 * Keeps one record per level in the active save storage: a time assistance fixed when the record
 * is made, and a list of results that grows with each pass or failure. The boosts in those results
 * feed the evaluation of later levels, which closes the loop. This class caches nothing, so each
 * query reads the storage and each change writes a whole record back.
 */
#include "level/difficulty/difficulty_manager.h"

#include "core/logging/log.h"
#include "devtools/cheats/cheat_system.h"
#include "engine/container/signal_bus.h"
#include "engine/data/fields.h"
#include "level/difficulty/difficulty_signals.h"
#include "level/settings/level_settings.h"
#include "save/save_manager.h"

namespace Game {

void LevelBoostUsed::Describe(Fields& fields) {
    fields("Level", Level);
    fields("BoostCount", BoostCount);
}

void DifficultySettings::Describe(Fields& fields) {
    fields("StartAssistLevel", StartAssistLevel);
    fields("StartAssistValue", StartAssistValue);
    fields("LevelRange", LevelRange);
    fields("LevelSkipAfterChanged", LevelSkipAfterChanged);
    fields("BoostAtLevel", BoostAtLevel);
}

void DifficultyManager::Initialize() {
    _cheatSystem->RegisterCheat({
        .Switchable = true,
        .Arguments = {0, 1},
        .Actions = {{[this](const CheatValue& value) { SwitchDifficulty(value.As<int>()); }}},
        .Id = DifficultyCheatId,
        .LocalKitId = "ui.windows.dev_menu.cheat.difficulty.switch",
    });
    // The cheat offers the ten counts 0 to 9 as its choices.
    std::vector<CheatValue> failCounts;
    for (int count = 0; count <= 9; ++count) {
        failCounts.emplace_back(count);
    }
    _cheatSystem->RegisterCheat({
        .Switchable = true,
        .Arguments = std::move(failCounts),
        .Actions = {{[this](const CheatValue& value) { SwitchFailCount(value.As<int>()); }}},
        .Id = FailCountCheatId,
        .LocalKitId = "ui.windows.dev_menu.cheat.fail_count.switch",
    });
}

// Both cheats hold callbacks that capture this object, so they must be gone before it is.
void DifficultyManager::Dispose() {
    _cheatSystem->UnregisterCheat(DifficultyCheatId);
    _cheatSystem->UnregisterCheat(FailCountCheatId);
}

// The early return makes repeated calls harmless: a second evaluation could give another answer
// and would move the level that the spacing is counted from.
void DifficultyManager::EnsureDifficultySettingsInitialized(int level) {
    if (_saveManager->GetActiveStorage().IsLevelDifficultyDataInitialized(level)) {
        return;
    }
    // With the default settings, levels up to 14 get assistance 1 and leave the last evaluated
    // level untouched; level 15 is the first that can be evaluated.
    if (level < _settings->StartAssistLevel) {
        CreateRecord(level, _settings->StartAssistValue);
        return;
    }
    const int timeAssist = EvaluateTimeAssist(level);
    Log::TraceFormat(GameLogTag::Level, "Difficult: Calculate level difficulty for level {0}, time assist = {1}", level,
                     timeAssist);
    CreateRecord(level, timeAssist);
}

// With the default spacing of 5 and the last evaluation at level 15, levels 16 to 19 copy their
// predecessor, and level 20 is evaluated again because 20 - 15 is no longer below 5.
int DifficultyManager::EvaluateTimeAssist(int level) {
    ISaveStorage& storage = _saveManager->GetActiveStorage();
    // Between two evaluations each level takes the assistance of the one before.
    if (level - storage.GetLastDifficultyChangedLevel() < _settings->LevelSkipAfterChanged) {
        return GetTimeAssist(level - 1);
    }
    // Stored even if the assistance comes out the same as before, so the spacing runs from the
    // last evaluation, not from the last change of value.
    storage.SetLastDifficultyChangedLevel(level);
    return GetPreviousLevelBoostUsedCount(level, _settings->LevelRange) >= GetNeedBoostUsed(level) ? 1 : 0;
}

// The record is stored before the signal fires, so listeners can already read it. Nothing here
// calls Save; AddRecord does that with the level's next result.
void DifficultyManager::CreateRecord(int level, int timeAssist) {
    _saveManager->GetActiveStorage().SetLevelDifficultyData(level, LevelDifficultyData{timeAssist, {}});
    _signalBus->Fire(DifficultyInitializedForLevelSignal{level, timeAssist});
}

int DifficultyManager::GetTimeAssist(int level) const {
    return GetLevelDifficultyData(level).TimeAssistLevel;
}

LevelDifficultyData DifficultyManager::GetLevelDifficultyData(int level) const {
    return _saveManager->GetActiveStorage().GetLevelDifficultyData(level);
}

// Help begins when the failures reach the predicted count and grows by one with each further
// failure. With 3 predicted, 2 failures give 0, 3 give 1 and 5 give 3.
int DifficultyManager::GetResourceAssistLevel(const LevelSettings& levelSettings) const {
    const ISaveStorage& storage = _saveManager->GetActiveStorage();
    if (storage.GetTypeLevel() == ELevelType::Random ||
        !storage.IsLevelDifficultyDataInitialized(levelSettings.Level)) {
        return 0;
    }
    const int failCount = GetLevelDifficultyData(levelSettings.Level).GetFailCount();
    return std::max(0, failCount - levelSettings.PredictedFailCount + 1);
}

void DifficultyManager::OnLevelPassed(int level, int boostUsed, bool isStar, int levelTime, int userTime) {
    // The flags combine: a win with a star and two boosts carries all three, while the number of
    // boosts is kept beside them.
    int flags = LevelDifficultyPassFlags::Victory;
    if (isStar) {
        flags |= LevelDifficultyPassFlags::Star;
    }
    if (boostUsed >= 1) {
        flags |= LevelDifficultyPassFlags::BoostUsed;
    }
    AddRecord(level, {flags, levelTime, userTime, boostUsed});
}

// A failure has no times to report, so FailedLevelTime, the largest 32-bit int, fills the level
// time and 0 the user time.
void DifficultyManager::OnLevelFailed(int level, int boostUsed) {
    const int flags = boostUsed >= 1 ? LevelDifficultyPassFlags::BoostUsed : LevelDifficultyPassFlags::None;
    AddRecord(level, {flags, FailedLevelTime, 0, boostUsed});
}

// The change is made on a local copy, so it counts only once it is set back; the save follows at
// once to keep the result.
void DifficultyManager::AddRecord(int level, const LevelDifficultyPassRecord& record) {
    ISaveStorage& storage = _saveManager->GetActiveStorage();
    LevelDifficultyData data = storage.GetLevelDifficultyData(level);
    data.Records.push_back(record);
    storage.SetLevelDifficultyData(level, data);
    _saveManager->Save();
}

// Walks from the nearest level downwards until the visitor returns true. From level 30 with a
// range of 20 it visits 29 to 10; from level 5 it visits 4 to 0.
template <class Visit>
void DifficultyManager::ForPreviousLevels(int fromLevel, int levelRange, const Visit& visit) const {
    for (int level = fromLevel - 1; level >= 0 && level >= fromLevel - levelRange; --level) {
        if (visit(GetLevelDifficultyData(level))) {
            return;
        }
    }
}

int DifficultyManager::GetPreviousLevelBoostUsedCount(int fromLevel, int levelRange) const {
    int count = 0;
    ForPreviousLevels(fromLevel, levelRange, [&count](const LevelDifficultyData& data) {
        count += data.GetBoostUsedCount();
        // Never stops early, as the sum needs the whole range.
        return false;
    });
    return count;
}

bool DifficultyManager::GetPreviousLevelBoostUsed(int fromLevel, int levelRange) const {
    bool isUsed = false;
    ForPreviousLevels(fromLevel, levelRange, [&isUsed](const LevelDifficultyData& data) {
        // Plain assignment is enough because the walk ends at the first true, so no later level
        // can overwrite it.
        isUsed = data.IsBoostUsed();
        return isUsed;
    });
    return isUsed;
}

// The first match wins, so the entries must run from the highest level to the lowest; with the
// level 0 entry in front, the others would never apply. The comparison is strict: by default level
// 181 needs 4 boosts, level 180 needs 3 and level 120 needs 2.
int DifficultyManager::GetNeedBoostUsed(int level) const {
    for (const LevelBoostUsed& entry : _settings->BoostAtLevel) {
        if (entry.Level < level) {
            return entry.BoostCount;
        }
    }
    // Reached when no entry lies below the level, as for level 0 with the default list.
    return 2;
}

// Replaces the current level's whole record, so its earlier results are dropped too; unlike
// CreateRecord, it fires no signal.
void DifficultyManager::SwitchDifficulty(int timeAssist) {
    ISaveStorage& storage = _saveManager->GetActiveStorage();
    storage.SetLevelDifficultyData(storage.GetCurrentLevel(), LevelDifficultyData{timeAssist, {}});
}

void DifficultyManager::SwitchFailCount(int failCount) {
    ISaveStorage& storage = _saveManager->GetActiveStorage();
    const int level = storage.GetCurrentLevel();
    storage.SetFailLevelCount(level, failCount, ELevelType::Current);
    // Makes sure the level has its evaluated time assistance first, because the code below
    // replaces only the results and keeps the rest of the record.
    EnsureDifficultySettingsInitialized(level);
    LevelDifficultyData data = storage.GetLevelDifficultyData(level);
    data.Records.assign(static_cast<size_t>(failCount) + 1, LevelDifficultyPassRecord{});
    storage.SetLevelDifficultyData(level, data);
}

}  // namespace Game
