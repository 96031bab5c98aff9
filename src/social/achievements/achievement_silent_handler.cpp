/*
 * Turns the state held in the active save into ordinary achievement events, which
 * AchievementSystem then counts into its own counters. Entering the menu leads to RunSilentCheck,
 * which takes the current level once and passes every check through RunKeyed. The team check has
 * its own path: two signals fill _user and _team, and TryTeamCheck acts when both are there. Both
 * paths share _doneKeys, a copy in memory of the list in the save, so a changed list has to go
 * back through SaveDoneList. A change of login clears the flags and records, and the next menu
 * entry starts over with the list then in the save.
 */
#include "social/achievements/achievement_silent_handler.h"

#include <algorithm>
#include <charconv>

#include "analytics/analytics_signals.h"
#include "backend/identity/stored_social_identity.h"
#include "engine/container/signal_bus.h"
#include "engine/data/enum.h"
#include "level/difficulty/level_difficulty_data.h"
#include "level/states/game_state_signals.h"
#include "meta/daily/daily_rewards_settings.h"
#include "meta/events/i_event.h"
#include "meta/lives/energy_storage.h"
#include "save/save_manager.h"
#include "social/accounts/social_system_signals.h"
#include "social/achievements/achievement_system.h"

namespace Game {

namespace {

/// The timed events whose start and win count for the achievements of the long event.
constexpr std::string_view LongEventIds[] = {"24_hour", "48_hour", "48_hour_v2", "72_hour_v2", "72_hour_v3"};
// Sent as the parameter whichever of the ids above matched, so an entry with CheckParam counts
// these events only if its Params hold exactly this one string.
constexpr char LongEventParam[] = "event_24_hour";
// The achievement id whose counter CheckCoinReward compares with the balance.
constexpr char CoinRewardId[] = "coin_reward_10000";
/// An energy store that was never saved holds this many empty entries, which is neither full nor empty.
constexpr size_t UnsavedEnergyStorageSize = 5;
constexpr size_t FullEnergyStorageSize = 10;

// Accepts the text only if all of it is a number that fits an int. "12" gives 12, while "12a"
// stops before the end, "" has no digits and a value out of range reports an error, so those three
// give nullopt.
std::optional<int> ParseInteger(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

}  // namespace

void AchievementSilentHandler::Construct() {
    ReadDoneList();
}

void AchievementSilentHandler::Initialize() {
    _signalBus->Subscribe(this, &AchievementSilentHandler::OnGameStateChanged);
    _signalBus->Subscribe(this, &AchievementSilentHandler::OnSetTeamInfo);
    _signalBus->Subscribe(this, &AchievementSilentHandler::OnSetUserInfo);
    _signalBus->Subscribe(this, &AchievementSilentHandler::OnSocialSystemLoginChanged);
}

void AchievementSilentHandler::Dispose() {
    _signalBus->UnsubscribeAll(this);
}

void AchievementSilentHandler::ReadDoneList() {
    _doneKeys = _saveManager->GetActiveStorage().Read(AchievementSilentList);
}

// The Save also carries the counters that AchievementSystem has put into the storage by then,
// since it asks for no write of its own when it counts.
void AchievementSilentHandler::SaveDoneList() {
    _saveManager->GetActiveStorage().Write(AchievementSilentList, _doneKeys);
    _saveManager->Save(false);
}

void AchievementSilentHandler::RunKeyed(const std::string& key, const std::function<void()>& check) {
    if (std::ranges::find(_doneKeys, key) != _doneKeys.end()) {
        return;
    }
    // The key is added only after the check has returned, so a check that throws stays open for
    // another run. A check that finds nothing to fire is marked all the same and does not run
    // again on this save.
    check();
    _doneKeys.push_back(key);
}

void AchievementSilentHandler::Fire(EAchievementEventType type, int count, std::vector<std::string> param) {
    _signalBus->Fire(AchievementEventSignal{type, count, std::move(param)});
}

// The menu can be entered many times in a run; the flag keeps the later visits from reading the
// save and writing it again.
void AchievementSilentHandler::OnGameStateChanged(const GameStateChangedSignal& signal) {
    if (signal.NewGameState == GameState::Menu && !_isSilentCheckDone) {
        RunSilentCheck();
    }
}

void AchievementSilentHandler::RunSilentCheck() {
    // Read again here, so that the keys belong to the storage that is active now and not to the
    // one seen in Construct.
    ReadDoneList();
    const int currentLevel = _saveManager->GetActiveStorage().GetCurrentLevel();
    // The order of these two matters. Events from CheckLevelComplete also raise the entries
    // without CheckParam, and CheckLevelCount then adds only what is still missing up to the
    // level. The other way round, those counters would end above it.
    RunKeyed("level_complete_achievements", [&] { CheckLevelComplete(currentLevel); });
    RunKeyed("level_count_achievements", [&] { CheckLevelCount(currentLevel); });
    RunKeyed("level_failed", [&] { CheckLevelFailed(currentLevel); });
    RunKeyed("daily_reward", [&] { CheckDailyReward(); });
    RunKeyed("coin_reward_10000", [&] { CheckCoinReward(); });
    RunKeyed("energy_storage_is_full_or_empty", [&] { CheckEnergyStorage(); });
    RunKeyed("event_24_hour", [&] { CheckLongEvent(); });
    RunKeyed("facebook_connected", [&] { CheckFacebookConnected(); });
    RunKeyed("medal_count", [&] { CheckMedalCount(); });
    SaveDoneList();
    _isSilentCheckDone = true;
}

// Handles the entries that name one level in their first parameter. The current level itself is
// not yet complete: with currentLevel 8, an entry for level 7 fires and one for level 8 does not.
// Entries that have reached their target, or whose parameter is not a number, are passed over.
void AchievementSilentHandler::CheckLevelComplete(int currentLevel) {
    for (const auto* achievement : _achievementSystem->GetAchievements(EAchievementEventType::LevelComplete)) {
        if (!achievement->CheckParam || achievement->Params.empty()) {
            continue;
        }
        const std::optional<int> level = ParseInteger(achievement->Params.front());
        if (level && _achievementSystem->GetCount(achievement->Id) < achievement->Count && *level <= currentLevel - 1) {
            // The whole Params list goes out, because AchievementSystem compares the complete list
            // and not just its first element.
            Fire(EAchievementEventType::LevelComplete, 1, achievement->Params);
        }
    }
}

// Brings the plain level counters up to the current level with a single event. With currentLevel
// 25, targets 10 and 50 and a counter of 5 for the second, the first entry is skipped and the
// second fires 20. Entries with CheckParam are left to CheckLevelComplete.
void AchievementSilentHandler::CheckLevelCount(int currentLevel) {
    // Every level-count achievement counts the event, so the first one still out of reach moves them all.
    for (const auto* achievement : _achievementSystem->GetAchievements(EAchievementEventType::LevelComplete)) {
        if (achievement->CheckParam || achievement->Count <= currentLevel) {
            continue;
        }
        const int count = _achievementSystem->GetCount(achievement->Id);
        if (count < achievement->Count && currentLevel - count >= 1) {
            Fire(EAchievementEventType::LevelComplete, currentLevel - count, achievement->Params);
        }
        // Leaves after the first match even if nothing was fired. A second event for a further
        // entry would be counted by all the plain entries again.
        return;
    }
}

void AchievementSilentHandler::CheckLevelFailed(int currentLevel) {
    const ISaveStorage& save = _saveManager->GetActiveStorage();
    for (int level = 0; level < currentLevel; ++level) {
        // The data is read only for levels that have it. One failed level is enough, so the search
        // ends there with a single event, however many others were failed.
        if (save.IsLevelDifficultyDataInitialized(level) && save.GetLevelDifficultyData(level).IsFailed()) {
            Fire(EAchievementEventType::LevelFailed);
            return;
        }
    }
}

void AchievementSilentHandler::CheckDailyReward() {
    const DailyRewardsSettings rewards = _saveManager->GetActiveStorage().GetDailyRewardsSettings();
    // Fires one event for each day already taken, with the day's name as its parameter. If
    // CurrentDay is Day3 and the state is Close, Day1 to Day3 count; in another state only Day1
    // and Day2 do. The step through int needs the days to have consecutive values.
    for (EDay day = EDay::Day1; day <= EDay::Day7; day = static_cast<EDay>(static_cast<int>(day) + 1)) {
        const bool isTaken =
            day < rewards.CurrentDay || (day == rewards.CurrentDay && rewards.State == EDailyRewardsState::Close);
        if (isTaken) {
            Fire(EAchievementEventType::DailyRewardReceived, 1, {EnumName(day)});
        }
    }
}

void AchievementSilentHandler::CheckCoinReward() {
    const int coins = _saveManager->GetActiveStorage().GetCoinCount(0);
    // Only coins beyond what the counter already holds: a balance below it must not take earned progress away.
    const int missing = coins - _achievementSystem->GetCount(CoinRewardId);
    // With 12000 coins and a counter of 3000 the event carries 9000, which brings the counter to
    // the balance.
    if (coins > 0 && missing > 0) {
        Fire(EAchievementEventType::CoinRewardReceived, missing);
    }
}

void AchievementSilentHandler::CheckEnergyStorage() {
    const size_t size =
        _saveManager->GetActiveStorage().GetStoredEnergy(std::vector<EnergyStorage>(UnsavedEnergyStorageSize)).size();
    // Only the two ends count: 0 entries are empty and 10 are full. Sizes between them, such as
    // the default of 5, fire nothing.
    if (size == 0) {
        Fire(EAchievementEventType::EnergyStorageIsEmpty);
    } else if (size == FullEnergyStorageSize) {
        Fire(EAchievementEventType::EnergyStorageIsFull);
    }
}

void AchievementSilentHandler::CheckLongEvent() {
    std::vector<std::shared_ptr<IEvent>> events = _saveManager->GetActiveStorage().GetRunningEvents();
    // Empty pointers go out together with the foreign ids, so the two searches below can
    // dereference every entry left.
    std::erase_if(events, [](const std::shared_ptr<IEvent>& event) {
        return !event || std::ranges::find(LongEventIds, event->GetId()) == std::end(LongEventIds);
    });
    const bool isStarted = std::ranges::any_of(
        events, [](const std::shared_ptr<IEvent>& event) { return event->GetEventState() != EEventState::Planned; });
    // A won event is Closed, hence not Planned, so it counts as started too and both events are
    // fired. Several matching events still give one start and one win.
    const bool isWon = std::ranges::any_of(events, [](const std::shared_ptr<IEvent>& event) {
        return event->GetEventState() == EEventState::Closed && event->GetProgress() >= 1.0F;
    });
    if (isStarted) {
        Fire(EAchievementEventType::EventStarted, 1, {LongEventParam});
    }
    if (isWon) {
        Fire(EAchievementEventType::EventWon, 1, {LongEventParam});
    }
}

void AchievementSilentHandler::CheckFacebookConnected() {
    // The id is a preference; the token lives in the protected credential store.
    if (!StoredSocialIdentity::Has(AuthenticationType::Facebook)) {
        return;
    }
    const StoredSocialIdentity identity = StoredSocialIdentity::Read(AuthenticationType::Facebook);
    if (identity.IsComplete()) {
        Fire(EAchievementEventType::FacebookConnected);
    }
}

// Both differences start from counters read through HighestCount. With 7 medals and a medal
// counter of 5, the first event carries 2. With 4 points and a challenge counter of 6, the second
// carries 5 + 4 - 6 = 3. A difference of zero or less fires nothing, so no counter is lowered.
void AchievementSilentHandler::CheckMedalCount() {
    const ISaveStorage& save = _saveManager->GetActiveStorage();
    const int medals = save.GetCurrentChallengeMedalCount();
    const int medalCounter = HighestCount(EAchievementEventType::MedalCountIncreased);
    if (medals - medalCounter > 0) {
        Fire(EAchievementEventType::MedalCountIncreased, medals - medalCounter);
    }
    const int points = save.GetCurrentChallengePoint();
    const int challengeCounter = HighestCount(EAchievementEventType::ChallengeLevelComplete);
    if (medalCounter + points - challengeCounter > 0) {
        Fire(EAchievementEventType::ChallengeLevelComplete, medalCounter + points - challengeCounter);
    }
}

int AchievementSilentHandler::HighestCount(EAchievementEventType type) const {
    int highest = 0;
    for (const auto* achievement : _achievementSystem->GetAchievements(type)) {
        highest = std::max(highest, _achievementSystem->GetCount(achievement->Id));
    }
    return highest;
}

// A record without an id does not replace one received earlier. The two records may come in either
// order, as each handler tries the check.
void AchievementSilentHandler::OnSetTeamInfo(const AnalyticsSetTeamInfoSignal& signal) {
    if (!signal.Team.id.empty()) {
        _team = signal.Team;
    }
    TryTeamCheck();
}

void AchievementSilentHandler::OnSetUserInfo(const AnalyticsSetUserInfoSignal& signal) {
    if (!signal.User.id.empty()) {
        _user = signal.User;
    }
    TryTeamCheck();
}

void AchievementSilentHandler::TryTeamCheck() {
    if (_isTeamCheckDone || !_user || !_team) {
        return;
    }
    // RunKeyed calls the lambda before it returns, so the test above still covers both
    // dereferences. The owner's id decides the event: the player's own id means a created team,
    // another one a joined team.
    RunKeyed("join_and_create_team_1", [this] {
        Fire(_team->owner == _user->id ? EAchievementEventType::CreateTeam : EAchievementEventType::JoinTeam);
    });
    SaveDoneList();
    _isTeamCheckDone = true;
}

// Records of the previous login must not be paired with those of the next one, so both are dropped
// and have to arrive again. Keys already in the save's list still hold their checks back.
void AchievementSilentHandler::OnSocialSystemLoginChanged(const SocialSystemLoginChangedSignal& /*signal*/) {
    _isSilentCheckDone = false;
    _isTeamCheckDone = false;
    _user.reset();
    _team.reset();
    ReadDoneList();
}

}  // namespace Game
