/*
 * Drives the account windows of the running menu with clicks, typed keys and direct calls, then
 * checks what the player reads on them and what the active save holds afterwards. The conflict
 * window and the name prompt report through callbacks, which the fixture's helpers gather into
 * counters and a list, so that a test can tell one report from two. Helpers and tests step the
 * clock after showing a window, because the clicks that follow need it in place. The last test
 * leads the windows past the screen shapes and languages one after another.
 */
#include <gmock/gmock.h>

#include "backend/backend_manager.h"
#include "core/localization/localization_system.h"
#include "engine/data/json.h"
#include "engine/input/input_queue.h"
#include "engine/input/key.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
#include "engine/text/text_field.h"
#include "save/preferences_save_manager.h"
#include "save/save_manager.h"
#include "save/storage/save_storage.h"
#include "services/signin/test_sign_in_platform.h"
#include "social/accounts/facebook_sdk.h"
#include "social/accounts/sign_in_platforms.h"
#include "social/profile/profile_settings.h"
#include "tests/app/loop/loop_test.h"
#include "ui/framework/dialogs/fast_message_window.h"
#include "ui/framework/dialogs/infinity_loading_window.h"
#include "ui/framework/windows/menu_window_manager.h"
#include "ui/framework/windows/window_manager.h"
#include "ui/menu/accounts/facebook_login_window.h"
#include "ui/menu/accounts/language_change_window.h"
#include "ui/menu/accounts/login_result_window.h"
#include "ui/menu/accounts/profile_window.h"
#include "ui/menu/accounts/save_resolve_window.h"
#include "ui/menu/accounts/set_name_window.h"
#include "ui/menu/accounts/settings_window.h"
#include "ui/menu/accounts/sign_in_sheet_window.h"

namespace Game {
namespace {

using namespace testing;
using Engine::Json;

/// The account windows in the running menu, over the game's own server.
class AccountWindowsTest : public Testing::LoopTest {
protected:
    static MenuWindowManager& Menu() { return Get<MenuWindowManager>(); }
    static ISaveStorage& Storage() { return Get<ISaveManager>().GetActiveStorage(); }

    /// A cloud save at the level index with the coins, under a name, and never updated.
    static SaveDataDescription CloudSave(int level, int coins) {
        // The save starts from an empty JSON object, so only the level and the coins are set here.
        // As it carries no time of an update, the conflict window shows dashes for its date.
        PreferencesTextSaveStorage save = PreferencesSaveManager::LoadContainerFromString("{}");
        save.SetCurrentLevel(level);
        save.SetCoinCount(coins);
        SaveDataDescription description(save.GetJson());
        description.id = "cloud-1";
        return description;
    }

    /// Shows the conflict window, counting the choices that it reports.
    SaveResolveWindow& ShowConflict(const SaveDataDescription& cloud) {
        // The local side is a pointer to the active storage itself, so the window shows the save
        // that the game is using. Both callbacks capture the fixture and add to its counters,
        // which go on counting when a test shows the window again.
        Menu().Show<SaveResolveWindow>({SaveResolveWindow::WindowParams{.LocalSave = &Storage(),
                                                                        .CloudSave = cloud,
                                                                        .LocalChosen = [this] { ++LocalChoices; },
                                                                        .CloudChosen = [this] { ++CloudChoices; }}});
        StepSeconds(1);
        return Menu().GetWindow<SaveResolveWindow>();
    }

    /// Shows the name prompt, keeping what it reports.
    SetNameWindow& ShowNamePrompt() {
        // A report is added to the list and never replaces an earlier one, so the list shows how
        // often the prompt reported as well as what.
        Menu().Show<SetNameWindow>({SetNameWindow::WindowParams{
            .CloseAction = [this](bool isNameSet) { NamePromptReports.push_back(isNameSet); }}});
        StepSeconds(1);
        return Menu().GetWindow<SetNameWindow>();
    }

    /// The text of the toast on show, or nothing.
    static std::string Toast() {
        // A toast that is off the screen gives an empty string, so a test that expects a message
        // also fails when the toast has already gone.
        auto& toast = Get<WindowManager>().GetWindow<FastMessageWindow>();
        if (!toast.IsOnScreen()) {
            return {};
        }
        return toast.Object().Find("Background/Message")->RequireComponent<Engine::Text>().GetText();
    }

    // Looks the key up in the language selected at the moment, so the toast checks hold no text of
    // their own.
    static std::string Localized(std::string_view key) { return Get<LocalizationSystem>()._(key); }

    // Counters and not flags: a choice reported twice for one confirmation would show as 2.
    int LocalChoices = 0;
    int CloudChoices = 0;
    // One entry for each report, in order: true when a name was set, false when the prompt ended
    // without one.
    std::vector<bool> NamePromptReports;
};

// The window is shown twice. The first confirmation takes the cloud save, which is selected
// beforehand, and the second follows a click on the device's column. The counters are not reset in
// between, so 1 and 1 at the end mean one report for each showing.
TEST_F(AccountWindowsTest, TheConflictWindowOffersTheCloudSaveFirstAndReportsTheChosenOneOnce) {
    Start();
    SaveResolveWindow& window = ShowConflict(CloudSave(0, 250));
    // Levels count from 1 for the player, and a save that was never written has no date.
    EXPECT_EQ(window.CloudItem().GetLevel(), "Level: 1");
    EXPECT_EQ(window.CloudItem().GetCoins(), "Coins: 250");
    EXPECT_EQ(window.CloudItem().GetDate(), "Saved: ———");
    EXPECT_THAT(window.LocalItem().GetDate(), StartsWith("Saved: "));
    EXPECT_TRUE(window.CloudItem().IsSelected());
    EXPECT_FALSE(window.LocalItem().IsSelected());
    EXPECT_FALSE(window.CanBeClosed()) << "the back key would leave the sign-in waiting";

    ClickOn(window, "Window/Content/Confirm");
    StepSeconds(1);
    EXPECT_EQ(CloudChoices, 1);
    EXPECT_EQ(LocalChoices, 0);

    // The returned reference is not needed: the one from the first showing stays in use, which
    // relies on the window manager keeping one object for the window type.
    ShowConflict(CloudSave(4, 10));
    ClickOn(window, "Window/Content/Columns/Device");
    EXPECT_TRUE(window.LocalItem().IsSelected());
    ClickOn(window, "Window/Content/Confirm");
    StepSeconds(1);
    EXPECT_EQ(LocalChoices, 1);
    EXPECT_EQ(CloudChoices, 1);
}

// The deletion is called on the settings window without showing it, with the server cut off
// beforehand. The promise must still finish, with false, and the level set to 6 must survive as
// the sign that the save was not wiped.
TEST_F(AccountWindowsTest, AnAccountIsNotDeletedWhenItsSupportRequestCannotBeFiled) {
    Start();
    Storage().SetCurrentLevel(6);
    Testing::LocalBackend::Disconnect();
    const Promise<bool> deleted = Menu().GetWindow<SettingsWindow>().DeleteAccount();
    ASSERT_TRUE(StepUntil([&] { return deleted.IsDone(); }));
    EXPECT_FALSE(deleted.GetResult());
    EXPECT_EQ(Storage().GetCurrentLevel(), 6);
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("SettingsWindow: Can't create HelpShift issue")));
}

// The settings open on tab 1, whose page holds the language button. They hide while the language
// window is up, and closing that window must bring them back.
TEST_F(AccountWindowsTest, TheLanguageWindowLightsTheChosenLanguageAndGoesBackToTheSettings) {
    Start();
    Menu().Show<SettingsWindow>({SettingsWindow::WindowParams{.TabIndex = 1}});
    StepSeconds(1);
    ClickOn(Menu().GetWindow<SettingsWindow>(), "Content/Tabs/Pages/Game/Buttons/Language");
    StepSeconds(1);
    LanguageChangeWindow& window = Menu().GetWindow<LanguageChangeWindow>();
    ASSERT_TRUE(window.IsShowing());
    EXPECT_FALSE(Menu().GetWindow<SettingsWindow>().IsShowing());
    // Reads the item's own active flag. Checking two items after a choice shows that the old
    // language goes dark as well as the new one lighting up.
    const auto isLit = [&](std::string_view item) {
        return Part(window, "Content/Items/" + std::string(item)).RequireComponent<LanguageChangeItem>().IsActive();
    };
    EXPECT_TRUE(isLit("English"));
    // The click alone makes the choice: the lights and the current localization are checked with
    // no confirmation in between.
    ClickOn(window, "Content/Items/Russian");
    EXPECT_TRUE(isLit("Russian"));
    EXPECT_FALSE(isLit("English"));
    EXPECT_EQ(Get<LocalizationSystem>().CurrentLocalization(), ELanguage::RU);
    ClickOn(window, "Close");
    StepSeconds(1);
    EXPECT_TRUE(Menu().GetWindow<SettingsWindow>().IsShowing());
}

// Follows a name from the keyboard into the field, through the save button into the profile
// settings, and from there to the label on the home screen.
TEST_F(AccountWindowsTest, TheProfileSavesTheNameTypedOnTheKeyboardAndTheHomeScreenShowsIt) {
    Start();
    ClickOn(Home("Top/Profile"));
    StepSeconds(1);
    ProfileWindow& window = Menu().GetWindow<ProfileWindow>();
    ASSERT_TRUE(window.IsShowing());
    EXPECT_EQ(window.GetName(), Storage().GetProfileSettings().Name);

    // Typing goes on at the end of the name. A blank is no part of a name: it is dropped, with the locked-character
    // toast, and typing goes on.
    const std::string name = window.GetName() + "-2x";
    // The edit button must come before the typing, as it turns the keyboard to the name. Of the
    // four characters in "-2 x" three stay, which adds "-2x" to the name.
    ClickOn(window, "Content/Name/Edit");
    Engine::InputQueue::Type("-2 x");
    Engine::InputQueue::TapKey(Engine::Key::Enter);
    // A short wait on purpose: the toast has to be still on the screen when its text is read
    // below.
    StepSeconds(0.3);
    EXPECT_EQ(window.GetName(), name);
    EXPECT_EQ(Toast(), Localized("ui.common.error.locked_char"));
    ClickOn(window, "Content/Save");
    // The stored name and its custom mark are read only after the home screen shows the new name
    // and the window has gone, so these checks do not depend on how long saving takes.
    ASSERT_TRUE(StepUntil([&] { return TextOf(Home("Top/Profile/Name")) == name; }));
    EXPECT_TRUE(StepUntil([&] { return !window.IsShowing(); }));
    EXPECT_EQ(Storage().GetProfileSettings().Name, name);
    EXPECT_TRUE(Storage().GetProfileSettings().IsCustomName);
}

// Refused characters and bad lengths are handled at different moments. A typed blank is dropped
// while typing, whereas the length is judged at Ok, on the trimmed text: "  ab  " comes down to
// the two letters "ab" and is refused, while " Tinker.Jo " comes down to nine characters and is
// saved.
TEST_F(AccountWindowsTest, TheNamePromptDropsRefusedCharactersTrimsAndRefusesAShortNameThenSavesALongerOne) {
    Start();
    SetNameWindow& window = ShowNamePrompt();
    EXPECT_EQ(window.GetInputField().GetText(), Storage().GetProfileSettings().Name);
    EXPECT_FALSE(window.CanBeClosed()) << "the back key would leave the caller's button disabled";

    // The prompt opens with the current name in the field. Without clearing it, the typed letters
    // would join that name and the field would not read "ab".
    ClickOn(window, "Content/Name/Clear");
    ClickOn(window, "Content/Name/Field");
    // The blank is no part of a name; the letters on either side of it are.
    Engine::InputQueue::Type("a b");
    StepSeconds(0.3);
    EXPECT_EQ(window.GetInputField().GetText(), "ab");
    EXPECT_EQ(Toast(), Localized("ui.common.error.locked_char"));

    window.GetInputField().SetText("  ab  ");
    ClickOn(window, "Content/Ok");
    StepSeconds(0.3);
    EXPECT_EQ(window.GetInputField().GetText(), "ab");
    EXPECT_EQ(Toast(), Localized("ui.common.error.min_name_length"));
    // A refusal must leave the prompt usable and report nothing, because the player tries again in
    // the same showing. A report here would tell the caller that the prompt had ended.
    EXPECT_TRUE(window.IsShowing());
    EXPECT_TRUE(window.IsOkInteractable());
    EXPECT_THAT(NamePromptReports, IsEmpty());

    window.GetInputField().SetText(" Tinker.Jo ");
    ClickOn(window, "Content/Ok");
    ASSERT_TRUE(StepUntil([&] { return !window.IsShowing(); }));
    EXPECT_THAT(NamePromptReports, ElementsAre(true));
    EXPECT_EQ(Storage().GetProfileSettings().Name, "Tinker.Jo");
    EXPECT_TRUE(Storage().GetProfileSettings().IsCustomName);
}

// Ends the prompt without a name in two ways, by its close button and by a server that cannot be
// reached. Each must report false exactly once, so the list grows from one entry to two.
TEST_F(AccountWindowsTest, TheNamePromptReportsNoNameWhenClosedOrWhenTheServerRefuses) {
    Start();
    SetNameWindow& window = ShowNamePrompt();
    ClickOn(window, "Close");
    StepSeconds(1);
    EXPECT_FALSE(window.IsShowing());
    EXPECT_THAT(NamePromptReports, ElementsAre(false));

    ShowNamePrompt();
    window.GetInputField().SetText("Copper");
    Testing::LocalBackend::Disconnect();
    ClickOn(window, "Content/Ok");
    // The limit of 15 leaves the request time to fail before the window is expected to close.
    ASSERT_TRUE(StepUntil([&] { return !window.IsShowing(); }, 15));
    EXPECT_THAT(NamePromptReports, ElementsAre(false, false));
    EXPECT_EQ(Toast(), Localized("ui.common.error.unknown"));
    // The button must be awake again although the window has closed, since the same window object
    // serves the next showing.
    EXPECT_TRUE(window.IsOkInteractable());
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("SetNameWindow: Can't set name:")));
    Backend.Connect();
}

// Two rounds over the same window: the sign-in sheet is first answered with no account, then with
// one. The save's last connected entry tells the outcomes apart, empty after the refusal and
// filled after the success.
TEST_F(AccountWindowsTest, TheFacebookWindowConnectsTheAccountAndReportsTheOutcome) {
    Start();
    Menu().Show<FacebookLoginWindow>();
    StepSeconds(1);
    FacebookLoginWindow& window = Menu().GetWindow<FacebookLoginWindow>();

    // Turned down on the sheet: an error, and the account stays as it was.
    ClickOn(window, "Content/Connect");
    // The answer is given only once the sheet has settled, so that it does not reach a sheet that
    // is still on its way in.
    ASSERT_TRUE(StepUntil([] { return Get<SignInSheetWindow>().IsSettled(); }));
    Get<SignInSheetWindow>().Choose(std::nullopt);
    ASSERT_TRUE(StepUntil([&] { return Menu().GetWindow<LoginResultWindow>().IsShowing() && !window.IsShowing(); }));
    EXPECT_EQ(Menu().GetWindow<LoginResultWindow>().CurrentState(), LoginResult::Error);
    // A failed sign-in must take the loading window down as well, or it would stay in the player's
    // way.
    EXPECT_FALSE(Get<WindowManager>().IsShowingWindow<InfinityLoadingWindow>());
    EXPECT_TRUE(Storage().GetLastSaveConnected().empty());
    ClickOn(Menu().GetWindow<LoginResultWindow>(), "Content/Ok");
    StepSeconds(1);

    Menu().Show<FacebookLoginWindow>();
    StepSeconds(1);
    ClickOn(window, "Content/Connect");
    ASSERT_TRUE(StepUntil([] { return Get<SignInSheetWindow>().IsSettled(); }));
    Get<SignInSheetWindow>().Choose("tester-1");
    ASSERT_TRUE(StepUntil([] { return Menu().GetWindow<LoginResultWindow>().IsShowing(); }, 15));
    EXPECT_EQ(Menu().GetWindow<LoginResultWindow>().CurrentState(), LoginResult::Success);
    EXPECT_TRUE(Get<FacebookSDK>().IsAttached());
    EXPECT_FALSE(Storage().GetLastSaveConnected().empty());
    // After a success the loading window may outlast the arrival of the result, so its end is
    // waited for and not checked at once.
    EXPECT_TRUE(StepUntil([] { return !Get<WindowManager>().IsShowingWindow<InfinityLoadingWindow>(); }));
}

/// With the shots folder set, the pictures are kept for a person to look at.
TEST_F(AccountWindowsTest, FitTheScreenAtEveryShapeInEachLanguage) {
    // A window is hidden before the next one is shown, so that it does not stand in the next
    // pictures. The name passed along keeps the sets of pictures apart.
    Start();
    Menu().Show<SettingsWindow>({SettingsWindow::WindowParams{.TabIndex = SettingsWindow::AccountsTab}});
    StepSeconds(1);
    ForEachShapeAndLanguage("settings_accounts");
    Menu().Hide<SettingsWindow>();
    // The tab is chosen by the parameters of a showing, so the settings are hidden and shown again
    // to reach the other page.
    Menu().Show<SettingsWindow>({SettingsWindow::WindowParams{.TabIndex = 1}});
    StepSeconds(1);
    ForEachShapeAndLanguage("settings_game");
    Menu().Hide<SettingsWindow>();
    StepSeconds(1);

    Menu().Show<ProfileWindow>();
    StepSeconds(1);
    ForEachShapeAndLanguage("profile");
    Menu().Hide<ProfileWindow>();
    StepSeconds(1);

    ShowNamePrompt();
    ForEachShapeAndLanguage("set_name");
    Menu().Hide<SetNameWindow>();
    StepSeconds(1);

    Menu().Show<FacebookLoginWindow>();
    StepSeconds(1);
    ForEachShapeAndLanguage("facebook_login");
    Menu().Hide<FacebookLoginWindow>();
    StepSeconds(1);

    Menu().Show<LanguageChangeWindow>();
    StepSeconds(1);
    ForEachShapeAndLanguage("language_change");
    Menu().Hide<LanguageChangeWindow>();
    StepSeconds(1);

    ShowConflict(CloudSave(11, 4200));
    ForEachShapeAndLanguage("save_resolve");
    // This window is left by confirming a choice and not by hiding it. The confirmation has an
    // effect outside the window, which is undone before the sign-in sheet is pictured.
    ClickOn(Menu().GetWindow<SaveResolveWindow>(), "Window/Content/Confirm");
    StepSeconds(1);

    // The result is passed in directly, so the error page can be pictured without a sign-in that
    // fails.
    Menu().Show<LoginResultWindow>({LoginResultWindow::WindowParams{
        .IsLogin = true, .LoginResult = LoginResult::Error, .AuthType = AuthenticationType::GooglePlay}});
    StepSeconds(1);
    ForEachShapeAndLanguage("login_result_error");
    EXPECT_EQ(Menu().GetWindow<LoginResultWindow>().CurrentState(), LoginResult::Error);
    Menu().Hide<LoginResultWindow>();
    StepSeconds(1);

    // The confirmation brought the loading window back for the sign-in that would go on behind it.
    Get<WindowManager>().Hide<InfinityLoadingWindow>();
    // Only the sheet is wanted here, so the sign-in is started on the platform itself and its
    // answer is ignored.
    Get<SignInPlatforms>().Facebook().SignIn(&Get<FacebookSDK>(), [](const Services::SignInAnswer&) {});
    StepSeconds(1);
    ForEachShapeAndLanguage("sign_in_sheet");
    // Answers the sheet, so that the sign-in begun above does not stay open when the test ends.
    Get<SignInSheetWindow>().Choose(std::nullopt);
    StepSeconds(1);
}

}  // namespace
}  // namespace Game
