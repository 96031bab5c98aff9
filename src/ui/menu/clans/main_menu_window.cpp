#include "ui/menu/clans/main_menu_window.h"

#include <algorithm>
#include <stdexcept>

#include "backend/backend_manager.h"
#include "content/network/network_signals.h"
#include "content/network/network_time_manager.h"
#include "content/scenes/scene_signals.h"
#include "engine/container/signal_bus.h"
#include "engine/data/fields.h"
#include "engine/data/time_span.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
#include "social/clans/clans_manager.h"
#include "social/clans/clans_signals.h"
#include "ui/framework/widgets/tabs/window_tabs_controller.h"
#include "ui/framework/widgets/texts/text_localization.h"
#include "ui/framework/windows/menu_window_manager.h"
#include "ui/menu/clans/i_main_menu_tab_view.h"
#include "ui/menu/clans/main_menu_join_view.h"
#include "ui/menu/clans/main_menu_leader_view.h"
#include "ui/menu/clans/main_menu_team_view.h"

namespace Game {

const ComponentType<MainMenuWindow> mainMenuWindowType;

namespace {

/// The variants of the first two tabs.
constexpr int OutOfTeamState = 0;
constexpr int InTeamState = 1;

}  // namespace

void MainMenuWindow::Describe(Fields& fields) {
    BaseWindow::Describe(fields);
    fields("WindowTabsController", _windowTabsController);
    fields("WindowSubTabsController", _windowSubTabsController);
    fields("CreateView", _createView);
    fields("ChatView", _chatView);
    fields("JoinView", _joinView);
    fields("TeamView", _teamView);
    fields("LeaderView", _leaderView);
    fields("OnlineMembersCount", _onlineMembersCount);
    fields("LeaderboardCountryLocalizationKey", _leaderboardCountryLocalizationKey);
}

void MainMenuWindow::SubConstruct() {
    if (!_windowTabsController || !_windowSubTabsController) {
        throw std::runtime_error("[MainMenuWindow] WindowTabsController missing!");
    }
    if (MenuWindowManager* manager = _menuWindowManager.Get()) {
        manager->RegisterWindow(*this);
    }
}

void MainMenuWindow::Initialize() {
    BaseWindow::Initialize();
    // Set up now: a row that sets itself up at its first frame does so after the first show, and would put a player
    // who is in a team back on the tabs of one who is not.
    for (WindowTabsController* tabs : {_windowTabsController, _windowSubTabsController}) {
        if (tabs->CurrentTabIndex() < 0) {
            tabs->Initialize();
        }
    }
    ToggleTeamsContent(false);
    ResetPanels();
    _windowTabsController->onTabClick.Add(this, &MainMenuWindow::OnMainTabClick);
    _windowSubTabsController->onTabClick.Add(this, &MainMenuWindow::OnSubTabClick);
    ShowCountry();
    _signalBus->Subscribe(this, &MainMenuWindow::OnTeamUpdated);
    _signalBus->Subscribe(this, &MainMenuWindow::OnSceneUnload);
}

void MainMenuWindow::Dispose() {
    BaseWindow::Dispose();
    _windowTabsController->onTabClick.Remove(this);
    _windowSubTabsController->onTabClick.Remove(this);
    _signalBus->Unsubscribe<TeamUpdatedSignal>(this);
    _signalBus->Unsubscribe<SceneUnloadSignal>(this);
}

int MainMenuWindow::CurrentTabIndex() const {
    return _windowTabsController->CurrentTabIndex();
}

void MainMenuWindow::ShowCountry() {
    if (_textLocalization && !_leaderboardCountryLocalizationKey.empty()) {
        _textLocalization->AddDynamicParam(_leaderboardCountryLocalizationKey,
                                           _backendManager->AuthDescription().locationInfo.country);
    }
}

IMainMenuTabView* MainMenuWindow::FindView(SceneObject* slot) {
    return slot ? slot->GetComponentInChildren<IMainMenuTabView>(Inactive::Include) : nullptr;
}

// Showing and hiding

void MainMenuWindow::OnShowBegin(const WindowArgs& args) {
    _signalBus->Fire(NetworkForceCheckSignal{});
    BaseWindow::OnShowBegin(args);
    // The log-in may have learnt the country since the window was made.
    ShowCountry();
    const auto* params = args.empty() ? nullptr : std::any_cast<WindowParams>(&args[0]);
    // Opened without a tab, the window shows the one it is on, which loads what it lists as a tap on it would: the
    // default tab is a list.
    _windowTabsController->SetCurrentTab(params ? params->TabIndex : CurrentTabIndex());
    ToggleTeamsContent(_clansManager->IsTeam());
    // The team may have been read before the window came to be.
    UpdateOnlineMembersCount();
    if (IMainMenuTabView* create = FindView(_createView)) {
        create->RefreshLayout();
    }
}

void MainMenuWindow::OnShowComplete() {
    BaseWindow::OnShowComplete();
    if (_clansManager->IsTeam() && CurrentTabIndex() == ClanTabIndex) {
        RefreshChat();
    }
}

void MainMenuWindow::OnHideComplete() {
    BaseWindow::OnHideComplete();
    _windowTabsController->SetDefaultTab();
    ResetPanels();
    ClearLists();
}

void MainMenuWindow::OnSceneUnload(const SceneUnloadSignal& /*signal*/) {
    ClearLists();
}

// The tabs

void MainMenuWindow::ToggleTeamsContent(bool isAtTeam) {
    _isPlayerAtTeam = isAtTeam;
    const int state = isAtTeam ? InTeamState : OutOfTeamState;
    _windowTabsController->SetTabState(ClanTabIndex, state);
    _windowTabsController->SetTabState(TeamsTabIndex, state);
}

void MainMenuWindow::OnMainTabClick() {
    const bool isAtTeam = _clansManager->IsTeam();
    ToggleTeamsContent(isAtTeam);
    ResetPanels();
    // A tab change ends the fills of the lists that it leaves, before the new tab loads.
    ClearLists();
    switch (CurrentTabIndex()) {
        case LeadersTabIndex:
            ReloadLeaderBoards();
            break;
        case TeamsTabIndex:
            if (isAtTeam) {
                _teamView->LoadMembers();
            } else {
                _joinView->LoadTeams();
            }
            break;
        case ClanTabIndex:
            if (isAtTeam) {
                RefreshChat();
            }
            break;
        default:
            break;
    }
}

void MainMenuWindow::OnSubTabClick() {
    ResetPanels();
    ReloadLeaderBoards();
}

void MainMenuWindow::ReloadLeaderBoards() {
    if (_windowSubTabsController->CurrentTabIndex() == PlayersSubTabIndex) {
        _leaderView->LoadPlayers();
    } else {
        _leaderView->LoadTeams();
    }
}

void MainMenuWindow::ResetPanels() {
    _joinView->ToggleTeamsSearchContent(false);
    _leaderView->ToggleLeaderBoardContent(false);
}

void MainMenuWindow::ClearLists() {
    _joinView->ClearState();
    _teamView->ClearState();
    _leaderView->ClearState();
}

void MainMenuWindow::RefreshChat() {
    if (IMainMenuTabView* chat = FindView(_chatView)) {
        chat->RefreshLayout();
    }
}

// The team

void MainMenuWindow::OnTeamUpdated(const TeamUpdatedSignal& /*signal*/) {
    ToggleTeamsContent(_clansManager->IsTeam());
    UpdateOnlineMembersCount();
}

void MainMenuWindow::UpdateOnlineMembersCount() {
    const TeamDescription* team = _clansManager->GetTeam();
    if (!team || !_onlineMembersCount) {
        return;
    }
    // Both moments are read as instants, so the zone of the device and its summer time do not count.
    const DateTime now = _networkTimeManager->GetUTCDateTime();
    const auto online = std::ranges::count_if(team->members, [&](const UserDescription& member) {
        return now - member.last_active_at < TimeSpan::FromMinutes(OnlineMinutes);
    });
    _onlineMembersCount->SetText(Format("{0}/{1}", online, team->member_count));
}

}  // namespace Game
