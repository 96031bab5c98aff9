/*
 * Checks what the clan card does when Join or Leave is pressed, depending on the clan's size,
 * level limit and type, and on whether the player already has a clan or a name. Two teammates
 * found real clans on the backend, and the tests show them as they are or as altered copies. A
 * player without a chosen name is asked for one before joining, so tests about the join itself
 * name the player first.
 */
#include "ui/menu/clans/clan_info_window.h"

#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
#include "save/save_manager.h"
#include "save/storage/save_storage.h"
#include "social/clans/clans_manager.h"
#include "social/profile/profile_manager.h"
#include "tests/ui/menu/clans/clan_window_test.h"
#include "ui/framework/windows/menu_window_manager.h"
#include "ui/menu/accounts/set_name_window.h"

namespace Game {
namespace {

using namespace testing;

/// Cai leads an open clan and Dee a closed one.
class ClanInfoWindowTest : public Testing::ClanWindowTest {
protected:
    // The game has to be running before the clans can be fetched. Each is founded by its teammate
    // and then read by id through the game's own manager, so the card gets what a player would
    // see.
    void SetUp() override {
        StartOutOfTeam();
        OpenTeam = Await(Clans().GetTeamById(Cai.Found("Copper Crew", true, Attributes("Cai", 14, 3, 2, 5))));
        ClosedTeam = Await(Clans().GetTeamById(Dee.Found("Brass Band", false, Attributes("Dee", 9, 0, 0, 60))));
    }

    static ClanInfoWindow& Card() { return Get<MenuWindowManager>().GetWindow<ClanInfoWindow>(); }
    void ShowCard(const TeamDescription& team) {
        Get<MenuWindowManager>().Show<ClanInfoWindow>({ClanInfoWindow::WindowParams{.Description = team}});
        StepSeconds(1);
    }
    /// Presses the card's button and tells the toast that follows.
    std::string Press(std::string_view button) {
        ClickOn(Card(), button);
        StepSeconds(1);
        return Toast();
    }
    // Takes the level as the save counts it, one below the number that the player sees and that a
    // clan's limit is compared with.
    static void SetLevel(int saveLevel) { Get<ISaveManager>().GetActiveStorage().SetCurrentLevel(saveLevel); }
    void NameThePlayer() {
        const Engine::Promise<> named = Get<ProfileManager>().SetUsername("Ada");
        ASSERT_TRUE(StepUntil([&] { return named.IsDone(); }, 10));
    }

    // Both clients are built before SetUp runs, on the backend that the base class has already
    // made.
    Testing::Teammate Cai{Backend, 'y'};
    Testing::Teammate Dee{Backend, 'x'};
    TeamDescription OpenTeam;
    TeamDescription ClosedTeam;
};

TEST_F(ClanInfoWindowTest, AFullClanALowLevelOrAClanAlreadyHeldRefuseTheJoinWithTheirToasts) {
    NameThePlayer();
    // Only this copy is full; the clan on the backend still has room. Its count says 49 while its
    // list holds 50 entries, and the card must refuse it.
    TeamDescription full = OpenTeam;
    full.member_count = 49;
    full.members.resize(50);
    TeamDescription fromTen = OpenTeam;
    fromTen.min_level = 10;

    // The first case has a high level, so only the size can refuse it. In the second, 8 in the
    // save is level 9, one short of 10.
    const std::vector<std::tuple<TeamDescription, int, std::string>> refused = {
        {full, 20, "This clan is full."},
        {fromTen, 8, "Your level is too low for this clan."},
    };
    for (const auto& [team, saveLevel, toast] : refused) {
        SetLevel(saveLevel);
        ShowCard(team);
        EXPECT_EQ(Press("Content/Other/Join"), toast);
        EXPECT_TRUE(Card().IsShowing());
        // A refusal leaves the card open, so it is closed by hand before the next case.
        Card().OnCloseClick();
        StepSeconds(1);
    }

    // The player's level number is one above the save's level: level 9 in the save joins from level 10.
    SetLevel(9);
    ShowCard(fromTen);
    EXPECT_EQ(Press("Content/Other/Join"), "Welcome to the clan!");
    EXPECT_FALSE(Card().IsShowing());
    ASSERT_TRUE(Clans().IsTeam());
    EXPECT_EQ(Clans().GetTeam()->id, OpenTeam.id);

    ShowCard(ClosedTeam);
    EXPECT_EQ(Press("Content/Other/Join"), "You are in a clan already.");
    // The player is in a clan by now, yet the toast speaks of the full clan: that check comes
    // before the one for membership.
    ShowCard(full);
    EXPECT_EQ(Press("Content/Other/Join"), "This clan is full.");
}

TEST_F(ClanInfoWindowTest, AClosedClanIsAskedAndTheOwnClanShowsOnlyTheWayOut) {
    NameThePlayer();
    ShowCard(ClosedTeam);
    EXPECT_EQ(Part(Card(), "Content/Other/Facts/Type/Value").RequireComponent<Text>().GetText(), "On request");
    EXPECT_EQ(Press("Content/Other/Join"), "Your request is on its way to the clan's leader.");
    EXPECT_TRUE(Clans().IsWaitingTeam(ClosedTeam.id));
    EXPECT_FALSE(Clans().IsTeam());

    // Founding a clan works while the request to the closed one is still waiting.
    const TeamDescription own = Found("Gearwrights");
    ShowCard(*Clans().GetTeam());
    EXPECT_EQ(Card().CurrentState(), ClanInfoWindow::WindowState::MyTeam);
    EXPECT_TRUE(Part(Card(), "Content/Mine").IsActiveSelf());
    EXPECT_FALSE(Part(Card(), "Content/Other").IsActiveSelf());
    // The player's own clan shows no list of members on this card.
    EXPECT_THAT(Card().ListItems(), IsEmpty());
    EXPECT_EQ(Part(Card(), "Content/Mine/Name").RequireComponent<Text>().GetText(), own.name);
    Press("Content/Mine/Leave");
    EXPECT_FALSE(Card().IsShowing());
    EXPECT_TRUE(StepUntil([] { return !Clans().IsTeam(); }, 5));
}

TEST_F(ClanInfoWindowTest, WhileTheGameStillNamesThePlayerTheNamePromptComesFirstAndTheJoinFollowsItsClose) {
    // The prompt appears only for a name the game gave, so this test must not name the player
    // first.
    ASSERT_FALSE(Get<ProfileManager>().IsCustomName());
    ShowCard(OpenTeam);
    ClickOn(Card(), "Content/Other/Join");
    StepSeconds(1);
    SetNameWindow& prompt = Get<MenuWindowManager>().GetWindow<SetNameWindow>();
    ASSERT_TRUE(prompt.IsShowing());
    // The join is held back while the prompt is open.
    EXPECT_FALSE(Clans().IsTeam());

    // Closed without a name, the join goes on all the same.
    ClickOn(prompt, "Close");
    ASSERT_TRUE(StepUntil([] { return Clans().IsTeam(); }, 10));
    EXPECT_EQ(Clans().GetTeam()->id, OpenTeam.id);
    EXPECT_EQ(Toast(), "Welcome to the clan!");
}

}  // namespace
}  // namespace Game
