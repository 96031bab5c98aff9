#pragma once

#include "backend/records/team_description.h"
#include "ui/framework/windows/base_window.h"
#include "ui/menu/clans/main_menu_list.h"

namespace Engine {
class Image;
class ScrollView;
class Text;
}  // namespace Engine

namespace Game {

class AsyncManager;
class ClansManager;
class ProfileManager;
struct SceneUnloadSignal;

/// The card of one clan: its name, description, members, score, the level from which it takes players and whether it
/// is open. The player's own clan offers to leave it; any other lists its members and offers to join, or to ask to.
/// The clan window steps aside while the card shows, and comes back on its list when the card closes.
///
///     _menuWindowManager->Show<ClanInfoWindow>({ClanInfoWindow::WindowParams{.Description = team}});
class ClanInfoWindow final : public BaseWindow {
public:
    struct WindowParams {
        TeamDescription Description;
    };

    enum class WindowState { MyTeam, OtherTeam };

    /// The layout of one state.
    struct WindowStateSettings {
        WindowState State = WindowState::MyTeam;
        SceneObject* Transform = nullptr;
        Engine::Image* TeamIcon = nullptr;
        Engine::Text* TeamName = nullptr;
        Engine::Text* TeamDescription = nullptr;
        Engine::Text* TeamMembersCount = nullptr;
        Engine::Text* TeamScore = nullptr;
        Engine::Text* TeamLevel = nullptr;
        Engine::Text* TeamType = nullptr;
        Engine::ScrollView* TeamMemberScrollRect = nullptr;
        MainMenuLoadingBar LoadingBar;
        UIButton2022* Button = nullptr;

        bool IsValid() const;
        void Describe(Fields& fields);
    };

    /// Each layout complete, for the designer's check.
    static bool IsWindowStateSettingsValid(const std::vector<WindowStateSettings>& settings);

    void Describe(Fields& fields) override;
    void Initialize() override;
    void Dispose() override;

    void SetWindowState(bool isMyTeam, const TeamDescription& team, bool spawnMembers);
    void DespawnAllListElements();

    // For the tests and the tools

    WindowState CurrentState() const { return _currentState; }
    const std::vector<MainMenuListItem*>& ListItems() const { return _rows.Items(); }
    const std::vector<WindowStateSettings>& StateSettings() const { return _windowStateSettings; }

protected:
    void Localize() override;
    void OnShowBegin(const WindowArgs& args) override;
    void OnHideBegin() override;
    void OnHideComplete() override;

private:
    void SubConstruct();
    void OnJoinClick();
    /// The toast of the reason why the player may not join, or empty.
    std::string JoinRefusal() const;
    void JoinTeam();
    void OnLeaveClick();
    void CloseWith(const std::string& toastKey);
    void OnSceneUnload(const SceneUnloadSignal& signal);
    Routine FillMembers(std::vector<UserDescription> members);

    // Designer settings

    std::vector<WindowStateSettings> _windowStateSettings;

    // State

    WindowState _currentState = WindowState::OtherTeam;
    WindowStateSettings* _myTeamSettings = nullptr;
    WindowStateSettings* _otherTeamSettings = nullptr;
    WindowParams _currentParams;
    MainMenuRows _rows;
    bool _isMainMenuVisibleOnShow = false;

    Inject<ClansManager> _clansManager;
    Inject<AsyncManager> _asyncManager;
    Inject<ProfileManager> _profileManager;
    Inject<MainMenuListItem::Pool> _listItemPool;
    InjectStep _subConstruct{this, &ClanInfoWindow::SubConstruct};
};

}  // namespace Game
