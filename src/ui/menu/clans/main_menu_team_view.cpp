/*
 * Fills a scroll list with one pooled row per clan member, in a routine that waits between rows.
 * LoadMembers empties the list, writes the member count and starts FillMembers, whose handle goes
 * to _rows. A click on a row leads to OnMemberClick, which moves the one shared bubble there.
 * Construct has to give _rows its pool before anything is loaded.
 */
#include "ui/menu/clans/main_menu_team_view.h"

#include <algorithm>

#include "backend/records/team_description.h"
#include "core/routines/async_manager.h"
#include "engine/data/fields.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/rect_transform.h"
#include "social/clans/clans_manager.h"
#include "social/profile/profile_manager.h"
#include "ui/framework/widgets/buttons/ui_button_2022.h"
#include "ui/framework/windows/menu_window_manager.h"
#include "ui/menu/clans/clan_info_window.h"
#include "ui/menu/clans/main_menu_team_member_bubble.h"

namespace Game {

const ComponentType<MainMenuTeamView> mainMenuTeamViewType;

void MainMenuTeamView::Describe(Fields& fields) {
    fields("TeamMembersScroll", _teamMembersScroll);
    fields("TeamMembersCount", _teamMembersCount);
    fields("TeamInfoButton", _teamInfoButton);
    fields("TeamMemberBubble", _teamMemberBubble);
    fields("LoadingBar", _loadingBar);
}

void MainMenuTeamView::Construct() {
    _rows.SetPool(_listItemPool.Get());
    _loadingBar.Settle();
    _teamInfoButton->onClick.Add(this, &MainMenuTeamView::OnTeamInfoClick);
}

void MainMenuTeamView::Dispose() {
    _teamInfoButton->onClick.Remove(this);
    ClearState();
}

void MainMenuTeamView::OnTeamInfoClick() {
    if (const TeamDescription* team = _clansManager->GetTeam()) {
        _menuWindowManager->Show<ClanInfoWindow>({ClanInfoWindow::WindowParams{.Description = *team}});
    }
}

void MainMenuTeamView::ClearState() {
    _rows.Clear();
}

void MainMenuTeamView::LoadMembers() {
    ClearState();
    const TeamDescription* team = _clansManager->GetTeam();
    if (!team) {
        return;
    }
    _teamMembersCount->SetText(Format("{0}/{1}", team->member_count, _clansManager->GetMaxMemberCount()));
    // A fill that was cut short never reached its Retire, so the bar it raised is put away here,
    // before the new routine raises it again.
    _loadingBar.Hide();
    _rows.SetFill(_asyncManager->StartRoutine(FillMembers(team->members).EndsWith(this)));
}

// The members come by value: the routine keeps its own copy across its waits, and the sort leaves
// the order held by the clans service alone.
Routine MainMenuTeamView::FillMembers(std::vector<UserDescription> members) {
    _loadingBar.Raise(this);
    // Level decides first, then medals, then help. Level 30 with 5 medals comes before level 30
    // with 2, and both before level 29 with 90; full ties keep their incoming order.
    std::ranges::stable_sort(members, [](const UserDescription& left, const UserDescription& right) {
        return std::tie(left.last_level, left.medal_count, left.help_count) >
               std::tie(right.last_level, right.medal_count, right.help_count);
    });
    _teamMembersScroll->ScrollToTop();
    RectTransform& content = _teamMembersScroll->GetContent();
    const std::string& playerId = _profileManager->GetUser().id;
    for (size_t index = 0; index < members.size(); ++index) {
        const UserDescription& member = members[index];
        MainMenuListItem& row = _rows.Spawn(&content.Object(), MainMenuListItem::ItemType::PlayerCommon,
                                            static_cast<int>(index) + 1, member.id == playerId);
        row.SetPlayerName(member.name);
        row.SetPlayerRole(member.team_role);
        row.SetPlayerHelpCount(member.help_count);
        row.SetPlayerCupCount(member.medal_count);
        row.SetPlayerLevel(member.last_level);
        // A pooled row may still carry the handler of an earlier use, which would open the bubble
        // for the wrong member.
        row.OnItemButtonClick().Clear();
        // The member is captured by copy, because the routine's list is gone once the fill has
        // ended, while the row can be tapped long after.
        row.OnItemButtonClick().Add(this, [this, member, row = &row] { OnMemberClick(member, row); });
        co_await _rows.AfterRow(&_loadingBar, index + 1, members.size(), &content);
    }
    co_await _loadingBar.Retire(this);
}

void MainMenuTeamView::OnMemberClick(const UserDescription& member, const MainMenuListItem* row) {
    // Show completes this hide at once, and the end of the hide turns the action buttons back on,
    // which Show does not do itself.
    if (_teamMemberBubble->IsShowing()) {
        _teamMemberBubble->Hide();
    }
    _teamMemberBubble->Show(member, row->ButtonPosition());
}

}  // namespace Game
