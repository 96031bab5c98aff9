#pragma once

#include "core/prelude.h"
#include "level/records/level_completed_settings.h"

namespace Game {

class ISaveManager;
struct DevModeChangedSignal;
struct ResetProgressSignal;
struct SaveReloadSignal;

/// Remembers which levels the player has completed, and whether their star and hard gem were ever earned.
///
///     _levelCompletedManager->LevelCompleted(level, isStar, isHardGems);
///     if (!_levelCompletedManager->IsLevelGetHardGem(level)) { ... }
class LevelCompletedManager final : public Service, public IInitializable, public IDisposable {
public:
    using LevelInfo = LevelCompletedInfo;
    using Settings = LevelCompletedSettings;

    const LevelInfo* GetLevelInfo(int level) const;
    bool IsLevelGetStar(int level) const;
    bool IsLevelGetHardGem(int level) const;
    /// The highest completed number plus 1, so levels skipped on the way count as well; 0 without completions.
    int GetLevelCompletedCount() const;

    /// Flags are only ever set. The record goes into the active save; the caller asks for the write.
    void LevelCompleted(int level, bool isStar, bool isHardGems);
    /// In memory only.
    void Reset();

    void Initialize() override;
    void Dispose() override;

private:
    void Construct() override;
    void LoadSettings();
    void StoreSettings();
    void OnSaveReload(const SaveReloadSignal& signal);
    void OnResetProgress(const ResetProgressSignal& signal);
    void OnDevModeChanged(const DevModeChangedSignal& signal);

    Settings _settings;

    Inject<ISaveManager> _saveManager;
    Inject<SignalBus> _signalBus;
};

}  // namespace Game
