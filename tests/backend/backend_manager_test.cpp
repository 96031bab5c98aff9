/*
 * Runs the game's backend manager against a local server and checks when calls wait, when they are
 * rejected, and how the session comes back after a failure, a pause or a lost network. A test gets
 * its manager from Load, or from LoadInProject for the whole project, and then steers the server's
 * presence, the device's reachability or the server's clock. It steps frames until promises settle
 * and reads the outcome from their results, recorded signals and log lines. Two tests cut the
 * server off between two requests of one sequence by listening for a log line, so the exact
 * wording of that line is part of the test.
 */
#include "backend/backend_manager.h"

#include "backend/adapters/brain_cloud_user_entity_extensions.h"
#include "backend/backend_signals.h"
#include "backend/server_api_context_exception.h"
#include "backend/startup/brain_cloud_initializer.h"
#include "content/network/network_manager.h"
#include "engine/async/routine.h"
#include "engine/base/console.h"
#include "engine/device/device.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/credentials.h"
#include "engine/storage/preferences.h"
#include "level/states/game_manager.h"
#include "level/states/game_state_signals.h"
#include "save/save_manager.h"
#include "services/backend/backend_client.h"
#include "tests/backend/backend_test.h"

namespace Game {
namespace {

using namespace testing;
using Entities = BrainCloudUserEntityExtensions;

/// Takes the server away once, as soon as the game logs a text, so that the request which follows that line finds
/// none.
class ServerCutter final : public Engine::Owner {
public:
    void CutOnce(std::string text) {
        Engine::Console::OnMessage().Add(this, [this, text = std::move(text)](const Engine::ConsoleMessage& message) {
            if (message.Text.find(text) != std::string::npos) {
                Testing::LocalBackend::Disconnect();
                // The subscription goes with the first match, so a later line with the same text
                // cannot cut off a server that the test has connected again.
                Engine::Console::OnMessage().Remove(this);
            }
        });
    }
};

// Adds the moves that several tests share. A bare Disconnect takes the server away but leaves the
// reported reachability as it was; SetNetwork changes both and waits until the game has noticed.
class BackendManagerTest : public Testing::BackendTest {
protected:
    /// The whole project over the start-up session, settled in the menu.
    BackendManager& LoadInProject() {
        // The log-in has to be finished before the project loads, because the manager takes over a
        // session that is already open.
        const RoutineHandle logIn = StartUp->StartRoutine(StartUp->Authenticate());
        EXPECT_TRUE(StepUntil([&] { return logIn.IsDone(); }, 10));
        LoadProject();
        SettleInTheMenu();
        return Get<BackendManager>();
    }

    static NetworkManager::ENetworkState NetworkState() { return Get<NetworkManager>().GetNetworkState(); }

    /// The device loses its connection, or finds it again, and the probe that follows settles.
    void SetNetwork(bool isUp) {
        // The server moves before the reachability does. The probe that follows the change asks
        // this same server, so in the reverse order a returning network could be probed while the
        // server is still away.
        if (isUp) {
            Backend.Connect();
        } else {
            Testing::LocalBackend::Disconnect();
        }
        Device::OverrideReachability(isUp ? Reachability::LocalAreaNetwork : Reachability::NotReachable);
        const auto expected = isUp ? NetworkManager::ENetworkState::Availability : NetworkManager::ENetworkState::Error;
        EXPECT_TRUE(StepUntil([&] { return NetworkState() == expected; }, 15));
    }

    /// A log-in failed just now: nothing happens for ten seconds, then a new log-in opens the session.
    void ExpectLogInRetriedTenSecondsLater(BackendManager& manager) {
        // Recording starts here, so the count of one below covers the retry alone and not a signal
        // from an earlier log-in. The server must be reachable by now, or the retry fails as well.
        const auto& loaded = Record<ServerApiLoadedSignal>();
        const Promise<std::string> waiting = manager.GetNtpTime();
        // The steps stop at 9.5 seconds and then at 10.5, on either side of the ten. An early
        // retry fails the first pair of checks, a late one the check after it. The window holds
        // only if the failure has just happened when this is called.
        StepSeconds(9.5);
        EXPECT_FALSE(manager.IsAuthenticated());
        EXPECT_TRUE(waiting.IsPending());
        StepSeconds(1);
        EXPECT_TRUE(manager.IsAuthenticated());
        EXPECT_EQ(loaded.size(), 1);
        // The retry is a new log-in, which gives up the calls that waited on the failed one.
        EXPECT_EQ(MessageOf(waiting.GetError()), "Auto reject before authentication");
        // Compared with the server's clock and not with a fixed number, since some callers have
        // moved it: 1800000000000 plus two days of 86400000 is 1800172800000.
        EXPECT_THAT(Await(manager.GetNtpTime()), HasSubstr(std::to_string(Backend.Now)));
    }

    // Asks the server through the start-up wrapper and past the manager, so the answer shows what
    // the cloud holds and not what the manager believes. The wrapper needs an open session.
    std::vector<SaveDataDescription> CloudSaves() {
        return Await(Entities::SaveDataSearchPromise(*BrainCloudInitializer::Wrapper));
    }

    // A member of the fixture, so that the listener registered under its address lives as long as
    // the test steps frames.
    ServerCutter Cutter;
};

TEST_F(BackendManagerTest, TakesOverTheStartUpSessionAndMergesTheSavedLocation) {
    const Engine::Json location = Engine::Json::Object({{"country", "DE"}, {"region", "Bavaria"}, {"city", ""}});
    // The profile keeps its location as a JSON text inside JSON, hence the two ToString calls. It
    // has to be stored before Load brings up the project that reads it.
    Engine::Preferences::SetString("Profile",
                                   Engine::Json::Object({{"location_info", location.ToString()}}).ToString());
    BackendManager& manager = Load();

    EXPECT_TRUE(manager.IsAuthenticated());
    EXPECT_EQ(manager.AuthDescription().userDescription.id, Engine::Credentials::Get("backend_profile_id"));
    // The promise carries the server's whole reply as text, with the time as a string at
    // data.response.data. That is why other tests look for the number with HasSubstr.
    EXPECT_EQ(Await(manager.GetNtpTime()),
              R"({"data":{"response":{"data":"1800000000000"},"success":true},"status":200})");
    // The server knows no country, so the saved location, which has a region, stands in whole.
    EXPECT_EQ(manager.AuthDescription().locationInfo.region, "Bavaria");
    EXPECT_EQ(Save().GetLocationInfo().country, "DE");
    EXPECT_TRUE(HasLogged("SDK availabilities updated: "));
}

TEST_F(BackendManagerTest, WithoutAStartUpSessionOrNetworkCallsWaitAndAStateChangeRejectsThem) {
    Engine::Preferences::SetString("Profile", R"({"current_lvl": "6", "my_team_id": "t-1"})");
    BackendManager& manager = Load(false);
    // The first frame tries while the probe runs; once the probe has failed, the retry waits for the network.
    EXPECT_EQ(NetworkState(), NetworkManager::ENetworkState::Error);
    // Taking the errors also empties the record. The empty list after the next fifteen seconds,
    // longer than the ten-second retry delay, therefore shows that no second log-in has failed
    // meanwhile.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Authentication error Code: 90001")));
    const Promise<std::string> early = manager.GetNtpTime();
    StepSeconds(15);
    EXPECT_THAT(TakeErrors(), IsEmpty());
    EXPECT_FALSE(manager.IsAuthenticated());
    // With no session, the description is filled from the saved profile, where the level is a
    // text: "6" is read as the number 6.
    EXPECT_EQ(manager.AuthDescription().userDescription.last_level, 6);
    EXPECT_EQ(manager.AuthDescription().userDescription.team_id, "t-1");
    EXPECT_TRUE(early.IsPending());
    // A caller that asks again as soon as it hears of the rejection waits on the new gate.
    std::optional<Promise<std::string>> again;
    // This handler runs within the rejection. Were the old gate still in place at that moment, the
    // new call would join it and be rejected too, and the last check would find it settled.
    early.Catch(this, [&] { again = manager.GetNtpTime(); });
    // The signal is fired by hand, and no frame is stepped before the checks, so both the
    // rejection and the handler above have run by the time Fire returns.
    Bus().Fire(GameStateChangedSignal{GameState::Menu, GameState::Empty});
    EXPECT_EQ(MessageOf(early.GetError()), "Auto reject: Game state changed");
    EXPECT_TRUE(HasLogged("State changed reject Pending"));
    ASSERT_TRUE(again);
    EXPECT_TRUE(again->IsPending());
}

TEST_F(BackendManagerTest, APauseGivesUpTheSessionAndTheResumeReconnectsIt) {
    BackendManager& manager = Load();
    const auto& loaded = Record<ServerApiLoadedSignal>();

    Bus().Fire(ApplicationPauseSignal{true});
    // A call made during the pause is held back, not refused: this same promise gets its answer
    // after the resume.
    const Promise<std::string> time = manager.GetNtpTime();
    Step();
    EXPECT_FALSE(manager.IsAuthenticated());
    EXPECT_TRUE(time.IsPending());

    Bus().Fire(ApplicationPauseSignal{false});
    EXPECT_THAT(Await(time), HasSubstr("1800000000000"));
    EXPECT_TRUE(manager.IsAuthenticated());
    // A new log-in fires this signal once, as the retry check counts. Its absence shows that the
    // resume took up the old session again.
    EXPECT_THAT(loaded, IsEmpty());
    EXPECT_TRUE(HasLogged("RTT reconnect."));
}

TEST_F(BackendManagerTest, ALogInWhoseSaveSearchFailsIsRetriedTenSecondsLater) {
    BackendManager& manager = Load();
    Await(manager.PushSaveData(Save()));
    // Two days in milliseconds carry the server's clock past the life of the session, so the next
    // request is refused with 40303. No time passes for the device.
    Backend.Now += 2 * 86'400'000;
    // Set before the push, because the push is what sets off the log-in that writes this line.
    Cutter.CutOnce("Authenticated, start search save_data");

    // The expired session starts a log-in, which succeeds, but the server is gone when the save search follows.
    const Promise<> expired = manager.PushSaveData(Save());
    // Stepping ends as soon as the failure is logged, so the ten seconds measured by the retry
    // check start here. Any further stepping before that check would shift its window.
    ASSERT_TRUE(StepUntil([&] { return HasLogged("Authentication error"); }, 5));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Authentication error Code: 90001")));
    EXPECT_THAT(MessageOf(expired.GetError()), HasSubstr("Code: 40303"));
    // The log-in itself went through, yet the manager does not count as authenticated until the
    // save search has succeeded too; the retry check relies on that difference.
    EXPECT_TRUE(BrainCloudInitializer::Wrapper->IsAuthenticated());
    // The server has to be back before the retry is due, or the second log-in fails like the
    // first.
    Backend.Connect();
    ExpectLogInRetriedTenSecondsLater(manager);
}

TEST_F(BackendManagerTest, ASessionLostWhileTheNetworkIsDownComesBackWhenItReturns) {
    BackendManager& manager = Load();
    const auto& loaded = Record<ServerApiLoadedSignal>();
    SetNetwork(false);
    EXPECT_FALSE(manager.IsAuthenticated());
    const Promise<std::string> time = manager.GetNtpTime();
    // Forty seconds are four times the retry delay, so the missing log line shows that the retry
    // is held back while the network is down.
    StepSeconds(40);
    EXPECT_TRUE(time.IsPending());
    EXPECT_FALSE(HasLogged("Start authentication"));

    SetNetwork(true);
    EXPECT_THAT(Await(time), HasSubstr("1800000000000"));
    EXPECT_TRUE(manager.IsAuthenticated());
    // The session is restored, not logged in anew.
    EXPECT_THAT(loaded, IsEmpty());
    EXPECT_TRUE(HasLogged("RTT reconnect."));
}

TEST_F(BackendManagerTest, AReconnectThatFailsAsTheNetworkReturnsLogsInAnewTenSecondsLater) {
    BackendManager& manager = Load();
    SetNetwork(false);
    // The probe finds the server, which is gone again when the reconnect follows.
    Cutter.CutOnce("NetworkManager: Current network availability status: True");
    // The probe itself succeeds, so the state still reaches Availability as SetNetwork expects;
    // the server goes away as that result is being logged.
    SetNetwork(true);
    ASSERT_TRUE(StepUntil([&] { return HasLogged("Reconnect error"); }, 5));
    EXPECT_FALSE(manager.IsAuthenticated());
    Backend.Connect();
    // After a failed reconnect the manager does not try to reconnect again but logs in, so here
    // one loaded signal is expected where a restored session gives none.
    ExpectLogInRetriedTenSecondsLater(manager);
}

TEST_F(BackendManagerTest, TheFirstPushMakesTheCloudSaveAndLaterOnesReplaceIt) {
    BackendManager& manager = Load();
    const auto& registered = Record<UserRegisteredOnBackendSignal>();
    // This id is gone after the first push, the one that registers the player, while the id set
    // after it outlasts the second push.
    Save().SetMyTeamServerId("1234");
    Save().SetCoinCount(5);

    Await(manager.PushSaveData(Save()));
    EXPECT_EQ(registered.size(), 1);
    EXPECT_EQ(Save().GetMyTeamServerId(), "");
    Save().SetMyTeamServerId("a-b");
    Save().SetCoinCount(9);
    Await(manager.PushSaveData(Save()));

    const std::vector<SaveDataDescription> saves = CloudSaves();
    // One entity after two pushes: the second wrote over the save whose id the manager kept from
    // the first.
    ASSERT_EQ(saves.size(), 1);
    EXPECT_EQ(saves[0].id, manager.AuthDescription().saveEntityId);
    // Both sides are parsed first, so that differences in spacing do not count.
    EXPECT_EQ(Engine::Json::Parse(saves[0].save_data), Engine::Json::Parse(Save().GetJson()));
    EXPECT_EQ(Save().GetMyTeamServerId(), "a-b");
    EXPECT_EQ(registered.size(), 1);
}

TEST_F(BackendManagerTest, AfterAnOfflineStartNoSaveBehindTheCloudSaveReplacesIt) {
    // The player's progress went up to the cloud at level 7; the device's own save has lost it since.
    const RoutineHandle earlier = StartUp->StartRoutine(StartUp->Authenticate());
    ASSERT_TRUE(StepUntil([&] { return earlier.IsDone(); }, 10));
    // Made through the wrapper, so the manager loaded later has not seen it. The stored number is
    // one below the level that messages name: "6" here is the level 7 of the error text further
    // down.
    Await(Entities::SaveDataCreatePromise(*BrainCloudInitializer::Wrapper, R"({"current_lvl": "6"})"));
    Engine::Preferences::SetString("Profile", R"({"current_lvl": "1"})");
    // The game starts again offline, and finds the network later.
    StartUp = &SceneObject::Create("BrainCloud").AddComponent<BrainCloudInitializer>();
    // Load logs in through StartUp and reads the stored profile, so the new component and the
    // level 1 save both have to be in place by now.
    BackendManager& manager = Load(false);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Authentication error Code: 90001")));
    // The device finds its network again.
    Device::OverrideReachability(Reachability::NotReachable);
    // Load(false) took away the server but left the reachability alone. One frame with
    // NotReachable lets the game see that value, so that SetNetwork then makes a real change for
    // the probe to follow.
    Step();
    SetNetwork(true);
    ASSERT_TRUE(StepUntil([&] { return manager.IsAuthenticated(); }, 15));

    const Promise<> behind = manager.PushSaveData(Save());
    EXPECT_TRUE(StepUntil([&] { return behind.IsDone(); }));
    EXPECT_THAT(MessageOf(behind.GetError()), HasSubstr("The cloud save has gone further, to level 7"));
    EXPECT_EQ(Engine::Json::Parse(CloudSaves().at(0).save_data)["current_lvl"], Engine::Json("6"));
    // Played past it, the device's save goes up again.
    Save().SetCurrentLevel(7);
    // 7 is past the cloud's 6, so this push goes through. The earlier rejection does not last:
    // each of the two pushes is judged by the save it carries.
    Await(manager.PushSaveData(Save()));
    EXPECT_EQ(Engine::Json::Parse(CloudSaves().at(0).save_data)["current_lvl"], Engine::Json("7"));
}

TEST_F(BackendManagerTest, AFailedPushIsRejectedAndAnExpiredSessionLogsInAgainToTheFirstSave) {
    BackendManager& manager = Load();
    Testing::LocalBackend::Disconnect();
    // The reachability is unchanged, so the push goes out and fails with 90001 instead of waiting
    // for the network.
    const Promise<> lost = manager.PushSaveData(Save());
    EXPECT_TRUE(StepUntil([&] { return lost.IsDone(); }));
    EXPECT_THAT(MessageOf(lost.GetError()), HasSubstr("Code: 90001"));
    EXPECT_TRUE(HasLogged("Fail to create user entity (save_data) on BrainCloud. Code: 90001"));
    // A failed creation leaves no id behind, so the push after the server's return makes the save
    // from the start.
    EXPECT_TRUE(manager.AuthDescription().saveEntityId.empty());

    Backend.Connect();
    Step();
    Await(manager.PushSaveData(Save()));
    const std::string saveId = manager.AuthDescription().saveEntityId;
    // Adds a second save without the manager's knowledge. The search after the next log-in finds
    // two and has to settle on the earlier one, whose id is kept in saveId.
    Await(Entities::SaveDataCreatePromise(*BrainCloudInitializer::Wrapper, "{}"));
    Backend.Now += 2 * 86'400'000;
    const Promise<> expired = manager.PushSaveData(Save());
    EXPECT_TRUE(StepUntil([&] { return expired.IsDone(); }));
    // The push that meets the expired session is given up and not sent again after the new log-in,
    // so its caller has to push once more.
    EXPECT_THAT(MessageOf(expired.GetError()), HasSubstr("Code: 40303"));

    // The new log-in finds the save again, and the next push waits for it.
    Await(manager.PushSaveData(Save()));
    EXPECT_TRUE(manager.IsAuthenticated());
    EXPECT_EQ(manager.AuthDescription().saveEntityId, saveId);
    EXPECT_TRUE(HasLogged("Save data found, accept: " + saveId));
    EXPECT_TRUE(HasLogged("Multiple save_data detected [2]. User: " + manager.AuthDescription().userDescription.id));
}

TEST_F(BackendManagerTest, AStoredIdentityThatTheBackendRefusesIsForgotten) {
    BackendManager& manager = Load();
    Await(manager.PushSaveData(Save()));
    // The server knows fb-1 with the token "right" while the device holds "stale", so a log-in
    // with the stored pair is refused.
    Backend.MakeProfileWithIdentity("Facebook", "fb-1", "right");
    Engine::Preferences::SetString("fb_user_id", "fb-1");
    Engine::Credentials::Set("fb_access_token", "stale");
    // An identity beside the refused one, to show that the refusal clears the Facebook entries and
    // leaves the others.
    Engine::Preferences::SetString("gp_user_id", "gp-1");
    Backend.Now += 2 * 86'400'000;

    const Promise<> push = manager.PushSaveData(Save());
    // Waits for the key and not for the push. The push is rejected by the expired session whatever
    // becomes of the log-in, while the key vanishes with the refusal, from which the retry's ten
    // seconds count.
    EXPECT_TRUE(StepUntil([&] { return !Engine::Preferences::HasKey("fb_user_id"); }));
    EXPECT_FALSE(Engine::Credentials::Has("fb_access_token"));
    EXPECT_TRUE(Engine::Preferences::HasKey("gp_user_id"));
    EXPECT_TRUE(push.IsRejected());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Authentication error Code: 40307")));
    EXPECT_FALSE(manager.IsAuthenticated());
    // Without the identity, the retry goes anonymously.
    ExpectLogInRetriedTenSecondsLater(manager);
    EXPECT_EQ(manager.AuthDescription().currentAuthType, AuthenticationType::Anonymous);
}

TEST_F(BackendManagerTest, AFacebookIdentityWithoutATokenLogsInAnonymouslyAlsoBesideACompleteGoogleOne) {
    BackendManager& manager = Load();
    const std::string own = manager.AuthDescription().userDescription.id;
    Await(manager.PushSaveData(Save()));
    // The Google pair is complete and matches the server, so a log-in with it would succeed and
    // lead to another profile. The comparison with the player's own id would then fail.
    Backend.MakeProfileWithIdentity("Google", "gp-1", "right");
    Engine::Preferences::SetString("fb_user_id", "fb-1");
    Engine::Preferences::SetString("gp_user_id", "gp-1");
    Engine::Credentials::Set("gp_access_token", "right");
    Backend.Now += 2 * 86'400'000;

    const Promise<> expired = manager.PushSaveData(Save());
    EXPECT_TRUE(StepUntil([&] { return expired.IsDone(); }));
    EXPECT_THAT(MessageOf(expired.GetError()), HasSubstr("Code: 40303"));
    // This push waits for the new log-in, so the type and id read after it belong to the new
    // session.
    Await(manager.PushSaveData(Save()));
    EXPECT_EQ(manager.AuthDescription().currentAuthType, AuthenticationType::Anonymous);
    EXPECT_EQ(manager.AuthDescription().userDescription.id, own);
}

TEST_F(BackendManagerTest, AnAnswerThatArrivesInPlayFailsItsMenuCheck) {
    BackendManager& manager = LoadInProject();
    ASSERT_EQ(Get<GameManager>().GetCurrentState(), GameState::Menu);
    EXPECT_TRUE(manager.IsAuthenticated());
    EXPECT_NO_THROW(manager.CheckContext());

    const auto checked =
        manager.GetNtpTime().Then(this, [&](const std::string& time) { return manager.CheckContext(time); });
    // The state changes before any frame is stepped, so the answer arrives in Gameplay. The
    // request is already on its way and is not given up like a call that waits for a log-in; it is
    // CheckContext that throws, and a throw inside Then becomes the error of the new promise.
    Get<GameManager>().ChangeState(GameState::Gameplay);
    EXPECT_THROW(manager.CheckGlobalContext(), ServerApiContextException);
    EXPECT_TRUE(StepUntil([&] { return checked.IsDone(); }));
    EXPECT_EQ(MessageOf(checked.GetError()), "ServerApi context exception, expecting Menu state, not Gameplay");
}

}  // namespace
}  // namespace Game
