#pragma once

#include "backend/records/user_description.h"
#include "core/prelude.h"
#include "ui/menu/clans/main_menu_list.h"

namespace Engine {
class ScrollView;
class Text;
}  // namespace Engine

namespace Game {

class AsyncManager;
class ClansManager;
class MainMenuTeamMemberBubble;
class MenuWindowManager;
class ProfileManager;
class UIButton2022;

/// The clan window's page of the player's own clan: its members, the most advanced first, each of whom a tap shows in
/// the member bubble, and the way to the clan's card, where the player may leave it. It shows the clan as the clans
/// service holds it, and asks the backend nothing.
class MainMenuTeamView final : public Component, public IDisposable {
public:
    void LoadMembers();
    void ClearState();

    // For the tests and the tools

    const std::vector<MainMenuListItem*>& ListItems() const { return _rows.Items(); }
    bool IsFilling() const { return _rows.IsFilling(); }
    MainMenuTeamMemberBubble& Bubble() const { return *_teamMemberBubble; }

    void Describe(Fields& fields) override;
    void Construct() override;
    void Dispose() override;
    void OnDestroy() override { Dispose(); }

private:
    void OnTeamInfoClick();
    Routine FillMembers(std::vector<UserDescription> members);
    void OnMemberClick(const UserDescription& member, const MainMenuListItem* row);

    Engine::ScrollView* _teamMembersScroll = nullptr;
    Engine::Text* _teamMembersCount = nullptr;
    UIButton2022* _teamInfoButton = nullptr;
    MainMenuTeamMemberBubble* _teamMemberBubble = nullptr;
    MainMenuLoadingBar _loadingBar;

    MainMenuRows _rows;

    Inject<AsyncManager> _asyncManager;
    Inject<ClansManager> _clansManager;
    Inject<MenuWindowManager> _menuWindowManager;
    Inject<ProfileManager> _profileManager;
    Inject<MainMenuListItem::Pool> _listItemPool;
};

}  // namespace Game
