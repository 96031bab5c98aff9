/*
 * Fills and runs a card that shows one clan in one of two layouts, the player's own or another's.
 * A show stores the clan it is given, picks the layout from the player's role in it, writes the
 * texts and, for another clan, starts a routine that spawns the member rows over time. The
 * layout's button leads to a join or leave request on the clans manager, and the settled request
 * closes the card. Initialize has to find both layouts first, since drawing gives up without them.
 * The rows are shared by the fill and by the show, hide, unload and dispose steps that clear them.
 */
#include "ui/menu/clans/clan_info_window.h"

#include <algorithm>

#include "analytics/game_analytics_group.h"
#include "backend/records/user_description.h"
#include "content/scenes/scene_signals.h"
#include "core/localization/localization_system.h"
#include "core/logging/log.h"
#include "core/routines/async_manager.h"
#include "engine/assets/content_check.h"
#include "engine/container/signal_bus.h"
#include "engine/data/field_context.h"
#include "engine/data/fields.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/rect_transform.h"
#include "save/save_manager.h"
#include "save/storage/save_storage.h"
#include "social/clans/clans_manager.h"
#include "social/profile/profile_manager.h"
#include "ui/framework/dialogs/fast_message_window.h"
#include "ui/framework/widgets/buttons/ui_button_2022.h"
#include "ui/framework/windows/menu_window_manager.h"
#include "ui/framework/windows/window_manager.h"
#include "ui/menu/accounts/set_name_window.h"
#include "ui/menu/clans/main_menu_list.h"
#include "ui/menu/clans/main_menu_window.h"

namespace Game {

const ComponentType<ClanInfoWindow> clanInfoWindowType;

// Initialize and SetWindowState follow the layouts' pointers without testing most of them, so they
// rely on settings that pass this check.
const ContentCheck<ClanInfoWindow> clanInfoWindowCheck([](const ClanInfoWindow& window) {
    if (!ClanInfoWindow::IsWindowStateSettingsValid(window.StateSettings())) {
        throw FieldError("WindowStateSettings",
                         "each layout needs its texts and button, the own clan's its icon, "
                         "and another clan's its member list with its loading bar");
    }
});

bool ClanInfoWindow::IsWindowStateSettingsValid(const std::vector<WindowStateSettings>& settings) {
    // all_of is true for an empty list, hence the separate test. A list with layouts for only one
    // state passes here; Initialize is where the missing state is noticed.
    return !settings.empty() && std::ranges::all_of(settings, &WindowStateSettings::IsValid);
}

// The icon is demanded only of the own clan's layout, and the scroll list with its bar only of the
// other, because SetWindowState fills members for another clan alone.
bool ClanInfoWindow::WindowStateSettings::IsValid() const {
    const bool common =
        Transform && TeamName && TeamDescription && TeamMembersCount && TeamScore && TeamLevel && TeamType && Button;
    if (State == WindowState::MyTeam) {
        return common && TeamIcon;
    }
    return common && TeamMemberScrollRect && LoadingBar.IsValid();
}

void ClanInfoWindow::WindowStateSettings::Describe(Fields& fields) {
    fields("State", State);
    fields("Transform", Transform);
    fields("TeamIcon", TeamIcon);
    fields("TeamName", TeamName);
    fields("TeamDescription", TeamDescription);
    fields("TeamMembersCount", TeamMembersCount);
    fields("TeamScore", TeamScore);
    fields("TeamLevel", TeamLevel);
    fields("TeamType", TeamType);
    fields("TeamMemberScrollRect", TeamMemberScrollRect);
    // The bar's two parts are described as plain fields beside the others, not as a nested record,
    // so the data must hold both keys at this level.
    fields("LoadingBar", LoadingBar.Transform);
    fields("LoadingBarValue", LoadingBar.Percent);
    fields("Button", Button);
}

void ClanInfoWindow::Describe(Fields& fields) {
    BaseWindow::Describe(fields);
    fields("WindowStateSettings", _windowStateSettings);
}

// Runs as an injection step. The rows must have their pool before FillMembers spawns the first
// one; the menu manager may be null, and registration is then skipped.
void ClanInfoWindow::SubConstruct() {
    if (MenuWindowManager* manager = _menuWindowManager.Get()) {
        manager->RegisterWindow(*this);
    }
    _rows.SetPool(_listItemPool.Get());
}

void ClanInfoWindow::Initialize() {
    BaseWindow::Initialize();
    // Takes the first layout of the state and ignores later duplicates. The result points into
    // _windowStateSettings, so that vector must not grow or be replaced once these pointers are
    // kept.
    const auto first = [this](WindowState state) -> WindowStateSettings* {
        const auto found = std::ranges::find(_windowStateSettings, state, &WindowStateSettings::State);
        return found != _windowStateSettings.end() ? &*found : nullptr;
    };
    _myTeamSettings = first(WindowState::MyTeam);
    _otherTeamSettings = first(WindowState::OtherTeam);
    // Returning here leaves the buttons without handlers and the scene signal without a
    // subscription. SetWindowState makes the same test and draws nothing.
    if (!_myTeamSettings || !_otherTeamSettings) {
        Log::Trace(GameLogTag::UI, "ClanInfoWindow: No state settings");
        return;
    }
    _myTeamSettings->Button->onClick.Add(this, &ClanInfoWindow::OnLeaveClick);
    _otherTeamSettings->Button->onClick.Add(this, &ClanInfoWindow::OnJoinClick);
    _otherTeamSettings->LoadingBar.Settle();
    _signalBus->Subscribe(this, &ClanInfoWindow::OnSceneUnload);
}

void ClanInfoWindow::Dispose() {
    BaseWindow::Dispose();
    // Goes over the whole list instead of the two kept pointers, and tests each button, because
    // Initialize may have stopped before both layouts were found.
    for (WindowStateSettings& settings : _windowStateSettings) {
        if (settings.Button) {
            settings.Button->onClick.Remove(this);
        }
    }
    _signalBus->Unsubscribe<SceneUnloadSignal>(this);
    DespawnAllListElements();
}

// Showing and hiding

void ClanInfoWindow::OnShowBegin(const WindowArgs& args) {
    BaseWindow::OnShowBegin(args);
    // The pointer form of any_cast gives null for another type instead of throwing. With no
    // arguments, or with others, the card shows the clan of the previous show again.
    if (!args.empty()) {
        if (const auto* params = std::any_cast<WindowParams>(&args[0])) {
            _currentParams = *params;
        }
    }
    DespawnAllListElements();
    // A click turns its button off until its flow turns it on again, so every show starts with
    // both usable. The null test covers a layout that Initialize did not find.
    for (WindowStateSettings* settings : {_myTeamSettings, _otherTeamSettings}) {
        if (settings) {
            settings->Button->SetInteractable(true);
        }
    }
    const TeamDescription& team = _currentParams.Description;
    // The role in the description decides the layout: NONE means a clan the player is not in, and
    // any other role gives the own clan's layout.
    SetWindowState(team.team_role != EClanRole::NONE, team, true);
    // The flag records that this card was what hid the main menu. OnHideBegin brings the menu back
    // only then, so a card opened from elsewhere does not open it.
    if (MenuWindowManager* manager = _menuWindowManager.Get(); manager && manager->IsShowingWindow<MainMenuWindow>()) {
        _isMainMenuVisibleOnShow = true;
        manager->Hide<MainMenuWindow>();
    }
}

void ClanInfoWindow::Localize() {
    // Whether the clan is open is a text of the language; the members stay as they are.
    if (IsShowing()) {
        // The layout comes from _currentState, so a language change can't switch it. Passing false
        // keeps the spawned rows and starts no second fill.
        SetWindowState(_currentState == WindowState::MyTeam, _currentParams.Description, false);
    }
}

void ClanInfoWindow::OnHideBegin() {
    if (_isMainMenuVisibleOnShow) {
        // Cleared before the menu is shown, so that a later hide without a menu behind it doesn't
        // open one.
        _isMainMenuVisibleOnShow = false;
        if (MenuWindowManager* manager = _menuWindowManager.Get()) {
            manager->Show<MainMenuWindow>({MainMenuWindow::WindowParams{.TabIndex = MainMenuWindow::TeamsTabIndex}});
        }
    }
    BaseWindow::OnHideBegin();
}

void ClanInfoWindow::OnHideComplete() {
    BaseWindow::OnHideComplete();
    // The rows are dropped at the end of the hide, not at its start, so the list does not empty
    // while the card is still on its way out.
    DespawnAllListElements();
}

void ClanInfoWindow::OnSceneUnload(const SceneUnloadSignal& /*signal*/) {
    DespawnAllListElements();
}

// The card

void ClanInfoWindow::SetWindowState(bool isMyTeam, const TeamDescription& team, bool spawnMembers) {
    if (!_myTeamSettings || !_otherTeamSettings) {
        return;
    }
    // Both layouts go off first and the chosen one goes on as the last step, so at most one is
    // active and its texts are written before it appears.
    _myTeamSettings->Transform->SetActive(false);
    _otherTeamSettings->Transform->SetActive(false);
    WindowStateSettings& settings = isMyTeam ? *_myTeamSettings : *_otherTeamSettings;
    _currentState = isMyTeam ? WindowState::MyTeam : WindowState::OtherTeam;
    SetWrittenText(settings.TeamName, team.name);
    SetWrittenText(settings.TeamDescription, team.description);
    // With 12 members and a limit of 50 this reads "12/50".
    SetOptionalText(settings.TeamMembersCount,
                    Format("{0}/{1}", team.member_count, _clansManager->GetMaxMemberCount()));
    SetOptionalText(settings.TeamScore, Format("{0}", team.score));
    SetOptionalText(settings.TeamLevel, Format("{0}", team.min_level));
    SetOptionalText(settings.TeamType,
                    _localizationSystem->_(team.is_open ? "ui.window.main_menu.teams.type.value.opened"
                                                        : "ui.window.main_menu.teams.type.value.closed"));
    // The own clan's layout may have no scroll list or bar, so this branch must stay closed to it.
    // The routine is handed to _rows, which tracks the fill, and is tied to this window by
    // EndsWith.
    if (!isMyTeam && spawnMembers) {
        settings.LoadingBar.Hide();
        settings.TeamMemberScrollRect->GetContent().Object().SetLocalPosition({0, 0, 0});
        _rows.SetFill(_asyncManager->StartRoutine(FillMembers(team.members).EndsWith(this)));
    }
    settings.Transform->SetActive(true);
}

// The members come by value because the coroutine outlives the call that starts it: its frame
// keeps the copy across suspensions, and the sort reorders that copy, not _currentParams.
Routine ClanInfoWindow::FillMembers(std::vector<UserDescription> members) {
    MainMenuLoadingBar* bar = &_otherTeamSettings->LoadingBar;
    SceneObject* content = &_otherTeamSettings->TeamMemberScrollRect->GetContent().Object();
    bar->ShowNone();
    bar->Raise(this);
    // Comparing the tuples with > sorts downwards by medals, then level, then help. (300, 20, 5)
    // comes before (300, 18, 9), and both before (250, 40, 40). Full ties keep the order in which
    // they arrived.
    std::ranges::stable_sort(members, [](const UserDescription& left, const UserDescription& right) {
        return std::tie(left.medal_count, left.last_level, left.help_count) >
               std::tie(right.medal_count, right.last_level, right.help_count);
    });
    _otherTeamSettings->TeamMemberScrollRect->ScrollToTop();
    const std::string& playerId = _profileManager->GetUser().id;
    for (size_t index = 0; index < members.size(); ++index) {
        const UserDescription& member = members[index];
        // Places count from 1, so index 0 gets place 1. The last argument marks the row of the
        // player, found by id since names may repeat.
        MainMenuListItem& row = _rows.Spawn(content, MainMenuListItem::ItemType::PlayerCommon,
                                            static_cast<int>(index) + 1, member.id == playerId);
        row.SetPlayerName(member.name);
        row.SetPlayerRole(member.team_role);
        row.SetPlayerHelpCount(member.help_count);
        row.SetPlayerCupCount(member.medal_count);
        row.SetPlayerLevel(member.last_level);
        // Rows are pooled and the join list uses the same item type with click handlers, so a
        // reused row has its listeners cleared and its button turned off.
        row.IsButtonAvailable(false);
        row.OnItemButtonClick().Clear();
        // The coroutine can pause here after each row, with the progress so far: of four members
        // the first reports 1 of 4 and the last 4 of 4. An empty list skips the loop and goes
        // straight to retiring the bar.
        co_await _rows.AfterRow(bar, index + 1, members.size(), nullptr);
    }
    co_await bar->Retire(this);
}

void ClanInfoWindow::DespawnAllListElements() {
    _rows.Clear();
}

// Joining

std::string ClanInfoWindow::JoinRefusal() const {
    // The first reason that applies wins: a full clan, then already being in a team, then too low
    // a level. An empty string means that the player may join.
    const TeamDescription& team = _currentParams.Description;
    const int maxMembers = _clansManager->GetMaxMemberCount();
    // The stated count and the length of the member list are separate values that may differ;
    // either one at the limit is enough to refuse.
    if (team.member_count >= maxMembers || static_cast<int>(team.members.size()) >= maxMembers) {
        return "ui.common.error.team_is_full";
    }
    if (_clansManager->IsTeam()) {
        return "ui.common.error.team_error";
    }
    // The save counts levels from 0, the player from 1.
    if (_saveManager->GetActiveStorage().GetCurrentLevel() + 1 < team.min_level) {
        return "ui.common.error.team_level_error";
    }
    return {};
}

void ClanInfoWindow::OnJoinClick() {
    if (!_otherTeamSettings) {
        return;
    }
    UIButton2022& button = *_otherTeamSettings->Button;
    // Turned off before the checks, so a second click can't start another join meanwhile. Each way
    // out of this method has to turn it on again.
    button.SetInteractable(false);
    if (const std::string refusal = JoinRefusal(); !refusal.empty()) {
        _windowManager->Show<FastMessageWindow>({refusal});
        button.SetInteractable(true);
        return;
    }
    MenuWindowManager* manager = _menuWindowManager.Get();
    // A player without a chosen name is first offered the name window, and the button stays off
    // until that window's close action runs. Without a menu manager there is no way to ask, so the
    // join starts at once.
    if (_profileManager->IsCustomName() || manager == nullptr) {
        JoinTeam();
        button.SetInteractable(true);
        return;
    }
    // Whether or not the player chose a name, the join goes on.
    manager->Show<SetNameWindow>({SetNameWindow::WindowParams{.CloseAction = [this](bool /*isNameSet*/) {
        JoinTeam();
        _otherTeamSettings->Button->SetInteractable(true);
    }}});
}

void ClanInfoWindow::JoinTeam() {
    // A copy, because the callbacks run later, when another show may have replaced _currentParams.
    const TeamDescription team = _currentParams.Description;
    // An open clan is joined directly and the join goes to analytics. A closed one only receives a
    // request, which is not reported as a join.
    if (team.is_open) {
        _clansManager->JoinTeam(team.id)
            .Then(this,
                  [this, team] {
                      _gameAnalyticsGroup->JoinTeam(team.name, team.id);
                      CloseWith("ui.window.main_menu.teams.joined");
                  })
            .Catch(this, [this] { CloseWith("ui.common.error.unknown"); });
        return;
    }
    _clansManager->JoinTeamRequest(team)
        .Then(this, [this] { CloseWith("ui.window.main_menu.teams.requested"); })
        .Catch(this, [this] { CloseWith("ui.common.error.unknown"); });
}

// Success and failure of a join both end here, so the card closes either way and only the toast
// tells them apart.
void ClanInfoWindow::CloseWith(const std::string& toastKey) {
    OnCloseClick();
    _windowManager->Show<FastMessageWindow>({toastKey});
}

// Leaving

void ClanInfoWindow::OnLeaveClick() {
    if (!_myTeamSettings) {
        return;
    }
    _myTeamSettings->Button->SetInteractable(false);
    const TeamDescription team = _currentParams.Description;
    // A failure is only logged. The final step runs after either outcome: it closes the card and
    // turns the button on again, as the same window object serves later shows.
    _clansManager->LeaveTeam()
        .Then(this, [this, team] { _gameAnalyticsGroup->LeaveTeam(team.name, team.id); })
        .Catch(this,
               [](const std::exception& error) {
                   Log::TraceWarningFormat(GameLogTag::Teams, "ClanInfoWindow: leaving failed: {0}", error.what());
               })
        .Finally(this, [this] {
            OnCloseClick();
            _myTeamSettings->Button->SetInteractable(true);
        });
}

}  // namespace Game
