/*
 * Drives the page that makes a team by typing into its fields and pressing its create button, with
 * the coins, the player's name and the network set up around it. Each test calls Open first, which
 * starts the game without a team and shows the page. A refusal is read from the toast or the
 * dialog, and IsCreateInteractable then tells whether the player can try again. A success is read
 * from ClansManager and from the coins left.
 */
#include "ui/menu/clans/create/main_menu_create_view.h"

#include <gmock/gmock.h>

#include "content/network/network_manager.h"
#include "core/localization/localization_system.h"
#include "engine/assets/templates/template.h"
#include "engine/device/device.h"
#include "engine/input/input_queue.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
#include "engine/text/text_field.h"
#include "meta/currency/coin_manager.h"
#include "save/save_manager.h"
#include "social/clans/clans_manager.h"
#include "social/profile/profile_manager.h"
#include "tests/ui/menu/clans/clan_window_test.h"
#include "ui/framework/dialogs/fast_message_window.h"
#include "ui/framework/dialogs/generic_dialog_window.h"
#include "ui/framework/windows/menu_window_manager.h"
#include "ui/framework/windows/window_manager.h"
#include "ui/menu/accounts/set_name_window.h"
#include "ui/menu/clans/main_menu_window.h"

namespace Game {
namespace {

using namespace testing;

/// The page that makes a team, in the clan window, over the game's own server.
class MainMenuCreateViewTest : public Testing::ClanWindowTest {
protected:
    // View stays null until this has run. It points at the page's root, from which the tests look
    // up labels by relative path, and the component returned sits on that same object.
    MainMenuCreateView& Open() {
        StartOutOfTeam();
        ShowWindow(MainMenuWindow::ClanTabIndex);
        View = &Page("Clan/Create/View");
        return View->RequireComponent<MainMenuCreateView>();
    }

    /// Types on the keyboard into the field, as a player does.
    void TypeInto(Engine::TextField& field, const std::string& text) {
        // The click puts the field in focus so that the keys go to it, and the pause afterwards
        // gives the loop frames in which to handle them.
        ClickOn(field.Object());
        Engine::InputQueue::Type(text);
        StepSeconds(0.3);
    }

    // Empty when no toast is on the screen, so a message left in the label by an earlier toast
    // can't satisfy a check.
    static std::string Toast() {
        auto& toast = Get<WindowManager>().GetWindow<FastMessageWindow>();
        if (!toast.IsOnScreen()) {
            return {};
        }
        return toast.Object().Find("Background/Message")->RequireComponent<Engine::Text>().GetText();
    }

    // Expected messages go through their keys, so the checks hold whatever language the game runs
    // in.
    static std::string Localized(std::string_view key) { return Get<LocalizationSystem>()._(key); }
    static int Coins() { return Get<CoinManager>().GetCount(); }

    Engine::SceneObject* View = nullptr;
};

TEST_F(MainMenuCreateViewTest, TheNameAndTheLevelAreCheckedAsTheyAreTyped) {
    MainMenuCreateView& view = Open();
    EXPECT_EQ(view.PlayerLevelField().GetText(), "1") << "the player's own level, counted from 1";
    EXPECT_EQ(TextOf(*View->Find("Footer/Price/Value")), "500");

    // The default rule takes Latin letters, digits and "-_." only: a blank and a Cyrillic letter are refused.
    TypeInto(view.TeamNameField(), "Cog-Works_2.0 Б");
    // The refused characters drop out one at a time and what was accepted before them stays.
    EXPECT_EQ(view.TeamNameField().GetText(), "Cog-Works_2.0");
    EXPECT_EQ(Toast(), Localized("ui.common.error.locked_char"));

    // The text in before is set directly and typed goes through the keyboard behind it. The result
    // is held between 1 and 40: "4" and then "5" would make 45 and becomes 40, "0" becomes 1, and
    // "x" is dropped so that "3" stays.
    struct Case {
        std::string before;
        std::string typed;
        std::string after;
    };
    // The main sequence has 40 levels.
    for (const Case& check :
         {Case{"", "0", "1"}, Case{"", "7", "7"}, Case{"4", "5", "40"}, Case{"3", "x", "3"}, Case{"", "12", "12"}}) {
        view.PlayerLevelField().SetText(check.before);
        TypeInto(view.PlayerLevelField(), check.typed);
        EXPECT_EQ(view.PlayerLevelField().GetText(), check.after) << check.before << " + " << check.typed;
    }
}

TEST_F(MainMenuCreateViewTest, ATeamIsMadeOnlyWithALongEnoughNameAndTheCoinsWhichAreTakenOnceItIsMade) {
    MainMenuCreateView& view = Open();
    ClansManager& clans = Get<ClansManager>();
    // Two letters are refused and the three of "Cog" below are enough, which puts the limit
    // between them.
    view.TeamNameField().SetText("Co");
    view.OnCreateClick();
    EXPECT_EQ(Toast(), Localized("ui.common.error.min_name_length"));
    EXPECT_TRUE(view.IsCreateInteractable());

    view.TeamNameField().SetText("Cog");
    // One coin short of the price of 500. The name is now valid, so the coins are the only reason
    // left to refuse.
    Get<CoinManager>().SetCoins(499);
    view.OnCreateClick();
    StepSeconds(0.3);
    EXPECT_EQ(Toast(), Localized("ui.common.error.coins.empty"));
    EXPECT_TRUE(view.IsCreateInteractable());

    // The game's own name still stands, so the name prompt comes first; closed without a name, the team is made all
    // the same, at the player's own level when the level was cleared.
    Get<CoinManager>().SetCoins(500);
    view.PlayerLevelField().SetText("");
    // The prompt opens only while the player has no name of their own, so the rest of the test
    // depends on this.
    ASSERT_FALSE(Get<ProfileManager>().IsCustomName());
    view.OnCreateClick();
    // The button goes off within the press itself and stays off until the team is made, so a
    // second press can't start a second team meanwhile.
    EXPECT_FALSE(view.IsCreateInteractable());
    SetNameWindow& prompt = Get<MenuWindowManager>().GetWindow<SetNameWindow>();
    StepSeconds(1);
    ASSERT_TRUE(prompt.IsShowing());
    // The price is still untouched while the prompt is up. It is taken once the team exists, which
    // leaves 500 - 500 = 0 below.
    EXPECT_EQ(Coins(), 500);
    ClickOn(prompt, "Close");
    ASSERT_TRUE(StepUntil([&] { return clans.IsTeam(); }, 10));
    EXPECT_EQ(clans.GetTeam()->name, "Cog");
    EXPECT_EQ(clans.GetTeam()->min_level, 1);
    EXPECT_TRUE(clans.GetTeam()->is_open);
    EXPECT_EQ(Coins(), 0);
    // The button may come back some frames after the team does, hence a wait and not a plain
    // check.
    EXPECT_TRUE(StepUntil([&] { return view.IsCreateInteractable(); }));
}

TEST_F(MainMenuCreateViewTest, OfflineTheNetworkErrorShowsAndNothingIsSent) {
    MainMenuCreateView& view = Open();
    // A valid name, so that the refusal comes from the network and not from the length check.
    view.TeamNameField().SetText("Gearwrights");
    Testing::LocalBackend::Disconnect();
    Engine::Device::OverrideReachability(Engine::Reachability::NotReachable);
    // Going offline is noticed with a delay. A press before the manager reports it could still
    // find the network available.
    ASSERT_TRUE(StepUntil([] { return !Get<NetworkManager>().IsNetworkAvailability(); }, 15));
    view.OnCreateClick();
    StepSeconds(0.5);
    auto& dialog = Get<WindowManager>().GetWindow<GenericDialogWindow>();
    EXPECT_TRUE(dialog.IsShowing());
    // The dialog's parameters hold the key of the text, not the translated text, so no Localized
    // is needed here.
    EXPECT_EQ(dialog.GetParams().DescriptionText, "ui.common.error.network");
    EXPECT_FALSE(Window().IsShowing());
    EXPECT_TRUE(view.IsCreateInteractable());
    EXPECT_FALSE(Get<ClansManager>().IsTeam());
}

}  // namespace
}  // namespace Game
