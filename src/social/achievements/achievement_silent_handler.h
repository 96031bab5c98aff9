#pragma once

#include <functional>
#include <optional>

#include "backend/records/team_description.h"
#include "backend/records/user_description.h"
#include "core/prelude.h"
#include "save/storage/save_key.h"
#include "social/achievements/achievement_signals.h"

namespace Game {

class AchievementSystem;
class ISaveManager;
struct AnalyticsSetTeamInfoSignal;
struct AnalyticsSetUserInfoSignal;
struct GameStateChangedSignal;
struct SocialSystemLoginChangedSignal;

/// The keys of the checks that are done on this save.
inline constexpr SaveKey<std::vector<std::string>> AchievementSilentList{"achievementSilentList", {}, "List<string>"};

/// Gives achievements what the save shows was done before they counted: from a save of an older version, or one
/// restored from the cloud. Each check runs once a save, the first time the menu is entered, and fires the ordinary
/// achievement events; the team check waits until both the player's and the team's records are known.
class AchievementSilentHandler final : public Service, public IInitializable, public IDisposable {
public:
    void Initialize() override;
    void Dispose() override;

private:
    void Construct() override;
    void ReadDoneList();
    /// Runs `check` unless its key is done, and marks it done.
    void RunKeyed(const std::string& key, const std::function<void()>& check);
    void SaveDoneList();
    void Fire(EAchievementEventType type, int count = 1, std::vector<std::string> param = {});

    void RunSilentCheck();
    void CheckLevelComplete(int currentLevel);
    void CheckLevelCount(int currentLevel);
    void CheckLevelFailed(int currentLevel);
    void CheckDailyReward();
    void CheckCoinReward();
    void CheckEnergyStorage();
    void CheckLongEvent();
    void CheckFacebookConnected();
    void CheckMedalCount();
    void TryTeamCheck();
    /// The highest counter among the achievements of that kind; 0 without any.
    int HighestCount(EAchievementEventType type) const;

    void OnGameStateChanged(const GameStateChangedSignal& signal);
    void OnSetTeamInfo(const AnalyticsSetTeamInfoSignal& signal);
    void OnSetUserInfo(const AnalyticsSetUserInfoSignal& signal);
    void OnSocialSystemLoginChanged(const SocialSystemLoginChangedSignal& signal);

    std::vector<std::string> _doneKeys;
    bool _isSilentCheckDone = false;
    bool _isTeamCheckDone = false;
    std::optional<UserDescription> _user;
    std::optional<TeamDescription> _team;

    Inject<SignalBus> _signalBus;
    Inject<ISaveManager> _saveManager;
    Inject<AchievementSystem> _achievementSystem;
};

}  // namespace Game
