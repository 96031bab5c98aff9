/*
 * Signs a running game in to Google Play against a test backend and checks what that leaves
 * behind: the active save, the stored credentials, the backend identity and the log. Helpers first
 * prepare the server side, either another profile that holds the account or a save on the older
 * server. A test then starts Login, answers the sheet and, where two saves meet, confirms the
 * resolve window, stepping the game loop until each is ready. The login promise is read after it
 * is done. One test needs no sheet and follows a medal to its score report.
 */
#include "social/accounts/google_play_system.h"

#include <gmock/gmock.h>

#include "backend/backend_manager.h"
#include "backend/legacy/server_api.h"
#include "backend/legacy/web_query.h"
#include "core/context/configs.h"
#include "engine/data/json.h"
#include "engine/storage/credentials.h"
#include "engine/storage/preferences.h"
#include "save/preferences_save_manager.h"
#include "save/save_manager.h"
#include "save/storage/save_storage.h"
#include "services/signin/sign_in_platform.h"
#include "social/accounts/sign_in_platforms.h"
#include "social/leaderboards/leaderboard_manager.h"
#include "social/leaderboards/score_reported_signal.h"
#include "tests/app/loop/loop_test.h"
#include "ui/framework/windows/menu_window_manager.h"
#include "ui/menu/accounts/save_resolve_window.h"
#include "ui/menu/accounts/sign_in_sheet_window.h"

namespace Game {
namespace {

using namespace testing;
using Engine::Json;

/// The Google Play sign-in in the running game, through the test sign-in's sheet, for an account whose identity
/// another profile holds with a save at level 9.
class GooglePlaySystemTest : public Testing::LoopTest {
protected:
    static GooglePlaySystem& System() { return Get<GooglePlaySystem>(); }
    // The layer below System(), asked directly so that a test can compare its current code with
    // the one that the sign-in stored.
    static Services::ISignInPlatform& Platform() { return Get<SignInPlatforms>().GooglePlay(); }

    /// The other device: signed in to the account, attached, with its save.
    void MakeOtherDevice() {
        const Json user =
            Backend.Post("provider/sign_in", "", Json::Object({{"platform", "Google"}, {"account", "tester-2"}}));
        // Kept because the test expects this same id in the preferences after the sign-in.
        UserId = user["id"].AsString();
        const std::string session = Backend.MakeProfileWithIdentity("Google", UserId, user["token"].AsString());
        PreferencesTextSaveStorage save = PreferencesSaveManager::LoadContainerFromString("{}");
        // Level 9 is the mark by which the test recognises this save once it has become the active
        // one.
        save.SetCurrentLevel(9);
        Backend.Post(
            "entity/create", session,
            Json::Object({{"entityType", "save_data"},
                          {"data", Json::Object({{"forceUse", false}, {"saveData", Json::Parse(save.GetJson())}})},
                          {"acl", Json::Object({{"other", 1}})}}));
    }

    /// An account of the older builds' days, whose save the older server still keeps while the backend knows the
    /// account no more.
    void KeepOldSave(const std::string& account, const std::string& save) {
        const Json user =
            Backend.Post("provider/sign_in", "", Json::Object({{"platform", "Google"}, {"account", account}}));
        const std::string id = user["id"].AsString();
        const std::string session = Backend.MakeProfileWithIdentity("Google", id, user["token"].AsString());
        const std::string url = Configs::Get().BvBackendUrl;
        // The older server is entered with the same id and token, and hands out the access token
        // that the upload below needs.
        const auto logIn = ServerApi::FromGooglePlayUserToken(*this, url, id, user["token"].AsString());
        // An ASSERT_ macro returns from this void helper alone, so after a failure here the
        // calling test still runs on.
        ASSERT_TRUE(StepUntil([&] { return logIn.IsDone(); }));
        // The path is joined without a separator, so the configured URL has to bring its own slash
        // at the end.
        const auto stored = WebQuery::QueryJSONObject<std::string>(
            *this, url + "user/set_save_data",
            {{"access_token", logIn.GetResult()->GetAccessToken()}, {"save_data", save}, {"api_version", "3"}});
        ASSERT_TRUE(StepUntil([&] { return stored.IsDone(); }));
        // Without this step the sign-in would meet an identity held by another profile, which is
        // the case that MakeOtherDevice() sets up.
        Backend.Post("identity/detach", session, Json::Object({{"authType", "Google"}, {"externalId", id}}));
    }

    void ChooseOnTheSheet(const std::string& account) {
        // Login has to be running already: the sheet takes frames to settle, and the choice is
        // made after that.
        ASSERT_TRUE(StepUntil([] { return Get<SignInSheetWindow>().IsSettled(); }));
        Get<SignInSheetWindow>().Choose(account);
    }

    // Empty until MakeOtherDevice() fills it.
    std::string UserId;
};

TEST_F(GooglePlaySystemTest, AnAccountOfAnotherProfileBringsItsSaveWithAFreshCodeForEachStep) {
    Start();
    MakeOtherDevice();
    const Promise<> login = System().Login();
    // The second call is refused on the spot: its error is read without a step of the loop, and
    // the first sign-in carries on to its end.
    EXPECT_EQ(MessageOf(System().Login().GetError()), "GooglePlay: Login sequence already in process");
    ChooseOnTheSheet("tester-2");
    ASSERT_TRUE(StepUntil([] { return Get<MenuWindowManager>().GetWindow<SaveResolveWindow>().IsShowing(); }));
    StepSeconds(1);
    // Has to be read while the window waits for its answer, after the refused attach and before
    // the log-in, to be the code that the log-in will use.
    const std::string codeOfTheSearch = Platform().GetToken();
    ClickOn(Get<MenuWindowManager>().GetWindow<SaveResolveWindow>(), "Window/Content/Confirm");
    ASSERT_TRUE(StepUntil([&] { return login.IsDone(); }));
    // GetResult() throws for a rejected promise, so a failed sign-in ends the test with its own
    // error instead of a row of failed expectations.
    login.GetResult();

    EXPECT_TRUE(System().IsLogged());
    EXPECT_TRUE(System().IsAttached());
    EXPECT_EQ(Get<ISaveManager>().GetActiveStorage().GetCurrentLevel(), 9);
    EXPECT_TRUE(Get<BackendManager>().AuthDescription().IsIdentityExists(AuthenticationType::GooglePlay));
    // The refused attach spent its code, so the log-in went with a fresh one, which is the one stored.
    EXPECT_TRUE(HasLogged("GooglePlay: Identity already attached to another user on BC, check saves"));
    EXPECT_EQ(Engine::Credentials::Get(GooglePlaySystem::TokenKey), codeOfTheSearch);
    EXPECT_EQ(Engine::Preferences::GetString(GooglePlaySystem::UserIDKey), UserId);
    EXPECT_FALSE(HasLogged(codeOfTheSearch)) << "a code is never logged";

    const Promise<> logout = System().Logout();
    ASSERT_TRUE(StepUntil([&] { return logout.IsDone(); }));
    logout.GetResult();
    EXPECT_FALSE(System().IsLogged());
    EXPECT_FALSE(Engine::Credentials::Has(GooglePlaySystem::TokenKey));
    EXPECT_FALSE(Engine::Preferences::HasKey(GooglePlaySystem::UserIDKey));
    // The missing line shows that the logout found the identity still attached when it came to
    // detach it.
    EXPECT_FALSE(HasLogged("GooglePlay: Start detach, but not attached"));
}

TEST_F(GooglePlaySystemTest, AFreshAccountBringsTheOlderServersSaveWithoutItsTeamOfThoseDays) {
    Start();
    PreferencesTextSaveStorage old = PreferencesSaveManager::LoadContainerFromString("{}");
    // Two marks with opposite fates: the level has to arrive with the save, the team id has to be
    // cleared on the way.
    old.SetCurrentLevel(14);
    old.SetMyTeamServerId("team-of-those-days");
    KeepOldSave("tester-3", old.GetJson());

    const Promise<> login = System().Login();
    ChooseOnTheSheet("tester-3");
    ASSERT_TRUE(StepUntil([] { return Get<MenuWindowManager>().GetWindow<SaveResolveWindow>().IsShowing(); }));
    StepSeconds(1);
    ClickOn(Get<MenuWindowManager>().GetWindow<SaveResolveWindow>(), "Window/Content/Confirm");
    ASSERT_TRUE(StepUntil([&] { return login.IsDone(); }));
    login.GetResult();

    EXPECT_TRUE(HasLogged("save_data on Pyxmoor detected, resolve conflict"));
    EXPECT_TRUE(System().IsAttached());
    const ISaveStorage& save = Get<ISaveManager>().GetActiveStorage();
    EXPECT_EQ(save.GetCurrentLevel(), 14);
    EXPECT_EQ(save.GetMyTeamServerId(), "");
}

TEST_F(GooglePlaySystemTest, AMedalReportsTheLogInsScoreToThePlayGamesBoard) {
    Start();
    // Recording starts before the medal is added, so that the report it sets off is in the list.
    const auto& reports = Record<ScoreReportedSignal>();
    const Promise<> added = Get<LeaderboardManager>().AddMedal(2);
    ASSERT_TRUE(StepUntil([&] { return added.IsDone(); }));
    added.GetResult();
    ASSERT_EQ(reports.size(), 1);
    EXPECT_EQ(reports[0].BoardId, System().GetLeaderBoardId());
    // The expected score is the one in the user description that BackendManager holds, not the 2
    // medals passed in above.
    EXPECT_EQ(reports[0].Score, Get<BackendManager>().AuthDescription().userDescription.GetScore());
}

TEST_F(GooglePlaySystemTest, ATurnedDownSheetFailsTheSignInBeforeAnyBackendCall) {
    Start();
    const Promise<> login = System().Login();
    ASSERT_TRUE(StepUntil([] { return Get<SignInSheetWindow>().IsSettled(); }));
    // An empty choice stands for closing the sheet without picking an account.
    Get<SignInSheetWindow>().Choose(std::nullopt);
    ASSERT_TRUE(StepUntil([&] { return login.IsDone(); }));
    EXPECT_EQ(MessageOf(login.GetError()), "GooglePlay: Authentication failed");
    EXPECT_FALSE(System().IsLogged());
    EXPECT_FALSE(System().IsAttached());
    EXPECT_FALSE(HasLogged("GooglePlay: Start attach"));
}

}  // namespace
}  // namespace Game
