#include <gmock/gmock.h>

#include "backend/backend_manager.h"
#include "backend/legacy/server_api.h"
#include "backend/legacy/web_query.h"
#include "backend/startup/brain_cloud_initializer.h"
#include "content/network/network_manager.h"
#include "core/context/configs.h"
#include "engine/async/routine.h"
#include "engine/data/json.h"
#include "engine/scene/scene_object.h"
#include "level/states/game_manager.h"
#include "save/save_manager.h"
#include "services/backend/backend_client.h"
#include "tests/backend/backend_test.h"

namespace Game {
namespace {

using namespace testing;
using Engine::Json;

/// The identity operations of the backend manager against the real server, with accounts of its test sign-in: the
/// account already belongs to another profile, which holds a cloud save at level 7.
class BackendIdentitiesTest : public Testing::BackendTest {
protected:
    /// A sign-in of the test account: {id, name, email, token}.
    Json SignIn(const std::string& account) const {
        return Backend.Post("provider/sign_in", "", Json::Object({{"platform", "Facebook"}, {"account", account}}));
    }

    /// The other device's profile, holding the account and a save at level 7.
    void MakeOtherDevice() {
        const std::string session =
            Backend.MakeProfileWithIdentity("Facebook", User["id"].AsString(), User["token"].AsString());
        Json save = Json::Parse(Save().GetJson());
        save["current_lvl"] = "7";
        Backend.Post("entity/create", session,
                     Json::Object({{"entityType", "save_data"},
                                   {"data", Json::Object({{"forceUse", false}, {"saveData", save}})},
                                   {"acl", Json::Object({{"other", 1}})}}));
        // The other device's installation logs in again to read its profile's id.
        OtherProfile =
            Backend
                .Post("authentication/anonymous", "",
                      Json::Object({{"anonymousId", std::string(32, User["id"].AsString()[0])}}))["profileId"]
                .AsString();
    }

    /// The account's save of the older builds' days, which the older server still keeps while the backend knows the
    /// account no more.
    void KeepOldSave(const std::string& save) {
        const std::string id = User["id"].AsString();
        const std::string token = User["token"].AsString();
        const std::string session = Backend.MakeProfileWithIdentity("Facebook", id, token);
        const std::string url = Configs::Get().BvBackendUrl;
        const auto api = Await(ServerApi::FromFacebookUserToken(*this, url, id, token));
        Await(WebQuery::QueryJSONObject<std::string>(
            *this, url + "user/set_save_data",
            {{"access_token", api->GetAccessToken()}, {"save_data", save}, {"api_version", "3"}}));
        Backend.Post("identity/detach", session, Json::Object({{"authType", "Facebook"}, {"externalId", id}}));
    }

    static Services::IBackendClient& Client() { return *BrainCloudInitializer::Wrapper; }

    template <class T>
    std::string AwaitFailure(const Promise<T>& promise) {
        EXPECT_TRUE(StepUntil([&] { return promise.IsDone(); }, 10));
        return promise.IsRejected() ? MessageOf(promise.GetError()) : "";
    }

    Json User = SignIn("tester-1");
    std::string OtherProfile;
};

TEST_F(BackendIdentitiesTest, TheOtherProfilesSaveIsTakenOnlyOnceItsLogInSucceeded) {
    BackendManager& manager = Load();
    Await(manager.PushSaveData(Save()));
    MakeOtherDevice();
    const std::string own = manager.AuthDescription().userDescription.id;
    const std::string id = User["id"].AsString();
    // The second device's own sign-in, with a token of its own.
    const std::string token = SignIn("tester-1")["token"].AsString();

    EXPECT_TRUE(Await(manager.FacebookAttach(id, token)));
    EXPECT_EQ(AwaitFailure(manager.PushSaveData(Save())), "Identity attach at process, save push not allowed");
    const std::optional<SaveDataDescription> cloud = Await(manager.FacebookSearchSaveDataOnBC(id));
    ASSERT_TRUE(cloud);

    // A log-in that fails leaves this installation in its own profile, which it could not find again otherwise.
    const std::string anonymousId = Client().GetStoredAnonymousId();
    EXPECT_THAT(AwaitFailure(manager.FacebookLoginToOldProfile(id, "forged", *cloud)), HasSubstr("40307"));
    EXPECT_EQ(Client().GetStoredAnonymousId(), anonymousId);
    EXPECT_EQ(Client().GetStoredProfileId(), own);
    EXPECT_EQ(Save().GetCurrentLevel(), 0);
    EXPECT_EQ(manager.AuthDescription().userDescription.id, own);
    EXPECT_THAT(TakeErrors(), Each(HasSubstr("40307")));

    Await(manager.FacebookLoginToOldProfile(id, token, *cloud));
    manager.FacebookAttachComplete();
    EXPECT_EQ(manager.AuthDescription().userDescription.id, OtherProfile);
    EXPECT_EQ(manager.AuthDescription().saveEntityId, cloud->id);
    EXPECT_EQ(Save().GetCurrentLevel(), 7);
    EXPECT_EQ(Client().GetStoredProfileId(), OtherProfile);
    EXPECT_TRUE(HasLogged("RTT reconnect."));
    // From now on the pushes go to the other profile's save.
    Await(manager.PushSaveData(Save()));
}

TEST_F(BackendIdentitiesTest, ARebindThatTheServerTurnsDownIsReportedAsAFailure) {
    BackendManager& manager = Load();
    MakeOtherDevice();
    const std::string id = User["id"].AsString();
    const Json other = SignIn("tester-2");
    EXPECT_FALSE(Await(manager.FacebookAttach(other["id"].AsString(), other["token"].AsString())));
    manager.FacebookAttachComplete();

    // The profile has a Facebook identity already, so the account stays with the other profile.
    EXPECT_TRUE(Await(manager.FacebookAttach(id, User["token"].AsString())));
    EXPECT_THAT(AwaitFailure(manager.FacebookRebind(id, User["token"].AsString())), HasSubstr("\"success\":false"));
    manager.FacebookAttachComplete();

    Await(manager.DetachFacebook(other["id"].AsString()));
    Await(manager.FacebookRebind(id, User["token"].AsString()));
    const Json identities = Backend.Post("authentication/external", "",
                                         Json::Object({{"authType", "Facebook"},
                                                       {"externalId", id},
                                                       {"token", User["token"]},
                                                       {"anonymousId", std::string(32, 'q')}}))["identities"];
    EXPECT_EQ(identities["Facebook"].AsString(), id);
    EXPECT_EQ(
        Backend.Post("authentication/anonymous", "", Json::Object({{"anonymousId", std::string(32, 'q')}}))["profileId"]
            .AsString(),
        manager.AuthDescription().userDescription.id);
}

TEST_F(BackendIdentitiesTest, TheOlderServersSaveIsOfferedOnceAndNoAnswerOfItFailsTheAttach) {
    BackendManager& manager = Load();
    KeepOldSave(R"({"current_lvl":"11"})");
    const std::string id = User["id"].AsString();
    const std::string token = User["token"].AsString();
    EXPECT_FALSE(Await(manager.FacebookAttach(id, token)));

    // No menu shows the choice here, so the offer fails; the attach goes on all the same.
    Await(manager.FacebookSearchSaveDataOnPyx(id, token));
    EXPECT_TRUE(HasLogged("save_data on Pyxmoor detected, resolve conflict"));
    EXPECT_TRUE(HasLogged("Some Pyx error Can't show SaveResolveWindow, manager is null"));
    EXPECT_EQ(Save().GetCurrentLevel(), 0);
    // The download handed the save over, whatever the player would have chosen.
    Await(manager.FacebookSearchSaveDataOnPyx(id, token));
    EXPECT_TRUE(HasLogged("Save_data on Pyxmoor detected, but user already migrated"));

    // Accounts that the older server never knew: none for Facebook, a failure for Google Play, which then leaves the
    // saved game unread.
    Await(manager.FacebookSearchSaveDataOnPyx("fb-stranger", "t"));
    EXPECT_TRUE(HasLogged("Empty save_data on Pyxmoor detected, do nothing"));
    Await(manager.GooglePlaySearchSaveDataOnPyx("gp-stranger", "t"));
    EXPECT_FALSE(HasLogged("check GPGS"));
    manager.FacebookAttachComplete();
    Await(manager.PushSaveData(Save()));
}

}  // namespace
}  // namespace Game
