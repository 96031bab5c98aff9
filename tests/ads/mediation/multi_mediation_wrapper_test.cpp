/*
 * Runs the wrapper that picks between the ad module and an outside back end, with a fake at each
 * end. The fixture loads a scene whose installer binds the outside fake, the adapter and the
 * wrapper, then starts the adapter with a fake module. A show asked of the wrapper comes back as a
 * promise: the outside fake settles it before returning, while a show that the module has started
 * stays open until the test fires the matching closed event. The tests set readiness and turn
 * first, ask for a show, and then read what each fake recorded.
 */
#include "ads/mediation/multi_mediation_wrapper.h"

#include "ads/mediation/torvane_ad_system_mediation.h"
#include "ads/module/i_ad_system.h"
#include "engine/container/installer.h"
#include "tests/app/game_test.h"
#include "tests/map/level_scene.h"

namespace Game {

/// The maker's module as the test plays it: ready, its turn and its answers are set; what it is told is recorded.
class FakeAdModule final : public Torvane::IAdSystem {
public:
    bool RewardedReady = true;
    bool InterstitialReady = true;
    bool IsTurn = true;
    // The answer of both TryShow calls. False plays a module that is ready but starts nothing, in
    // which case no closed event will follow and the adapter has to end the show itself.
    bool StartsShows = true;
    std::vector<std::string> Tracked;
    // Empty until a TryShow call arrives, so has_value() tells whether the module was asked to
    // serve. Rewarded and interstitial shows both write here.
    std::optional<bool> LastThirdPartyAvailable;
    // Each TryShow call overwrites this, also with an empty value, so it describes the latest show
    // and not the last one that had an error.
    std::optional<Torvane::AdError> LastError;
    // The accessors return these events by reference, so firing the field reaches the listeners
    // that the adapter added through the interface.
    Torvane::RewardedVideoClosedEvent RewardedClosed;
    Torvane::InterstitialAdClosedEvent InterstitialClosed;

    int TotalAdWatchedCount() const override { return 0; }
    int TotalAdInterstitialWatchedCount() const override { return 0; }
    int TotalAdRewardedWatchedCount() const override { return 0; }
    bool IsAdNetworkReadyToUse() override { return false; }
    bool IsAdNetworkServiceAvailable() override { return false; }
    Torvane::InterstitialAdClosedEvent& OnInterstitialAdClosedEvent() override { return InterstitialClosed; }
    Torvane::RewardedVideoClosedEvent& OnRewardedVideoClosedEvent() override { return RewardedClosed; }
    void LoadGlobalState(const std::string& /*json*/) override {}
    void Init() override {}
    void Destroy() override {}
    void LoadInterstitial() override {}
    bool IsInterstitialReady() override { return InterstitialReady; }
    bool IsRewardedVideoReady() override { return RewardedReady; }
    bool ShouldShowNextInterstitial() override { return IsTurn; }
    bool ShouldShowNextRewardedVideo() override { return IsTurn; }
    bool TryShowInterstitial(const std::string& /*placementName*/, bool /*trackInHistory*/,
                             bool isThirdPartyAdsAvailable, const std::optional<Torvane::AdError>& error) override {
        // The arguments are recorded before the answer is given, so they can be checked even when
        // StartsShows is false.
        LastThirdPartyAvailable = isThirdPartyAdsAvailable;
        LastError = error;
        return StartsShows;
    }
    void ForceShowInterstitial(const std::string& /*id*/) override {}
    void ForceShowAdNetworkInterstitialAd() override {}
    bool TryShowRewardedVideo(const std::string& /*placementName*/, bool /*trackInHistory*/,
                              bool isThirdPartyAdsAvailable, Torvane::EventPropertiesCallback /*eventProperties*/,
                              const std::optional<Torvane::AdError>& error) override {
        LastThirdPartyAvailable = isThirdPartyAdsAvailable;
        LastError = error;
        return StartsShows;
    }
    void ForceShowRewardedVideo(const std::string& /*id*/) override {}
    void ForceShowAdNetworkRewardedAd() override {}
    void TrackThirdPartyInterstitialWatched(const std::string& placementName) override {
        // The kind goes in front of the placement because both kinds share one list: "rewarded
        // chest" proves the right method was called as well as the right placement.
        Tracked.push_back("interstitial " + placementName);
    }
    void TrackThirdPartyRewardedWatched(const std::string& placementName) override {
        Tracked.push_back("rewarded " + placementName);
    }
    void MigrateUserProperties(int /*interstitial*/, int /*rewarded*/, int /*total*/) override {}
    void SendThirdPartyInterstitialWatchEvents(const std::string& /*placementName*/, const Engine::Json& /*data*/,
                                               const std::optional<Torvane::AdError>& /*error*/) override {}
    void SendThirdPartyRewardedWatchEvents(const std::string& /*placementName*/, const Engine::Json& /*data*/,
                                           const std::optional<Torvane::AdError>& /*error*/) override {}
    Torvane::DebugContainer CollectDebugInfo() override { return {}; }
    void RegisterIAP(double /*price*/) override {}
    void RegisterDLC(const std::string& /*id*/) override {}
    void OverrideLanguage(Engine::SystemLanguage /*language*/) override {}
};

/// An outside back end whose readiness and last load error the test sets; every show it serves succeeds.
class FakeOutsideBackEnd final : public Service, public IThirdPartyAdSystem, public ILoadErrorProvider {
public:
    bool Ready = true;
    std::optional<Torvane::AdError> RewardedError;
    // Counts requests, not successes: it goes up before Ready is looked at, so a show that fails
    // counts too.
    int Shows = 0;

    bool IsReady(AdTypes /*adTypes*/, const std::string& /*placement*/) override { return Ready; }
    Promise<AdShowResult> ShowRewarded(AdTypes adType, const std::string& placement,
                                       const Engine::Json& /*eventProperties*/) override {
        return ShowInterstitial(adType, placement);
    }
    Promise<AdShowResult> ShowInterstitial(AdTypes /*adType*/, const std::string& /*placement*/) override {
        ++Shows;
        // The promise is settled on return, from the value of Ready at that moment. Changing Ready
        // afterwards does not alter a show already asked for.
        return Promise<AdShowResult>::Resolved(Ready ? AdShowResult::Success() : AdShowResult::Failed());
    }
    std::optional<AdImpressionData> GetImpressionData(EAdType /*type*/) override { return std::nullopt; }
    bool IsInitialized() override { return true; }
    void Initialize(bool /*onlyRewarded*/) override {}
    void RegisterIAP(double /*price*/) override {}
    void RegisterDLC(const std::string& /*id*/) override {}
    // Interstitials report no reason here, which lets a test see what the module is told when the
    // back end has none to give.
    std::optional<Torvane::AdError> InterstitialLoadError() const override { return std::nullopt; }
    std::optional<Torvane::AdError> RewardedVideoLoadError() const override { return RewardedError; }
};

class TestMultiMediationInstaller final : public Installer {
public:
    void InstallBindings(DiContainer& container) override {
        // The wrapper is served through the interface while the tests fetch the fake by its own
        // type. Both must lead to one object, or the readiness set by a test would not reach the
        // wrapper.
        container.Bind<FakeOutsideBackEnd>().As<IThirdPartyAdSystem>();
        container.Bind<TorvaneAdSystemMediation>();
        container.Bind<MultiMediationWrapper>();
    }
};

const ComponentType<TestMultiMediationInstaller> testMultiMediationInstallerType;

namespace {

using namespace testing;
using State = AdShowResult::ResultState;

class MultiMediationWrapperTest : public Testing::GameTest {
protected:
    MultiMediationWrapperTest() {
        LoadProject();
        // The scene comes before the first Get, because its installer makes the bindings. The
        // installer is named as text, so renaming the class means changing this string too.
        Testing::LoadLevelScene({"TestMultiMediationInstaller"});
        auto module = std::make_unique<FakeAdModule>();
        // The plain pointer is taken before the move, which leaves the unique_ptr empty. The
        // adapter receives the ownership, so Module must not be deleted here.
        Module = module.get();
        Get<TorvaneAdSystemMediation>().Start(std::move(module));
    }

    static MultiMediationWrapper& Wrapper() { return Get<MultiMediationWrapper>(); }
    static FakeOutsideBackEnd& Outside() { return Get<FakeOutsideBackEnd>(); }
    static TorvaneAdSystemMediation& Adapter() { return Get<TorvaneAdSystemMediation>(); }

    // Does not wait: a show that is still open gives an empty optional. Tests that go straight to
    // the result therefore count on the show having ended.
    static std::optional<AdShowResult> ResultOf(const Promise<AdShowResult>& promise) {
        return promise.IsPending() ? std::nullopt : std::optional(promise.GetResult());
    }

    FakeAdModule* Module = nullptr;
};

// The rows follow one rule: the module serves when it is ready and either has the turn or the
// outside back end is not ready. In the second row both are ready but it is not the module's turn,
// so the outside shows once and the module is told "rewarded chest". In the third the turn is
// still not the module's, yet it serves because nothing else can.
TEST_F(MultiMediationWrapperTest, TheModuleServesWhenReadyAndEitherItsTurnOrTheOnlyOneReady) {
    struct Case {
        bool OutsideReady;
        bool ModuleReady;
        bool IsTurn;
        bool ModuleServes;
        std::vector<std::string> Tracked;
    };
    for (const Case& item : std::vector<Case>{
             {true, true, true, true, {}},
             {true, true, false, false, {"rewarded chest"}},
             {false, true, false, true, {}},
             {true, false, true, false, {"rewarded chest"}},
             // Neither can show: the outside back end fails it, and no watch is recorded.
             {false, false, true, false, {}},
         }) {
        Outside().Ready = item.OutsideReady;
        Outside().Shows = 0;
        Module->RewardedReady = item.ModuleReady;
        Module->IsTurn = item.IsTurn;
        Module->Tracked.clear();
        // All rows share one fixture. Without this reset the value from the first row would make
        // the second look as if the module had served it.
        Module->LastThirdPartyAvailable.reset();

        const auto show = Wrapper().ShowRewarded(AdTypes::Rewarded, "chest", {});
        const std::string name = Format("{0} {1} {2}", item.OutsideReady, item.ModuleReady, item.IsTurn);
        EXPECT_EQ(Module->LastThirdPartyAvailable.has_value(), item.ModuleServes) << name;
        EXPECT_EQ(Outside().Shows, item.ModuleServes ? 0 : 1) << name;
        EXPECT_EQ(Module->Tracked, item.Tracked) << name;
        if (item.ModuleServes) {
            EXPECT_EQ(*Module->LastThirdPartyAvailable, item.OutsideReady) << name;
            // Ends the module's show with the reward earned, which gives Success. In the other
            // rows the outside promise has already settled, so there is nothing to fire.
            Module->RewardedClosed.Fire(true);
        }
        ASSERT_TRUE(ResultOf(show)) << name;
        EXPECT_EQ(ResultOf(show)->IsInternalAd, item.ModuleServes) << name;
        EXPECT_EQ(ResultOf(show)->State, item.ModuleReady || item.OutsideReady ? State::Success : State::Failed)
            << name;
    }
}

TEST_F(MultiMediationWrapperTest, TheModuleServingAloneHearsWhyTheOutsideHadNoAd) {
    Outside().Ready = false;
    Outside().RewardedError = Torvane::AdError("509", "Show Fail - No ads to show");
    // The promise can be dropped, since the error is recorded during the call itself.
    Wrapper().ShowRewarded(AdTypes::Rewarded, "chest", {});
    ASSERT_TRUE(Module->LastError);
    EXPECT_EQ(Module->LastError->Code, "509");
    Module->RewardedClosed.Fire(false);

    Wrapper().ShowInterstitial(AdTypes::Interstitial, "video");
    ASSERT_TRUE(Module->LastError);
    // With no load error to pass on, the module gets a general one with an empty code. This also
    // shows that the "509" of the rewarded show is not carried over to the interstitial.
    EXPECT_EQ(Module->LastError->Code, "");
    EXPECT_EQ(Module->LastError->Description, "no ads available");
}

TEST_F(MultiMediationWrapperTest, TheModulesClosedEventsEndItsShowsAsInternalAds) {
    // Asks the adapter directly, so the wrapper's choice of server plays no part in these results.
    const auto rewarded = Adapter().ShowRewarded(AdTypes::Rewarded, "chest", {});
    Module->RewardedClosed.Fire(false);
    EXPECT_EQ(ResultOf(rewarded)->State, State::Skipped);
    EXPECT_TRUE(ResultOf(rewarded)->IsInternalAd);

    const auto interstitial = Adapter().ShowInterstitial(AdTypes::Interstitial, "video");
    // An interstitial has no reward to report, and closing it ends the show as Skipped. The
    // rewarded event fired next carries true but comes after the end, so it must not turn the
    // result into Success.
    Module->InterstitialClosed.Fire();
    Module->RewardedClosed.Fire(true);
    EXPECT_EQ(ResultOf(interstitial)->State, State::Skipped);

    // A show that does not start must settle as Failed during the call, because no closed event
    // will come to end it.
    Module->StartsShows = false;
    EXPECT_EQ(ResultOf(Adapter().ShowRewarded(AdTypes::Rewarded, "chest", {}))->State, State::Failed);
    Module->RewardedReady = false;
    EXPECT_EQ(ResultOf(Adapter().ShowRewarded(AdTypes::Rewarded, "chest", {}))->State, State::Failed);
}

TEST_F(MultiMediationWrapperTest, OnADesktopTheAdPackagesPlatformIsQa) {
    EXPECT_EQ(TorvaneAdSystemMediation::Platform(), "QA");
}

}  // namespace
}  // namespace Game
