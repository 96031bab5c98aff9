/*
 * Runs the log-in routines to their end against the local server and checks the log-in state and
 * the stored identity that they leave behind. A stored identity has two halves: the user id among
 * the preferences and the token in the credentials store. The log-in state is static, so it
 * carries over from one run to the next within a test, and the order of the runs matters.
 */
#include "backend/startup/brain_cloud_initializer.h"

#include "engine/async/routine.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/credentials.h"
#include "engine/storage/preferences.h"
#include "tests/backend/local_backend.h"
#include "tests/support/engine_test.h"

namespace Game {
namespace {

using namespace testing;
namespace Credentials = Engine::Credentials;
namespace Preferences = Engine::Preferences;

class BrainCloudInitializerTest : public Testing::EngineTest {
protected:
    // The member Backend is built before this body runs, so the server is already connected when
    // the component is created.
    BrainCloudInitializerTest() {
        Initializer = &SceneObject::Create("BrainCloud").AddComponent<BrainCloudInitializer>();
    }

    /// Answers how many frames the routine took.
    int Run(Routine routine) {
        const RoutineHandle handle = Initializer->StartRoutine(std::move(routine));
        int frames = 0;
        // A routine that ends within its start takes 0 frames. The limit of 1000 keeps a log-in
        // that never ends from hanging the test.
        while (!handle.IsDone() && frames < 1000) {
            Step();
            ++frames;
        }
        return frames;
    }

    // The prefix "gp" gives the keys "gp_user_id" and "gp_access_token".
    static void StoreIdentity(std::string_view prefix, const std::string& id, const std::string& token) {
        Preferences::SetString(std::string(prefix) + "_user_id", id);
        Credentials::Set(std::string(prefix) + "_access_token", token);
    }

    Testing::LocalBackend Backend{DataFolder.Path()};
    BrainCloudInitializer* Initializer = nullptr;
};

TEST_F(BrainCloudInitializerTest, TheAnonymousLogInSucceedsOrEndsWithoutASession) {
    Run(Initializer->Authenticate());
    EXPECT_TRUE(BrainCloudInitializer::IsAuthenticated);
    EXPECT_EQ(BrainCloudInitializer::AuthDescription().currentAuthType, AuthenticationType::Anonymous);
    EXPECT_FALSE(BrainCloudInitializer::AuthDescription().userDescription.id.empty());
    EXPECT_TRUE(HasLogged("[BrainCloudInitializer] Anonymous auth success. AuthDescription: [User: UserId: "));

    Testing::LocalBackend::Disconnect();
    // The first log-in left this true, so it is reset to let the check below show the outcome of
    // the second.
    BrainCloudInitializer::IsAuthenticated = false;
    Run(Initializer->Authenticate());
    EXPECT_FALSE(BrainCloudInitializer::IsAuthenticated);
    EXPECT_TRUE(HasLogged("[BrainCloudInitializer] Anonymous auth error: Code: 90001"));
}

TEST_F(BrainCloudInitializerTest, AStoredIdentityLogsInAndOnlyARefusedOneIsForgotten) {
    Backend.MakeProfileWithIdentity("Google", "gp-1", "right");
    Backend.MakeProfileWithIdentity("Facebook", "fb-1", "right");

    // The server knows this id but not with this token. Such a refusal clears both halves and asks
    // for a new log-in of that kind.
    StoreIdentity("gp", "gp-1", "wrong");
    Run(Initializer->AuthenticateGooglePlay());
    EXPECT_FALSE(Preferences::HasKey("gp_user_id"));
    EXPECT_FALSE(Credentials::Has("gp_access_token"));
    EXPECT_EQ(BrainCloudInitializer::NeedForceLogin, AuthenticationType::GooglePlay);

    // An id that the server does not know is kept. The forced log-in still names the kind from the
    // run before, so this failure did not set it.
    StoreIdentity("fb", "fb-unknown", "right");
    Run(Initializer->AuthenticateFacebook());
    EXPECT_TRUE(Preferences::HasKey("fb_user_id"));
    EXPECT_EQ(BrainCloudInitializer::NeedForceLogin, AuthenticationType::GooglePlay);
    EXPECT_FALSE(BrainCloudInitializer::IsAuthenticated);

    // A token that an older version kept among the preferences moves to the protected store.
    Preferences::SetString("fb_user_id", "fb-1");
    // The store is emptied first, so the token can come only from the preferences.
    Credentials::Delete("fb_access_token");
    Preferences::SetString("fb_access_token", "right");
    Run(Initializer->AuthenticateFacebook());
    EXPECT_TRUE(BrainCloudInitializer::IsAuthenticated);
    EXPECT_EQ(BrainCloudInitializer::AuthDescription().currentAuthType, AuthenticationType::Facebook);
    EXPECT_EQ(Credentials::Get("fb_access_token"), "right");
    EXPECT_FALSE(Preferences::HasKey("fb_access_token"));
}

TEST_F(BrainCloudInitializerTest, AnIncompleteIdentityEndsAtOnceAndSteamLeavesTheFacebookKeys) {
    StoreIdentity("fb", "fb-1", "");
    // With an empty token the routine ends without waiting a single frame.
    EXPECT_EQ(Run(Initializer->AuthenticateFacebook()), 0);
    StoreIdentity("fb", "fb-1", "token");
    // A complete Facebook identity is stored this time, so the checks below show that the Steam
    // log-in neither uses nor clears it.
    EXPECT_EQ(Run(Initializer->AuthenticateSteam()), 0);

    EXPECT_FALSE(BrainCloudInitializer::IsAuthenticated);
    EXPECT_EQ(BrainCloudInitializer::NeedForceLogin, AuthenticationType::Anonymous);
    EXPECT_EQ(Preferences::GetString("fb_user_id"), "fb-1");
    EXPECT_EQ(Credentials::Get("fb_access_token"), "token");
}

}  // namespace
}  // namespace Game
