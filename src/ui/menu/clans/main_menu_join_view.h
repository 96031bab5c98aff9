#pragma once

#include "backend/records/team_description.h"
#include "core/prelude.h"
#include "ui/menu/clans/main_menu_list.h"

namespace Engine {
class ScrollView;
class TextField;
}  // namespace Engine

namespace Game {

class AsyncManager;
class ClansManager;
class LocalizationSystem;
class MenuWindowManager;
class NetworkManager;
class UIButton2022;
class WindowManager;

/// The clan window's list of clans to join, for a player out of a team: the clans suggested in the player's language,
/// and a search by part of a name. A row opens the clan's card, where the player joins or asks to.
class MainMenuJoinView final : public Component, public IDisposable {
public:
    void LoadTeams();
    void ToggleTeamsSearchContent(bool isSearch);
    /// Stops the fill, empties the list, and drops the answers still on their way.
    void ClearState();

    // For the tests and the tools

    const std::vector<MainMenuListItem*>& ListItems() const { return _rows.Items(); }
    bool IsFilling() const { return _rows.IsFilling(); }

    void Describe(Fields& fields) override;
    void Construct() override;
    void Dispose() override;
    void OnDestroy() override { Dispose(); }

private:
    void OnSearchViewTeams();
    void OnSearchTeams();
    void OnTeamsFound(const std::vector<TeamDescription>& teams);
    void ShowNoTeams(bool show);
    /// Shows the teams unless a fill runs; the answer of a request made before the last clearing is dropped.
    void Fill(std::vector<TeamDescription> teams, MainMenuLoadingBar* bar, Engine::ScrollView* scroll);
    Routine FillRows(std::vector<TeamDescription> teams, MainMenuLoadingBar* bar, Engine::ScrollView* scroll);
    void OnTeamClick(const TeamDescription& team);
    std::string LanguageCode() const;

    // Designer settings

    SceneObject* _teamsContent = nullptr;
    Engine::ScrollView* _teamsScroll = nullptr;
    UIButton2022* _searchViewButton = nullptr;
    MainMenuLoadingBar _loadingBarTeams;
    /// Says what the player can do while no clan is suggested, if the layout has it.
    SceneObject* _noTeams = nullptr;
    SceneObject* _searchContent = nullptr;
    Engine::ScrollView* _searchScroll = nullptr;
    Engine::TextField* _searchInput = nullptr;
    UIButton2022* _searchButton = nullptr;
    /// Back from the search to the suggested clans, if the layout has one.
    UIButton2022* _searchBackButton = nullptr;
    MainMenuLoadingBar _loadingBarSearch;

    // State

    MainMenuRows _rows;
    /// Counts the clearings, so that a request knows whether its answer is still wanted.
    int _clearCount = 0;

    Inject<AsyncManager> _asyncManager;
    Inject<ClansManager> _clansManager;
    Inject<WindowManager> _windowManager;
    Inject<MenuWindowManager> _menuWindowManager;
    Inject<LocalizationSystem> _localizationSystem;
    Inject<MainMenuListItem::Pool> _listItemPool;
    Inject<NetworkManager> _networkManager;
};

}  // namespace Game
