#include "social/accounts/facebook_sdk.h"

#include <gmock/gmock.h>

#include "backend/backend_manager.h"
#include "engine/storage/credentials.h"
#include "engine/storage/preferences.h"
#include "meta/currency/coin_manager.h"
#include "save/save_manager.h"
#include "save/storage/save_storage.h"
#include "shop/economic_system.h"
#include "shop/economy.h"
#include "social/accounts/facebook_login_settings.h"
#include "tests/app/loop/loop_test.h"
#include "ui/menu/accounts/sign_in_sheet_window.h"

namespace Game {
namespace {

using namespace testing;

/// The Facebook sign-in in the running game, through the test sign-in's sheet, for accounts that no profile holds.
class FacebookSdkTest : public Testing::LoopTest {
protected:
    static FacebookSDK& System() { return Get<FacebookSDK>(); }

    void SignIn(const std::string& account) {
        const Promise<> login = System().Login();
        ASSERT_TRUE(StepUntil([] { return Get<SignInSheetWindow>().IsSettled(); }));
        Get<SignInSheetWindow>().Choose(account);
        ASSERT_TRUE(StepUntil([&] { return login.IsDone(); }));
        login.GetResult();
    }

    void SignOut() {
        const Promise<> logout = System().Logout();
        ASSERT_TRUE(StepUntil([&] { return logout.IsDone(); }));
        logout.GetResult();
    }

    static FacebookLoginSettings Record() { return Get<ISaveManager>().GetActiveStorage().GetFacebookLoginSettings(); }
};

TEST_F(FacebookSdkTest, TheFirstSignInTakesTheAccountsNameAndGivesItsGiftOnceForTheSave) {
    Start();
    const int coins = Get<CoinManager>().GetCount();
    const int gift = Get<EconomicSystem>().CurrentEconomy().CoinSettings.FacebookLoginGift;
    SignIn("tester-4");

    EXPECT_TRUE(System().IsLogged());
    EXPECT_TRUE(System().IsAttached());
    EXPECT_EQ(Get<CoinManager>().GetCount(), coins + gift);
    ASSERT_TRUE(StepUntil([] { return Get<BackendManager>().AuthDescription().userDescription.name == "Tester 4"; }));
    // The token is kept apart from the save, which may be shared.
    EXPECT_FALSE(Engine::Credentials::Get(FacebookSDK::TokenKey).empty());
    EXPECT_THAT(
        Record(),
        AllOf(Field(&FacebookLoginSettings::AccessToken, IsEmpty()), Field(&FacebookLoginSettings::IsFirstLogin, false),
              Field(&FacebookLoginSettings::Id, Engine::Preferences::GetString(FacebookSDK::UserIDKey))));

    // A sign-out forgets the account, so that the next one takes over its name again, but the gift was the save's.
    SignOut();
    EXPECT_FALSE(System().IsLogged());
    EXPECT_FALSE(Engine::Credentials::Has(FacebookSDK::TokenKey));
    EXPECT_FALSE(Engine::Preferences::HasKey(FacebookSDK::UserIDKey));
    EXPECT_TRUE(Record().IsFirstLogin);
    EXPECT_TRUE(Record().Id.empty());

    SignIn("tester-5");
    EXPECT_EQ(Get<CoinManager>().GetCount(), coins + gift);
    EXPECT_TRUE(StepUntil([] { return Get<BackendManager>().AuthDescription().userDescription.name == "Tester 5"; }));
}

}  // namespace
}  // namespace Game
