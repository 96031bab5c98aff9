#pragma once

#include "ui/framework/windows/base_window.h"

namespace Engine {
class Text;
}  // namespace Engine

namespace Game {

class BackendManager;
class ClansManager;
class IMainMenuTabView;
class NetworkTimeManager;
class WindowTabsController;
struct SceneUnloadSignal;
struct TeamUpdatedSignal;

/// The window of teams: the player's team or its creation, the list of teams or the team's members, and the boards.
/// The first two tabs show one page out of a team and another in one; the pages load what they show whenever their
/// tab opens, and every hide empties them and goes back to the default tab.
///
///     _menuWindowManager->Show<MainMenuWindow>({MainMenuWindow::WindowParams{.TabIndex = 1}});
class MainMenuWindow final : public BaseWindow {
public:
    struct WindowParams {
        int TabIndex = 0;
    };

    static constexpr int ClanTabIndex = 0;
    static constexpr int TeamsTabIndex = 1;
    static constexpr int LeadersTabIndex = 2;
    static constexpr int TeamsSubTabIndex = 0;
    static constexpr int PlayersSubTabIndex = 1;
    /// A member seen within this many minutes counts as online.
    static constexpr int OnlineMinutes = 10;

    void Describe(Fields& fields) override;
    void Initialize() override;
    void Dispose() override;

    void ToggleTeamsContent(bool isAtTeam);
    void UpdateOnlineMembersCount();

    // For the tests and the tools

    bool IsPlayerAtTeam() const { return _isPlayerAtTeam; }
    int CurrentTabIndex() const;
    const WindowTabsController& Tabs() const { return *_windowTabsController; }

protected:
    void OnShowBegin(const WindowArgs& args) override;
    void OnShowComplete() override;
    void OnHideComplete() override;

private:
    void SubConstruct();
    void OnMainTabClick();
    void OnTeamUpdated(const TeamUpdatedSignal& signal);
    void RefreshChat();
    static IMainMenuTabView* FindView(SceneObject* slot);

    // Designer settings

    WindowTabsController* _windowTabsController = nullptr;
    WindowTabsController* _windowSubTabsController = nullptr;
    /// The creation's page, out of a team.
    SceneObject* _createView = nullptr;
    /// The chat's page, in a team.
    SceneObject* _chatView = nullptr;
    Engine::Text* _onlineMembersCount = nullptr;
    /// The parameter of the window's texts that receives the player's country.
    std::string _leaderboardCountryLocalizationKey;

    // State

    bool _isPlayerAtTeam = false;

    Inject<BackendManager> _backendManager;
    Inject<ClansManager> _clansManager;
    Inject<NetworkTimeManager> _networkTimeManager;
    InjectStep _subConstruct{this, &MainMenuWindow::SubConstruct};
};

}  // namespace Game
