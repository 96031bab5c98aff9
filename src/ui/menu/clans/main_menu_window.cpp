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
    ToggleTeamsContent(false);
    _windowTabsController->onTabClick.Add(this, &MainMenuWindow::OnMainTabClick);
    if (_textLocalization && !_leaderboardCountryLocalizationKey.empty()) {
        _textLocalization->AddDynamicParam(_leaderboardCountryLocalizationKey,
                                           _backendManager->AuthDescription().locationInfo.country);
    }
    _signalBus->Subscribe(this, &MainMenuWindow::OnTeamUpdated);
}

void MainMenuWindow::Dispose() {
    BaseWindow::Dispose();
    _windowTabsController->onTabClick.Remove(this);
    _signalBus->Unsubscribe<TeamUpdatedSignal>(this);
}

int MainMenuWindow::CurrentTabIndex() const {
    return _windowTabsController->CurrentTabIndex();
}

IMainMenuTabView* MainMenuWindow::FindView(SceneObject* slot) {
    return slot ? slot->GetComponentInChildren<IMainMenuTabView>(Inactive::Include) : nullptr;
}

// Showing and hiding

void MainMenuWindow::OnShowBegin(const WindowArgs& args) {
    _signalBus->Fire(NetworkForceCheckSignal{});
    BaseWindow::OnShowBegin(args);
    if (!args.empty()) {
        if (const auto* params = std::any_cast<WindowParams>(&args[0])) {
            _windowTabsController->SetCurrentTab(params->TabIndex);
        }
    }
    ToggleTeamsContent(_clansManager->IsTeam());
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
    if (CurrentTabIndex() == ClanTabIndex && isAtTeam) {
        RefreshChat();
    }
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
