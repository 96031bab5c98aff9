#pragma once

#include <map>
#include <utility>

#include "core/prelude.h"
#include "social/achievements/achievement_save_data.h"
#include "social/achievements/achievement_signals.h"

namespace Game {

class ISaveManager;
struct SaveReloadSignal;

/// Counts the game's achievement events into the saved counters of the achievements configured for each kind, and
/// announces progress and unlocks. The list of achievements is the designer's.
///
///     _signalBus->Fire(AchievementEventSignal{EAchievementEventType::BoosterUsed, 1, {"Acceleration"}});
class AchievementSystem final : public Service, public IInitializable, public IDisposable {
public:
    struct SingleAchievementSettings {
        EAchievementEventType AchievementEventType = EAchievementEventType::LevelComplete;
        /// Count only the events whose parameters are `Params`.
        bool CheckParam = false;
        /// The target.
        int Count = 1;
        /// The key of its counter; several entries may share one.
        std::string Id;
        /// Its id at the game service.
        std::string GoogleId;
        std::string GameCenterId;
        std::string SteamId;
        std::vector<std::string> Params;
        bool Reliable = true;

        /// "[id]Kind x target", for the logs.
        std::string ToString() const;
        void Describe(Fields& fields);
    };

    struct Settings {
        /// In the designer's order, which decides which of several entries answers first.
        std::vector<SingleAchievementSettings> Achievements;

        void Describe(Fields& fields);
    };

    void Initialize() override;
    void Dispose() override;

    const Settings& GetSettings() const { return *_settings; }
    /// The counter and target of the first achievement with that id; (0, 1) for none.
    std::pair<int, int> GetAchievementProgress(const std::string& id) const;
    /// The counter of that id, 0 for one that never counted.
    int GetCount(const std::string& id) const { return _saveData.GetCount(id); }
    /// The achievements of that kind, in the designer's order.
    std::vector<const SingleAchievementSettings*> GetAchievements(EAchievementEventType type) const;

private:
    void Construct() override;
    const SingleAchievementSettings* Find(const std::string& id) const;
    void Increase(const SingleAchievementSettings& achievement, int count);
    void OnAchievementEvent(const AchievementEventSignal& signal);
    void OnSaveReload(const SaveReloadSignal& signal);

    std::map<EAchievementEventType, std::vector<const SingleAchievementSettings*>> _byType;
    AchievementSaveData _saveData;

    Inject<Settings> _settings;
    Inject<SignalBus> _signalBus;
    Inject<ISaveManager> _saveManager;
};

}  // namespace Game
