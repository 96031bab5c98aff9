#pragma once

#include <algorithm>

#include "core/prelude.h"
#include "level/difficulty/level_difficulty_data.h"
#include "level/vocabulary/resource_type.h"

namespace Game {

class CheatSystem;
class ISaveManager;
struct LevelSettings;

/// The boosts that the previous levels must have taken for a level to get time assistance.
struct LevelBoostUsed {
    int Level = 0;  ///< Applies to the levels above this number.
    int BoostCount = 0;

    void Describe(Fields& fields);
};

/// The designers' rules of the assistance.
struct DifficultySettings {
    int StartAssistLevel = 15;  ///< The levels below get `StartAssistValue` without an evaluation.
    int StartAssistValue = 1;
    int LevelRange = 20;            ///< How many previous levels are looked at.
    int LevelSkipAfterChanged = 5;  ///< Level numbers between two evaluations, at least.
    /// The first entry, in order, whose level lies below the level number applies.
    std::vector<LevelBoostUsed> BoostAtLevel{{180, 4}, {120, 3}, {0, 2}};

    void Describe(Fields& fields);
};

/// Adapts each level to the player: the time assistance picks one of the level's full times, decided from the boosts
/// that the previous levels took; the failures at a level pick the random drops of its objects.
///
///     _difficultyManager->EnsureDifficultySettingsInitialized(level);
///     const int fullTime = DifficultyManager::GetTimeWithAssist(settings.FullTime,
///     _difficultyManager->GetTimeAssist(level));
class DifficultyManager final : public Service, public IInitializable, public IDisposable {
public:
    using Settings = DifficultySettings;

    static constexpr const char* DifficultyCheatId = "difficulty_switch";
    static constexpr const char* FailCountCheatId = "fail_count_switch";
    static constexpr int FailedLevelTime = 2147483647;

    /// The entry at the assistance level, clamped to the array; the type's default for an empty one.
    template <class T>
    static T GetTimeWithAssist(const std::vector<T>& timeArray, int difficulty) {
        if (timeArray.empty()) {
            return T{};
        }
        const int last = static_cast<int>(timeArray.size()) - 1;
        return timeArray[static_cast<size_t>(std::clamp(difficulty, 0, last))];
    }

    /// Creates the level's record when it has none: its time assistance is fixed from then on.
    void EnsureDifficultySettingsInitialized(int level);
    int GetTimeAssist(int level) const;
    LevelDifficultyData GetLevelDifficultyData(int level) const;
    /// 0 for challenge levels and levels without a record.
    int GetResourceAssistLevel(const LevelSettings& levelSettings) const;

    void OnLevelPassed(int level, int boostUsed, bool isStar, int levelTime, int userTime);
    void OnLevelFailed(int level, int boostUsed);

    /// Over the levels `fromLevel` - 1 down to `fromLevel` - `levelRange`, never below 0.
    int GetPreviousLevelBoostUsedCount(int fromLevel, int levelRange) const;
    bool GetPreviousLevelBoostUsed(int fromLevel, int levelRange) const;
    int GetNeedBoostUsed(int level) const;

    const Settings& GetSettings() const { return *_settings; }
    float GetRandomPlatformWeightMultiplier(EResourceType /*resourceType*/, int /*level*/) const { return 1; }

    void Initialize() override;
    void Dispose() override;

private:
    void AddRecord(int level, const LevelDifficultyPassRecord& record);
    int EvaluateTimeAssist(int level);
    void CreateRecord(int level, int timeAssist);
    void SwitchDifficulty(int timeAssist);
    void SwitchFailCount(int failCount);
    template <class Visit>
    void ForPreviousLevels(int fromLevel, int levelRange, const Visit& visit) const;

    Inject<Settings> _settings;
    Inject<ISaveManager> _saveManager;
    Inject<SignalBus> _signalBus;
    Inject<CheatSystem> _cheatSystem;
};

}  // namespace Game
