/*
 * Keeps one running total of medals in the save and on the backend, and fetches the boards. A gain
 * is saved first, then sent, and announced by signals once the backend has taken it. At
 * construction and on a change of profile the two counts are compared, so that a total which did
 * not reach the backend is sent again. The world, country and team boards come ready from the
 * backend, while the friends' board is ranked here.
 */
#include "social/leaderboards/leaderboard_manager.h"

#include <algorithm>

#include "analytics/analytics_signals.h"
#include "backend/backend_manager.h"
#include "engine/container/signal_bus.h"
#include "engine/data/fields.h"
#include "save/save_manager.h"
#include "social/accounts/social_systems.h"
#include "social/leaderboards/score_reported_signal.h"
#include "social/profile/profile_manager.h"
#include "social/profile/profile_signals.h"

namespace Game {

void LeaderboardManager::Settings::Describe(Fields& fields) {
    fields("UnlockLevel", UnlockLevel);
    fields("MedalIcon", MedalIcon);
}

void LeaderboardManager::Construct() {
    const ISaveStorage& save = _saveManager->GetActiveStorage();
    // The save is ahead when an earlier push failed. With 12 saved and 9 in the log-in record,
    // `AddMedal(0)` sends 12; with equal counts nothing is sent.
    if (_backendManager->IsAuthenticated() &&
        _backendManager->AuthDescription().userDescription.medal_count < save.GetCurrentChallengeMedalCount()) {
        AddMedal(0).IgnoreRejection();
    }
}

void LeaderboardManager::Initialize() {
    _signalBus->Subscribe(this, &LeaderboardManager::OnProfileChanged);
}

void LeaderboardManager::Dispose() {
    _signalBus->UnsubscribeAll(this);
    // The backend may answer a push after this point; `AnnounceMedals` reads the flag and then
    // leaves `LeaderboardUpdatedSignal` out.
    _isDisposed = true;
}

Promise<> LeaderboardManager::AddMedal(int medal) {
    ISaveStorage& save = _saveManager->GetActiveStorage();
    const int total = medal + save.GetCurrentChallengeMedalCount();
    save.SetCurrentChallengeMedalCount(total);
    _saveManager->Save();
    // The whole total is sent, not the gain: with 12 saved and 3 added, 15 is saved and sent. A
    // failed push therefore loses nothing, as a later one carries the full count.
    return _backendManager->UserSetMedal(total).Then(this, [this, total] { AnnounceMedals(total); });
}

void LeaderboardManager::AnnounceMedals(int total) {
    if (!_isDisposed) {
        _signalBus->Fire(LeaderboardUpdatedSignal{});
    }
    _signalBus->Fire(MedalUpdatedSignal{total});
    if (const ISocialSystem* googlePlay = GooglePlaySystem()) {
        _signalBus->Fire(ScoreReportedSignal{.BoardId = googlePlay->GetLeaderBoardId(),
                                             .Score = _backendManager->AuthDescription().userDescription.GetScore()});
    }
}

const ISocialSystem* LeaderboardManager::GooglePlaySystem() const {
    // Looked up when needed: the social systems are made after this manager in the project scope.
    return _socialSystems ? _socialSystems->Find(AuthenticationType::GooglePlay) : nullptr;
}

void LeaderboardManager::OnProfileChanged(const ProfileChangedSignal& /*signal*/) {
    const UserDescription& user = _profileManager->GetUser();
    // Without a user id there is no backend count to merge with, so the cached medals stay in the
    // save for a later signal.
    if (user.id.empty()) {
        return;
    }
    ISaveStorage& save = _saveManager->GetActiveStorage();
    const int cached = save.GetCurrentChallengeMedalCached();
    if (cached > 0) {
        // Cleared in the same save that takes the medals into the total; otherwise the next
        // profile change would add them again.
        save.SetCurrentChallengeMedalCached(0);
    }
    // With 2 cached, 10 in the profile and 7 saved, the total is 2 + 10 = 12. If the signal comes
    // again while the profile still says 10, the saved 12 wins and the total stays.
    const int total = cached + std::max(user.medal_count, save.GetCurrentChallengeMedalCount());
    save.SetCurrentChallengeMedalCount(total);
    _saveManager->Save();
    _backendManager->UserSetMedal(total).IgnoreRejection();
}

// The first flag picks the world's board over the country's, and the second the player's own row
// over the top rows. The next three methods are the other combinations.
Promise<LeaderBoardPlayerDescription> LeaderboardManager::GetLeaderUserForWorld() {
    return _backendManager->LeaderBoardPlayerGet(true, false);
}

Promise<LeaderBoardPlayerDescription> LeaderboardManager::GetLeaderUserForCountry() {
    return _backendManager->LeaderBoardPlayerGet(false, false);
}

Promise<LeaderBoardPlayerDescription> LeaderboardManager::GetMyScoreForWorld() {
    return _backendManager->LeaderBoardPlayerGet(true, true);
}

Promise<LeaderBoardPlayerDescription> LeaderboardManager::GetMyScoreForCountry() {
    return _backendManager->LeaderBoardPlayerGet(false, true);
}

Promise<LeaderBoardGroupDescription> LeaderboardManager::GetLeaderTeamForWorld() {
    return _backendManager->LeaderBoardGroupGet(true);
}

Promise<LeaderBoardGroupDescription> LeaderboardManager::GetLeaderTeamForCountry() {
    return _backendManager->LeaderBoardGroupGet(false);
}

Promise<LeaderBoardPlayerDescription> LeaderboardManager::GetLeaderUserForFacebook(
    const std::vector<std::string>& friends) {
    // Answered at once rather than never, which is all that the backend could make of it.
    const bool hasEmptyId = std::ranges::any_of(friends, [](const std::string& id) { return id.empty(); });
    if (friends.empty() || hasEmptyId) {
        return Promise<LeaderBoardPlayerDescription>::Resolved(MakeFriendsBoard({}));
    }
    return _backendManager->FriendGetExternal(friends, "Facebook").Then(this, &LeaderboardManager::MakeFriendsBoard);
}

const std::string& LeaderboardManager::GetCountryCode() const {
    return _backendManager->AuthDescription().locationInfo.country;
}

LeaderBoardPlayerDescription LeaderboardManager::MakeFriendsBoard(std::vector<FriendDescription> friends) {
    // The level and the medals weigh the same: level 40 with 5 medals (45) comes before level 42
    // with 1 (43).
    std::ranges::stable_sort(friends, std::greater(),
                             [](const FriendDescription& player) { return player.last_level + player.medal_count; });
    LeaderBoardPlayerDescription board{.board_id = "facebook"};
    for (const FriendDescription& player : friends) {
        // The rank is the count of rows already on the board plus one, so ties still get ranks of
        // their own: scores 45, 45 and 43 are ranked 1, 2 and 3.
        board.entries.push_back({.user_id = player.id,
                                 .rank = static_cast<int>(board.entries.size()) + 1,
                                 .score = player.last_level + player.medal_count,
                                 .level = player.last_level,
                                 .medals = player.medal_count,
                                 .name = player.name,
                                 .team_id = player.team_id,
                                 .team_name = player.team_name});
    }
    return board;
}

}  // namespace Game
