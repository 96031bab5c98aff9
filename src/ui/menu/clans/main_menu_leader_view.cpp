/*
 * Fills one leaderboard at a time, teams or players, through two halves that meet in a shared
 * optional. A load clears the old rows, starts a routine that raises the bar and waits, then sends
 * the request whose answer sets the optional and wakes the routine. Each load makes its own
 * optional, so a late answer to a replaced request lands where no running routine looks. World or
 * country is not stored: it is read from the world switch when a request is made, so the switches
 * must be set before a load.
 */
#include "ui/menu/clans/main_menu_leader_view.h"

#include <algorithm>

#include "core/logging/log.h"
#include "core/routines/async_manager.h"
#include "engine/async/waits.h"
#include "engine/data/fields.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/rect_transform.h"
#include "social/leaderboards/leaderboard_manager.h"
#include "social/profile/profile_manager.h"
#include "ui/framework/widgets/buttons/ui_button_multi_state.h"

namespace Game {

const ComponentType<MainMenuLeaderView> mainMenuLeaderViewType;

namespace {

/// The switches' states.
constexpr int Selected = 0;
constexpr int NotSelected = 1;

/// A board that does not exist answers without a name and has not arrived: the bar stays up over no rows. A board
/// that exists arrives even when it holds no row (its last team has gone), and the bar then goes down.
template <class Description>
void Arrive(const std::shared_ptr<std::optional<Description>>& arrival, Description board) {
    if (!board.board_id.empty()) {
        *arrival = std::move(board);
    }
}

// Nothing is retried here. The arrival stays unset, so the fill keeps waiting with its bar at 0%
// until the next clearing stops it.
void LogFailure(const std::exception& error) {
    Log::TraceFormat(GameLogTag::Teams, "MainMenuLeaderView: the board did not come: {0}", error.what());
}

}  // namespace

void MainMenuLeaderView::Describe(Fields& fields) {
    fields("LeaderWorldButton", _leaderWorldButton);
    fields("LeaderCountryButton", _leaderCountryButton);
    fields("LeadersTeamsScroll", _leadersTeamsScroll);
    fields("LeadersPlayersScroll", _leadersPlayersScroll);
    fields("LoadingBarTeams", _loadingBarTeams);
    fields("LoadingBarPlayers", _loadingBarPlayers);
}

void MainMenuLeaderView::Construct() {
    // The rows have no pool until now, so this must come before the first load spawns one.
    _rows.SetPool(_listItemPool.Get());
    // Settling measures the bars where the layout put them, so it must precede the first slide.
    _loadingBarTeams.Settle();
    _loadingBarPlayers.Settle();
    _leaderWorldButton->onClick.Add(this, &MainMenuLeaderView::OnLeaderWorld);
    _leaderCountryButton->onClick.Add(this, &MainMenuLeaderView::OnLeaderCountry);
}

void MainMenuLeaderView::Dispose() {
    _leaderWorldButton->onClick.Remove(this);
    _leaderCountryButton->onClick.Remove(this);
    // The rows belong to a shared pool, so they go back before this view does; this also stops a
    // fill that still waits.
    ClearState();
}

// The switches

bool MainMenuLeaderView::IsCountry() const {
    // The world switch alone decides: state 0 means the world, and a state other than 0 means the
    // country.
    return _leaderWorldButton->CurrentStateIndex() != Selected;
}

// Lights one switch and puts out the other, but loads nothing; a load called afterwards sees the
// choice through IsCountry.
void MainMenuLeaderView::ToggleLeaderBoardContent(bool isCountry) {
    _leaderCountryButton->SetState(isCountry ? Selected : NotSelected);
    _leaderWorldButton->SetState(isCountry ? NotSelected : Selected);
}

// A click has already stepped its own switch, the chosen one too: either switch flips the board.
void MainMenuLeaderView::OnLeaderWorld() {
    // The other switch is set to the opposite of the clicked one. When a click leaves the world
    // switch at 1, the country switch becomes 0 and IsCountry turns true for the reload below.
    _leaderCountryButton->SetState(_leaderWorldButton->CurrentStateIndex() == Selected ? NotSelected : Selected);
    ReloadVisibleBoard();
}

void MainMenuLeaderView::OnLeaderCountry() {
    _leaderWorldButton->SetState(_leaderCountryButton->CurrentStateIndex() == Selected ? NotSelected : Selected);
    ReloadVisibleBoard();
}

void MainMenuLeaderView::ReloadVisibleBoard() {
    // Both boards share one set of rows, so only the one in sight is loaded, and none while
    // neither scroll is active.
    if (_leadersTeamsScroll->Object().IsActiveInHierarchy()) {
        LoadTeams();
    } else if (_leadersPlayersScroll->Object().IsActiveInHierarchy()) {
        LoadPlayers();
    }
}

// The boards

void MainMenuLeaderView::ClearState() {
    _rows.Clear();
}

void MainMenuLeaderView::LoadTeams() {
    ClearState();
    const auto board = std::make_shared<std::optional<LeaderBoardGroupDescription>>();
    // Raise adds one bar height to the present position, so the bar must start from rest; one left
    // up by a stopped fill would climb a second height.
    _loadingBarTeams.Hide();
    // Clear can stop only the routine handed over here, so each fill has to be registered with the
    // rows.
    _rows.SetFill(_asyncManager->StartRoutine(FillTeams(board).EndsWith(this)));
    (IsCountry() ? _leaderboardManager->GetLeaderTeamForCountry() : _leaderboardManager->GetLeaderTeamForWorld())
        .Then(this, [board](const LeaderBoardGroupDescription& answer) { Arrive(board, answer); })
        .Catch(this, &LogFailure);
}

void MainMenuLeaderView::LoadPlayers() {
    ClearState();
    const auto board = std::make_shared<std::optional<LeaderBoardPlayerDescription>>();
    _loadingBarPlayers.Hide();
    _rows.SetFill(_asyncManager->StartRoutine(FillPlayers(board).EndsWith(this)));
    (IsCountry() ? _leaderboardManager->GetLeaderUserForCountry() : _leaderboardManager->GetLeaderUserForWorld())
        .Then(this, [this, board](const LeaderBoardPlayerDescription& answer) { ArriveWithOwnRow(answer, board); })
        .Catch(this, &LogFailure);
}

// The fill is released once, by whichever path ends first: at once when the player is among the
// top rows, otherwise after a second request, whether that succeeds or fails.
void MainMenuLeaderView::ArriveWithOwnRow(LeaderBoardPlayerDescription board,
                                          const Arrival<LeaderBoardPlayerDescription>& arrival) {
    const std::string& playerId = _profileManager->GetUser().id;
    if (std::ranges::find(board.entries, playerId, &LeaderBoardPlayerEntry::user_id) != board.entries.end()) {
        Arrive(arrival, std::move(board));
        return;
    }
    (IsCountry() ? _leaderboardManager->GetMyScoreForCountry() : _leaderboardManager->GetMyScoreForWorld())
        .Then(this,
              [board, arrival](const LeaderBoardPlayerDescription& own) mutable {
                  if (!own.entries.empty()) {
                      // The row is only appended; FillPlayers sorts the whole list afterwards and
                      // so settles where it stands.
                      board.entries.push_back(own.entries.front());
                  }
                  // The identifier tested is that of the top rows' board, so an own answer without
                  // entries still lets the list show.
                  Arrive(arrival, std::move(board));
              })
        // Without the player's own row the top rows show alone.
        .Catch(this, [board, arrival] { Arrive(arrival, board); });
}

void MainMenuLeaderView::RaiseBar(const Owner* owner, MainMenuLoadingBar& bar) {
    // The label may still read 100% from the last fill, and the first row's progress comes only
    // after the wait.
    bar.ShowNone();
    bar.Raise(owner);
}

Routine MainMenuLeaderView::FillTeams(Arrival<LeaderBoardGroupDescription> board) {
    RaiseBar(this, _loadingBarTeams);
    // The lambda holds its own share of the arrival, which both the request and this routine keep
    // alive.
    co_await Until{[board] { return board->has_value(); }};
    std::vector<LeaderBoardGroupEntry> entries = (*board)->entries;
    // Highest score first, and equal scores keep the order they came in: 50, 80, 80 becomes 80,
    // 80, 50.
    std::ranges::stable_sort(entries, std::greater(), &LeaderBoardGroupEntry::score);
    _leadersTeamsScroll->ScrollToTop();
    RectTransform& content = _leadersTeamsScroll->GetContent();
    for (size_t index = 0; index < entries.size(); ++index) {
        MainMenuListItem& row =
            _rows.Spawn(&content.Object(), MainMenuListItem::ItemType::TeamLeaders, static_cast<int>(index) + 1, false);
        row.SetTeamName(entries[index].name);
        row.SetTeamScore(entries[index].score);
        // With 4 entries the bar reads 25, 50, 75 and 100%. An empty board skips the loop, so the
        // progress is never divided by zero.
        co_await _rows.AfterRow(&_loadingBarTeams, index + 1, entries.size(), &content);
    }
    co_await _loadingBarTeams.Retire(this);
}

Routine MainMenuLeaderView::FillPlayers(Arrival<LeaderBoardPlayerDescription> board) {
    RaiseBar(this, _loadingBarPlayers);
    co_await Until{[board] { return board->has_value(); }};
    std::vector<LeaderBoardPlayerEntry> entries = (*board)->entries;
    // Level decides and medals only break ties: level 12 with 10 medals stands above level 11 with
    // 900.
    std::ranges::stable_sort(entries, [](const LeaderBoardPlayerEntry& left, const LeaderBoardPlayerEntry& right) {
        return std::tie(left.level, left.medals) > std::tie(right.level, right.medals);
    });
    _leadersPlayersScroll->ScrollToTop();
    RectTransform& content = _leadersPlayersScroll->GetContent();
    // A copy, since the routine is suspended between rows and a reference into the profile might
    // not outlast that.
    const std::string playerId = _profileManager->GetUser().id;
    for (size_t index = 0; index < entries.size(); ++index) {
        const LeaderBoardPlayerEntry& entry = entries[index];
        // Places follow the sorted order, index 0 being place 1, and the player's own row is
        // marked by identifier, as names may repeat.
        MainMenuListItem& row = _rows.Spawn(&content.Object(), MainMenuListItem::ItemType::PlayerLeaders,
                                            static_cast<int>(index) + 1, entry.user_id == playerId);
        row.SetPlayerName(entry.name);
        row.SetTeamName(entry.team_name);
        row.SetPlayerCupCount(entry.medals);
        row.SetPlayerLevel(entry.level);
        co_await _rows.AfterRow(&_loadingBarPlayers, index + 1, entries.size(), &content);
    }
    co_await _loadingBarPlayers.Retire(this);
}

}  // namespace Game
