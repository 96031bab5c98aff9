/*
 * Lists clans a player could join, either those of the current language or those matching a typed
 * name, and opens the card of the one clicked. Both lists share one set of rows and one request
 * counter. Each load clears the rows, notes the counter, asks the clans manager and fills a scroll
 * view in a routine only if the counter has not moved since. Leaving or starting over therefore
 * goes through ClearState, which makes answers still on their way stale.
 */
#include "ui/menu/clans/main_menu_join_view.h"

#include "content/network/network_manager.h"
#include "content/services/content_error_dialog.h"
#include "core/localization/localization_system.h"
#include "core/logging/log.h"
#include "core/routines/async_manager.h"
#include "engine/data/fields.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text_field.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/rect_transform.h"
#include "meta/rewards/enum_extensions.h"
#include "social/clans/clans_manager.h"
#include "ui/framework/dialogs/fast_message_window.h"
#include "ui/framework/widgets/buttons/ui_button_2022.h"
#include "ui/framework/windows/menu_window_manager.h"
#include "ui/framework/windows/window_manager.h"
#include "ui/menu/clans/clan_info_window.h"
#include "ui/menu/clans/main_menu_window.h"

namespace Game {

const ComponentType<MainMenuJoinView> mainMenuJoinViewType;

void MainMenuJoinView::Describe(Fields& fields) {
    fields("TeamsContent", _teamsContent);
    fields("TeamsScroll", _teamsScroll);
    fields("SearchViewButton", _searchViewButton);
    fields("LoadingBarTeams", _loadingBarTeams);
    fields("NoTeams", _noTeams);
    fields("SearchContent", _searchContent);
    fields("SearchScroll", _searchScroll);
    fields("SearchInput", _searchInput);
    fields("SearchButton", _searchButton);
    fields("SearchBackButton", _searchBackButton);
    fields("LoadingBarSearch", _loadingBarSearch);
}

void MainMenuJoinView::Construct() {
    // The rows need their pool before the first fill, and both bars are settled before either can
    // be shown.
    _rows.SetPool(_listItemPool.Get());
    _loadingBarTeams.Settle();
    _loadingBarSearch.Settle();
    _searchViewButton->onClick.Add(this, &MainMenuJoinView::OnSearchViewTeams);
    _searchButton->onClick.Add(this, &MainMenuJoinView::OnSearchTeams);
    // The back button may be missing from the layout, so it is tested here and in Dispose; the
    // other two buttons are required.
    if (_searchBackButton) {
        _searchBackButton->onClick.Add(this, [this] { ToggleTeamsSearchContent(false); });
    }
}

void MainMenuJoinView::Dispose() {
    _searchViewButton->onClick.Remove(this);
    _searchButton->onClick.Remove(this);
    if (_searchBackButton) {
        _searchBackButton->onClick.Remove(this);
    }
    // Besides dropping the rows this moves the counter, so an answer that arrives afterwards is
    // ignored.
    ClearState();
}

void MainMenuJoinView::ToggleTeamsSearchContent(bool isSearch) {
    _teamsContent->SetActive(!isSearch);
    _searchContent->SetActive(isSearch);
}

void MainMenuJoinView::OnSearchViewTeams() {
    ToggleTeamsSearchContent(true);
}

void MainMenuJoinView::ClearState() {
    // The counter serves as a ticket. If a load noted 4 and a search then moves it to 5, the
    // answer to the load finds 4 != 5 and is dropped instead of filling the search's rows.
    ++_clearCount;
    _rows.Clear();
    ShowNoTeams(false);
}

void MainMenuJoinView::ShowNoTeams(bool show) {
    if (_noTeams) {
        _noTeams->SetActive(show);
    }
}

std::string MainMenuJoinView::LanguageCode() const {
    return EnumExtensions::ToPyxString(_localizationSystem->CurrentLocalization());
}

void MainMenuJoinView::LoadTeams() {
    ClearState();
    // Read after ClearState, which has just raised it. Noted before, the request would count as
    // stale from the start.
    const int request = _clearCount;
    _clansManager->GetTeamsOnLanguage(LanguageCode())
        .Then(this,
              [this, request](const std::vector<TeamDescription>& teams) {
                  if (request == _clearCount) {
                      ShowNoTeams(teams.empty());
                      Fill(teams, &_loadingBarTeams, _teamsScroll);
                  }
              })
        .Catch(this, [](const std::exception& error) {
            Log::TraceWarningFormat(GameLogTag::Teams, "Can't load teams: {0}", error.what());
        });
}

void MainMenuJoinView::OnSearchTeams() {
    // The search clears the same rows as the language list, so it also cancels the effect of a
    // load still waiting for its answer.
    ClearState();
    const int request = _clearCount;
    _clansManager->GetTeamsOnName(_searchInput->GetText(), LanguageCode())
        .Then(this,
              [this, request](const std::vector<TeamDescription>& teams) {
                  if (request == _clearCount) {
                      OnTeamsFound(teams);
                  }
              })
        .Catch(this, [](const std::exception& /*error*/) {});
}

void MainMenuJoinView::OnTeamsFound(const std::vector<TeamDescription>& teams) {
    // An empty search is told by a toast; the object for no teams is switched on only by the
    // language list.
    if (teams.empty()) {
        _windowManager->Show<FastMessageWindow>({std::string("ui.common.error.team_not_found")});
        return;
    }
    Fill(teams, &_loadingBarSearch, _searchScroll);
}

void MainMenuJoinView::Fill(std::vector<TeamDescription> teams, MainMenuLoadingBar* bar, Engine::ScrollView* scroll) {
    // One fill at a time: a call during a running fill is dropped, not queued. The callers clear
    // the rows before they send their request.
    if (_rows.IsFilling()) {
        return;
    }
    bar->Hide();
    _rows.SetFill(_asyncManager->StartRoutine(FillRows(std::move(teams), bar, scroll).EndsWith(this)));
}

// The list is held by value in the coroutine's frame, so the reference to each team stays valid
// across the pauses between rows.
Routine MainMenuJoinView::FillRows(std::vector<TeamDescription> teams, MainMenuLoadingBar* bar,
                                   Engine::ScrollView* scroll) {
    bar->Raise(this);
    // Both lists go back to the top, whichever of them is being filled.
    _teamsScroll->ScrollToTop();
    _searchScroll->ScrollToTop();
    RectTransform& content = scroll->GetContent();
    for (size_t index = 0; index < teams.size(); ++index) {
        const TeamDescription& team = teams[index];
        MainMenuListItem& row =
            _rows.Spawn(&content.Object(), MainMenuListItem::ItemType::TeamCommon, static_cast<int>(index) + 1, false);
        row.SetTeamDescription(team);
        row.SetTeamName(team.name);
        row.SetTeamMembersCount(team.member_count);
        // A pooled row may still carry a listener from earlier use, and a click would then open
        // that clan as well.
        row.OnItemButtonClick().Clear();
        // The team is captured by copy because the row and its handler outlive this routine.
        row.OnItemButtonClick().Add(this, [this, team] { OnTeamClick(team); });
        co_await _rows.AfterRow(bar, index + 1, teams.size(), &content);
    }
    // Reached after the last row, or at once for an empty list.
    co_await bar->Retire(this);
}

void MainMenuJoinView::OnTeamClick(const TeamDescription& team) {
    // The network is tested at the click, since it may have gone after the list was loaded.
    // Without it the whole clan window is hidden, not just this page.
    if (!_networkManager->IsNetworkAvailability()) {
        ShowContentError(*_windowManager, "ui.common.error.network");
        _menuWindowManager->Hide<MainMenuWindow>();
        return;
    }
    _menuWindowManager->Show<ClanInfoWindow>({ClanInfoWindow::WindowParams{.Description = team}});
}

}  // namespace Game
