/*
 * Keeps the record of completed levels in memory and copies it to and from the active save
 * storage. The list is sorted by level number after each load and each completion, and the
 * completed count relies on that order. Signals reload it, clear it, or pull the current level
 * back when dev mode ends.
 */
#include "level/records/level_completed_manager.h"

#include <algorithm>

#include "devtools/mode/dev_mode_signals.h"
#include "engine/container/signal_bus.h"
#include "level/settings/level_settings_signals.h"
#include "save/save_manager.h"
#include "save/save_signals.h"

namespace Game {

void LevelCompletedManager::Construct() {
    LoadSettings();
}

void LevelCompletedManager::Initialize() {
    _signalBus->Subscribe(this, &LevelCompletedManager::OnDevModeChanged);
    _signalBus->Subscribe(this, &LevelCompletedManager::OnSaveReload);
    _signalBus->Subscribe(this, &LevelCompletedManager::OnResetProgress);
}

void LevelCompletedManager::Dispose() {
    StoreSettings();
    _signalBus->Unsubscribe(this, &LevelCompletedManager::OnDevModeChanged);
    _signalBus->Unsubscribe(this, &LevelCompletedManager::OnSaveReload);
    _signalBus->Unsubscribe(this, &LevelCompletedManager::OnResetProgress);
}

// Null means the level has no record. The pointer leads into the vector, so don't keep it across
// LevelCompleted, Reset or a reload.
const LevelCompletedManager::LevelInfo* LevelCompletedManager::GetLevelInfo(int level) const {
    const auto found = std::ranges::find(_settings.CompletedLevel, level, &LevelInfo::Number);
    return found == _settings.CompletedLevel.end() ? nullptr : &*found;
}

bool LevelCompletedManager::IsLevelGetStar(int level) const {
    const LevelInfo* info = GetLevelInfo(level);
    return info && info->IsStar;
}

bool LevelCompletedManager::IsLevelGetHardGem(int level) const {
    const LevelInfo* info = GetLevelInfo(level);
    return info && info->IsHardGems;
}

// Derived from the highest number, not from the list's size: records for levels 0, 1 and 4 give 5.
int LevelCompletedManager::GetLevelCompletedCount() const {
    return _settings.CompletedLevel.empty() ? 0 : _settings.CompletedLevel.back().Number + 1;
}

void LevelCompletedManager::LevelCompleted(int level, bool isStar, bool isHardGems) {
    const auto found = std::ranges::find(_settings.CompletedLevel, level, &LevelInfo::Number);
    if (found != _settings.CompletedLevel.end()) {
        // The flags are merged with "or", so replaying a level without its star never takes the
        // star away.
        found->IsStar = found->IsStar || isStar;
        found->IsHardGems = found->IsHardGems || isHardGems;
    } else {
        _settings.CompletedLevel.push_back({level, isStar, isHardGems});
    }
    std::ranges::stable_sort(_settings.CompletedLevel, {}, &LevelInfo::Number);
    StoreSettings();
}

// Clears only the memory; OnResetProgress stores and saves afterwards.
void LevelCompletedManager::Reset() {
    _settings = {};
}

void LevelCompletedManager::LoadSettings() {
    _settings = _saveManager->GetActiveStorageReference() ? _saveManager->GetActiveStorage().GetLevelCompletedSettings()
                                                          : Settings{};
    // A record of an older build may hold a level twice or out of order.
    std::ranges::stable_sort(_settings.CompletedLevel, {}, &LevelInfo::Number);
}

// Hands the record to the storage without saving it. With no active storage nothing happens.
void LevelCompletedManager::StoreSettings() {
    if (_saveManager->GetActiveStorageReference()) {
        _saveManager->GetActiveStorage().SetLevelCompletedSettings(_settings);
    }
}

void LevelCompletedManager::OnSaveReload(const SaveReloadSignal& /*signal*/) {
    LoadSettings();
}

void LevelCompletedManager::OnResetProgress(const ResetProgressSignal& /*signal*/) {
    Reset();
    StoreSettings();
    _saveManager->Save();
}

// Acts only when the flag is off. With levels up to 4 completed, a current level of 9 drops to 5,
// the first one after the record, and the signal announces it. A current level of 5 or less stays.
void LevelCompletedManager::OnDevModeChanged(const DevModeChangedSignal& signal) {
    if (signal.Flag || !_saveManager->GetActiveStorageReference()) {
        return;
    }
    ISaveStorage& storage = _saveManager->GetActiveStorage();
    const int completedCount = GetLevelCompletedCount();
    if (storage.GetCurrentLevel() > completedCount) {
        storage.SetCurrentLevel(completedCount);
        _signalBus->Fire(LevelSettingsUpdatedSignal{completedCount});
    }
}

}  // namespace Game
