/*
 * Checks the adapter between the game's ad interface and a mediation service that reports its
 * results through events. A fake service records the requests it gets, and the tests fire its
 * events by hand, so a show stays pending until an event, a network change or another show settles
 * it. Load stores the backend's switch, builds the scene and initialises the adapter, in that
 * order. The tests then follow one show at a time from request to result, including events that
 * come late or belong to the other kind of ad.
 */
#include "ads/mediation/iron_source_mediation.h"

#include "ads/mediation/mediation_settings.h"
#include "config/sdk/sdk_availability_description.h"
#include "content/network/network_signals.h"
#include "core/context/configs.h"
#include "devtools/mode/dev_mode_signals.h"
#include "engine/container/installer.h"
#include "level/states/game_state_signals.h"
#include "save/save_manager.h"
#include "save/storage/save_storage.h"
#include "services/ads/mediation/mediation_sdk.h"
#include "tests/app/game_test.h"
#include "tests/map/level_scene.h"

namespace Game {

/// The mediation service as the test plays it: it says what is loaded, records what it is asked, and fires the events
/// that the test names.
class FakeMediationSdk final : public Services::IMediationSdk {
public:
    bool RewardedAvailable = true;
    bool InterstitialReady = false;
    std::vector<std::string> Calls;
    std::optional<Services::MediationSegment> Segment;
    std::string AppKey;
    std::string UserId;

    std::string GetPluginVersion() const override { return "9.9"; }
    // Segment, app key and user id go into fields and not into Calls, so the checks on Calls say
    // nothing about when these were set.
    void SetSegment(const Services::MediationSegment& segment) override { Segment = segment; }
    void ValidateIntegration() override { Calls.push_back("validate"); }
    void Init(const std::string& appKey) override { AppKey = appKey; }
    // Records the value without its key, so an expected call reads "meta false".
    void SetMetaData(const std::string& /*key*/, const std::string& value) override {
        Calls.push_back("meta " + value);
    }
    void InitAdQuality(const std::string& /*appKey*/, Services::AdQualityConfig config) override {
        UserId = config.UserId;
    }
    bool IsRewardedVideoAvailable() const override { return RewardedAvailable; }
    bool IsInterstitialReady() const override { return InterstitialReady; }
    void LoadRewardedVideo() override { Calls.push_back("load rewarded"); }
    void LoadInterstitial() override { Calls.push_back("load interstitial"); }
    void LoadDemandOnlyRewardedVideo(const std::string& /*instanceId*/) override { Calls.push_back("load demand"); }
    void ShowRewardedVideo() override { Calls.push_back("show rewarded"); }
    void ShowInterstitial() override { Calls.push_back("show interstitial"); }
    void OnApplicationPause(bool isPaused) override { Calls.push_back(isPaused ? "pause" : "resume"); }
    // Gives out the same event object that tests reach through the public field, so invoking an
    // event there arrives at the adapter's handlers.
    Services::MediationEvents& GetEvents() override { return Events; }

    Services::MediationEvents Events;
};

class TestIronSourceInstaller final : public Installer {
public:
    // The fake is bound both as the service interface for the adapter and under its own type for
    // the tests. The game id set here is the app key that the service should later be started
    // with.
    void InstallBindings(DiContainer& container) override {
        MediationPlatformSettings settings;
        settings.GameId("key-1");
        container.BindValue(settings).OnlyAs<IMediationSettings>();
        container.Bind<FakeMediationSdk>().As<Services::IMediationSdk>();
        container.Bind<IronSourceMediation>();
    }
};

// Load names the installer by the string "TestIronSourceInstaller", which must match the class
// name.
const ComponentType<TestIronSourceInstaller> testIronSourceInstallerType;

namespace {

using namespace testing;
using Services::MediationError;
using Services::MediationImpression;
using Services::MediationPlacement;
using State = AdShowResult::ResultState;

class IronSourceMediationTest : public Testing::GameTest {
protected:
    IronSourceMediationTest() { LoadProject(); }

    /// The adapter in a scene of its own, initialised with the backend's switch for the service as given.
    IronSourceMediation& Load(bool isSwitchOn = true) {
        // The switch is saved before the adapter exists, because initialisation decides from it
        // whether the service is started.
        Save().SetSdkAvailabilityDescription(
            {.SdkAvailabilities = {{SDKAvailabilityManager::SDKName::IronSource, isSwitchOn}}});
        Testing::LoadLevelScene({"TestIronSourceInstaller"});
        IronSourceMediation& adapter = Get<IronSourceMediation>();
        adapter.Initialize(false);
        return adapter;
    }

    static ISaveStorage& Save() { return Get<ISaveManager>().GetActiveStorage(); }
    static FakeMediationSdk& Sdk() { return Get<FakeMediationSdk>(); }

    /// What a promise holds, or nothing while it is pending.
    static std::optional<State> StateOf(const Promise<AdShowResult>& promise) {
        // The result is read only once the promise has settled; a pending one has none to give.
        if (promise.IsPending()) {
            return std::nullopt;
        }
        return promise.GetResult().State;
    }
};

TEST_F(IronSourceMediationTest, WithTheBackendsSwitchOffTheServiceIsNeverStartedAndNoAdIsReady) {
    IronSourceMediation& adapter = Load(false);

    EXPECT_FALSE(adapter.IsInitialized());
    EXPECT_FALSE(adapter.IsReady(AdTypes::Rewarded, "rewardedVideo"));
    // With the service off, a show fails at once and is not left pending, since no event would
    // ever come to settle it.
    EXPECT_EQ(StateOf(adapter.ShowRewarded(AdTypes::Rewarded, "rewardedVideo", {})), State::Failed);
    EXPECT_THAT(Sdk().Calls, IsEmpty());
    // Init leaves its mark in AppKey and not in Calls, so an empty call list alone would not prove
    // that the service was left unstarted.
    EXPECT_TRUE(Sdk().AppKey.empty());
}

TEST_F(IronSourceMediationTest, StartsTheServiceForThePlayersSegmentAndLoadsAtOnce) {
    Save().SetIsPayUser();
    IronSourceMediation& adapter = Load();

    EXPECT_TRUE(adapter.IsInitialized());
    EXPECT_EQ(Sdk().AppKey, "key-1");
    ASSERT_TRUE(Sdk().Segment);
    EXPECT_EQ(Sdk().Segment->Name, "MORE_ADS_V1");
    EXPECT_EQ(Sdk().Segment->IsPaying, 1);
    // The exact order is checked. The load comes last and without a request from the game, so that
    // an ad can be ready before one is first wanted.
    EXPECT_THAT(Sdk().Calls, ElementsAre("validate", "meta false", "load demand"));
    EXPECT_TRUE(adapter.IsReady(AdTypes::Rewarded, ""));
    // The fake starts with a rewarded ad available and no interstitial, and readiness is answered
    // for each kind separately.
    EXPECT_FALSE(adapter.IsReady(AdTypes::Interstitial, ""));
}

TEST_F(IronSourceMediationTest, TheFirstDecidingEventOfAShowSettlesIt) {
    struct Case {
        AdTypes Type;
        std::function<void(Services::MediationEvents&)> Events;
        State Expected;
    };
    // Closing before the reward counts as skipped, and a reward arriving afterwards does not
    // change that. An interstitial's successful opening decides nothing by itself; its closing
    // does, and gives Skipped.
    const std::vector<Case> cases{
        {AdTypes::Rewarded,
         [](auto& events) {
             events.RewardedVideoRewarded.Invoke(MediationPlacement{});
             events.RewardedVideoClosed.Invoke();
         },
         State::Success},
        {AdTypes::Rewarded,
         [](auto& events) {
             events.RewardedVideoClosed.Invoke();
             events.RewardedVideoRewarded.Invoke(MediationPlacement{});
         },
         State::Skipped},
        {AdTypes::Interstitial,
         [](auto& events) {
             events.InterstitialShowSucceeded.Invoke();
             events.InterstitialClosed.Invoke();
         },
         State::Skipped},
        {AdTypes::Rewarded,
         [](auto& events) {
             events.RewardedVideoShowFailed.Invoke(MediationError{509, "none"});
             events.RewardedVideoRewarded.Invoke(MediationPlacement{});
         },
         State::Failed},
    };
    // One adapter serves all the cases in turn, so a listener left over from an earlier show would
    // disturb the next one.
    IronSourceMediation& adapter = Load();
    Sdk().InterstitialReady = true;
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& item = cases[i];
        const auto show = item.Type == AdTypes::Rewarded ? adapter.ShowRewarded(item.Type, "p", {})
                                                         : adapter.ShowInterstitial(item.Type, "p");
        // Asking for the show must not settle it: the result has to come from the events fired on
        // the next line.
        EXPECT_EQ(StateOf(show), std::nullopt) << i;
        item.Events(Sdk().Events);
        EXPECT_EQ(StateOf(show), item.Expected) << i;
    }
    // The other kind's events belong to no show of this one.
    const auto interstitial = adapter.ShowInterstitial(AdTypes::Interstitial, "p");
    Sdk().Events.RewardedVideoRewarded.Invoke(MediationPlacement{});
    EXPECT_EQ(StateOf(interstitial), std::nullopt);
}

TEST_F(IronSourceMediationTest, AFailedShowKeepsTheServicesErrorAndAShownOneItsImpression) {
    IronSourceMediation& adapter = Load();
    const auto failed = adapter.ShowRewarded(AdTypes::Rewarded, "p", {});
    Sdk().Events.RewardedVideoShowFailed.Invoke(MediationError{520, "Show Fail"});
    ASSERT_TRUE(adapter.RewardedVideoLoadError());
    // The service's numeric code 520 is kept as text.
    EXPECT_EQ(adapter.RewardedVideoLoadError()->Code, "520");
    EXPECT_EQ(adapter.RewardedVideoLoadError()->Description, "Show Fail");
    // Errors are kept apart by kind, so a failed rewarded ad leaves the interstitial's error
    // empty.
    EXPECT_FALSE(adapter.InterstitialLoadError());

    const auto shown = adapter.ShowRewarded(AdTypes::Rewarded, "p", {});
    // The impression has to come while the show is pending; the reward on the next line settles
    // the show and ends the time in which a record is kept.
    Sdk().Events.ImpressionSucceeded.Invoke(MediationImpression{.AdNetwork = "house", .LifetimeRevenue = 0.5});
    Sdk().Events.RewardedVideoRewarded.Invoke(MediationPlacement{});
    ASSERT_TRUE(adapter.GetImpressionData(EAdType::RewardedVideo));
    EXPECT_EQ(adapter.GetImpressionData(EAdType::RewardedVideo)->adNetwork, "house");
    EXPECT_EQ(adapter.GetImpressionData(EAdType::RewardedVideo)->lifetimeRevenue, 0.5);
    EXPECT_FALSE(adapter.GetImpressionData(EAdType::Interstitial));
    EXPECT_EQ(StateOf(shown), State::Success);

    // A record that comes once the show has settled is only traced.
    Sdk().Events.ImpressionSucceeded.Invoke(MediationImpression{.AdNetwork = "late"});
    EXPECT_EQ(adapter.GetImpressionData(EAdType::RewardedVideo)->adNetwork, "house");
}

TEST_F(IronSourceMediationTest, AnAdThatIsNotLoadedFailsAtOnceAndShowsNothing) {
    IronSourceMediation& adapter = Load();

    EXPECT_EQ(StateOf(adapter.ShowInterstitial(AdTypes::Interstitial, "video")), State::Failed);
    EXPECT_THAT(Sdk().Calls, Not(Contains("show interstitial")));
    // The message speaks of rewarded ads although an interstitial was asked for, so the log line
    // alone does not tell the two kinds apart.
    EXPECT_TRUE(HasLogged("IronSource: Rewarded ads isn't ready, return Failed result"));

    // Inside the editor not even a loaded ad is ready.
    Configs::Edit().IsEditor = true;
    EXPECT_FALSE(adapter.IsReady(AdTypes::Rewarded, "p"));
    // The fake still reports a rewarded ad as available, so the refusal comes from the editor
    // flag.
    EXPECT_EQ(StateOf(adapter.ShowRewarded(AdTypes::Rewarded, "p", {})), State::Failed);
    EXPECT_THAT(Sdk().Calls, Not(Contains("show rewarded")));
}

TEST_F(IronSourceMediationTest, ANetworkChangeOrTheNextShowFailsThePendingShowAndItsLaterEventsCountForNothing) {
    IronSourceMediation& adapter = Load();
    const auto first = adapter.ShowRewarded(AdTypes::Rewarded, "p", {});
    Bus().Fire(NetworkStatusChangedSignal{});
    EXPECT_EQ(StateOf(first), State::Failed);

    const auto second = adapter.ShowRewarded(AdTypes::Rewarded, "p", {});
    const auto third = adapter.ShowRewarded(AdTypes::Rewarded, "p", {});
    // Starting the third show fails the second, so a caller still waiting gets an answer and the
    // reward below settles just the newest show.
    EXPECT_EQ(StateOf(second), State::Failed);
    Sdk().Events.RewardedVideoRewarded.Invoke(MediationPlacement{});
    EXPECT_EQ(StateOf(third), State::Success);
    // Initialisation accounts for one of these loads, so the network change and the three shows
    // together add only one more.
    EXPECT_EQ(std::ranges::count(Sdk().Calls, "load demand"), 2);
}

TEST_F(IronSourceMediationTest, AShowStartedWhileThePreviousOneSettlesRunsOnItsOwnListener) {
    IronSourceMediation& adapter = Load();
    Sdk().InterstitialReady = true;
    Promise<AdShowResult> next;
    // The callback runs while the reward event is still being delivered, so the new show begins
    // before the old one's handling has finished.
    adapter.ShowRewarded(AdTypes::Rewarded, "p", {}).Then(this, [&] {
        next = adapter.ShowInterstitial(AdTypes::Interstitial, "video");
    });

    Sdk().Events.RewardedVideoRewarded.Invoke(MediationPlacement{});
    // This closing belongs to the rewarded ad that has already settled. If it reached the new
    // listener, the interstitial would end before the player had closed it.
    Sdk().Events.RewardedVideoClosed.Invoke();
    EXPECT_EQ(StateOf(next), std::nullopt);
    Sdk().Events.InterstitialClosed.Invoke();
    EXPECT_EQ(StateOf(next), State::Skipped);
}

TEST_F(IronSourceMediationTest, LoadsFollowTheGameStatesAndPausesReachTheService) {
    Load();
    Sdk().RewardedAvailable = false;
    // Removes the calls made during initialisation, so the list holds what the signals below
    // cause.
    Sdk().Calls.clear();
    Bus().Fire(GameStateChangedSignal{.NewGameState = GameState::Menu});
    Bus().Fire(GameStateChangedSignal{.NewGameState = GameState::BoosterApplying});
    Bus().Fire(GameStateChangedSignal{.NewGameState = GameState::Gameplay});
    Bus().Fire(ApplicationPauseSignal{.Flag = true});
    // Three changes of state lead to two loads, one of each kind, so not every state asks for one.
    EXPECT_THAT(Sdk().Calls, ElementsAre("load rewarded", "load interstitial", "pause"));
}

TEST_F(IronSourceMediationTest, WhileTheBotPlaysAReadyAdSucceedsAtOnceAndNothingShows) {
    IronSourceMediation& adapter = Load();
    Bus().Fire(DevModeCommandSignal{.Command = ECommand::Autoplay});

    // No event is fired, yet the show is already a success: bot play does not have to wait for an
    // ad to be watched.
    EXPECT_EQ(StateOf(adapter.ShowRewarded(AdTypes::Rewarded, "p", {})), State::Success);
    EXPECT_THAT(Sdk().Calls, Not(Contains("show rewarded")));
    // The service showed nothing, so there is no impression to report for this success.
    EXPECT_FALSE(adapter.GetImpressionData(EAdType::RewardedVideo));
}

}  // namespace
}  // namespace Game
