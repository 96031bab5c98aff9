/*
 * Runs the ad module's downloads as real HTTP requests against a server in the same process. The
 * constructor draws the pictures and points the test address at the server, and Make then builds
 * the module. After that the tests step frames until the runtime state shows how a request ended,
 * and look at timers, per-file records, logs and the cache folder. Calling Make a second time
 * within a test plays the next start, with the files of the first still on disk.
 */
#include "ads/module/state/ad_unit_state.h"
#include "engine/data/encoding.h"
#include "engine/data/files.h"
#include "engine/device/device.h"
#include "engine/graphics/textures/bitmap.h"
#include "engine/net/http.h"
#include "server/local_server.h"
#include "tests/ads/module/ad_module_fixture.h"

namespace Torvane::Testing {
namespace {

constexpr const char* RemoteUrl = "http://adcontent.test/ads/module";

/// The module against the local server, which serves the house ads' configuration and those of their files that the
/// test drew: a good picture and icon for one game, a picture too narrow for another, nothing for the rest.
class AdSystemResourceManagerTest : public AdModuleTest {
protected:
    // The server member is already built when this body runs, so LinkServer can ask it for its
    // address.
    AdSystemResourceManagerTest() {
        Draw("lantern-fall/picture.png", 120, 100);
        Draw("lantern-fall/icon.png", 100, 100);
        // One pixel narrower than the icon that is accepted at 100, so this picture falls just
        // below the size check. Its height of 300 does not make up for the short side.
        Draw("gearbrook-mill/picture.png", 99, 300);
        LinkServer(true);
        Settings.IsRemoteAssetDownloadEnabled = true;
        Settings.RemoteUrl = RemoteUrl;
    }

    void LinkServer(bool isUp) {
        // An empty target leaves the address without a server, so a request to it fails instead of
        // being answered.
        Engine::Http::SetAlias("http://adcontent.test", {.Target = isUp ? _server.GetUrl() : "", .IsEmbedded = true});
    }

    // Looked up through Module on each call, so after another Make the tests read the state of the
    // new module.
    AdSystemRuntimeState& State() { return *Module->RuntimeStateHolder().State; }
    // A name without a record makes at() throw, so the tests wait until the configuration is
    // loaded before they ask for one.
    const RemoteResourceState& Record(const std::string& name) {
        return *Module->RuntimeStateHolder().State->RemoteResourceState.at(name);
    }

    /// Makes the configuration due now and waits for the request to end.
    void RequestConfigAgain() {
        State().DownloadRemoteConfigTimer = 0;
        Step();
        ASSERT_TRUE(StepUntil([this] { return !State().RemoteConfigRequest; }, 10));
    }

    float ConfigTimer() { return State().DownloadRemoteConfigTimer; }

private:
    void Draw(const std::string& path, int width, int height) {
        const std::filesystem::path file = DataFolder.Path() / "content/ads/house" / path;
        std::filesystem::create_directories(file.parent_path());
        Engine::Bitmap(width, height, Engine::Pixel{200, 120, 40, 255}).SavePng(file);
    }

    // ContentDirectory is the folder that Draw writes below. DataFolder belongs to the base class,
    // so it exists before this member is built.
    Server::LocalServer _server{{.DataDirectory = DataFolder.Path() / "server",
                                 .ContentDirectory = DataFolder.Path() / "content",
                                 .ThreadCount = 2,
                                 .Seed = 1}};
};

TEST_F(AdSystemResourceManagerTest, TheRemoteConfigIsRevalidatedByItsETag) {
    AdSystem& module = Make();
    EXPECT_EQ(module.RuntimeStateHolder().FallbackConfig.Version, "embedded-1");
    ASSERT_TRUE(StepUntil([this] { return State().IsRemoteConfigLoaded; }, 10));
    EXPECT_EQ(module.RuntimeStateHolder().Config.Version, "house-1");
    EXPECT_EQ(module.RuntimeStateHolder().FallbackConfig.Version, "embedded-1");
    // A loaded configuration is asked for again after an hour. The tolerance of one second absorbs
    // the time that has run off the timer since the answer arrived.
    EXPECT_NEAR(ConfigTimer(), 3600, 1);
    EXPECT_EQ(module.CollectDebugInfo().ConfigType, "remote");

    // Unchanged: the cached copy is applied again. Interstitials that failed get another chance with each
    // configuration; a rewarded video that failed stays skipped until the next start.
    State().InterstitialState["lantern-fall-picture"] = false;
    State().RewardedState["lantern-fall-video"] = false;
    RequestConfigAgain();
    // The logged hash begins with a double quote because the quotes are part of an ETag's value.
    EXPECT_TRUE(HasLog("is already cached with ETag hash '\""));
    EXPECT_TRUE(State().IsRemoteConfigLoaded);
    EXPECT_NEAR(ConfigTimer(), 3600, 1);
    EXPECT_TRUE(State().InterstitialState.empty());
    EXPECT_EQ(State().RewardedState, (std::map<std::string, bool>{{"lantern-fall-video", false}}));

    // Unchanged, but the cached copy no longer parses: the cache is emptied and the next try comes sooner.
    const std::filesystem::path statePath = AdSystemDeviceStateManager::StatePath();
    // Only the stored body is replaced and the stored ETag stays. The server therefore still
    // answers that nothing changed, and the module has to apply the damaged copy.
    Engine::Json state = Engine::Json::Parse(Engine::ReadFile(statePath));
    state["ConfigBase64"] = Engine::EncodeBase64("{\"Version\": ");
    Engine::WriteFile(statePath, state.ToString());
    Make();
    // Both flags are needed. Before the first request starts RemoteConfigRequest is empty too, so
    // a wait on it alone could end before anything was asked.
    ASSERT_TRUE(StepUntil([this] { return !State().ShouldLoadRemoteConfig && !State().RemoteConfigRequest; }, 10));
    EXPECT_FALSE(State().IsRemoteConfigLoaded);
    EXPECT_NEAR(ConfigTimer(), 900, 1);
    // The hash goes together with the body. A hash kept alone would have the next request answered
    // as unchanged, with no copy left to apply.
    EXPECT_EQ(Engine::ReadFile(statePath), R"({"ConfigETagHash":"","ConfigBase64":""})");
    // The active configuration stays what it was.
    EXPECT_EQ(Module->RuntimeStateHolder().Config.Version, "embedded-1");
}

TEST_F(AdSystemResourceManagerTest, AMissingConfigWaitsTheSuccessIntervalAndAnAbsentServerTheFailInterval) {
    Settings.RemoteUrl = "http://adcontent.test/ads/elsewhere";
    Make();
    // The server is up but has nothing at this path. That is an answer, so the timer gets the hour
    // of a success and not the 900 seconds of a failure.
    RequestConfigAgain();
    EXPECT_TRUE(HasLog("remote config not found at 'http://adcontent.test/ads/elsewhere/adconfig.json'"));
    EXPECT_FALSE(State().IsRemoteConfigLoaded);
    EXPECT_NEAR(ConfigTimer(), 3600, 1);

    LinkServer(false);
    // The address is read from the settings when a request is made, so changing it here takes
    // effect without another Make.
    Settings.RemoteUrl = RemoteUrl;
    RequestConfigAgain();
    EXPECT_NEAR(ConfigTimer(), 900, 1);
    EXPECT_EQ(Module->RuntimeStateHolder().Config.Version, "embedded-1");

    // A remote address that is not http or https is never asked.
    Settings.RemoteUrl = "file:///etc";
    RequestConfigAgain();
    StepSeconds(1);
    // A single log line after a second of frames shows that the refusal also sets the timer. It
    // starts at 900, and after that second about 899 are left.
    EXPECT_EQ(CountLog("refused remote url 'file:///etc'"), 1);
    EXPECT_NEAR(ConfigTimer(), 899, 1);
}

TEST_F(AdSystemResourceManagerTest, FilesAreReadyOnlyOnceTheyDownloadAndCheckOut) {
    AdSystem& module = Make();
    ASSERT_TRUE(StepUntil([this] { return State().IsRemoteConfigLoaded; }, 10));
    ASSERT_TRUE(StepUntil(
        [this] { return Record("lantern-fall-picture.png").Ready && Record("lantern-fall-icon.png").Ready; }, 20));
    // A timer above zero means that an attempt has failed and a retry is set, so the record's
    // error can be read from here on.
    ASSERT_TRUE(StepUntil([this] { return Record("gearbrook-mill-picture.png").DownloadTimer > 0; }, 20));
    ASSERT_TRUE(StepUntil([this] { return Record("copper-kites-picture.png").DownloadTimer > 0; }, 20));

    const std::filesystem::path cache = AdSystemResourceManager::CacheFolder();
    EXPECT_TRUE(std::filesystem::exists(cache / "lantern-fall-picture.png"));
    // Too narrow: refused and removed, and tried again in three minutes.
    EXPECT_FALSE(Record("gearbrook-mill-picture.png").Ready);
    EXPECT_EQ(Record("gearbrook-mill-picture.png").LatestError, "Invalid downloaded file");
    EXPECT_NEAR(Record("gearbrook-mill-picture.png").DownloadTimer, 180, 1);
    EXPECT_FALSE(std::filesystem::exists(cache / "gearbrook-mill-picture.png"));
    EXPECT_TRUE(HasLog("texture size is suspicious"));
    // The configuration names this picture but no file was drawn for it. The server's 404 counts
    // as an HTTP error and not as a network error.
    EXPECT_EQ(Record("copper-kites-picture.png").LatestError, "Response: 404 (network error: False, http error: True)");

    // With the remote configuration in force only ready ads are offered.
    EXPECT_EQ(module.InterstitialLogic().TryGetMatchingAds(false)->Id, "lantern-fall-picture");
    const std::shared_ptr<IAdUnitState> unit = module.InterstitialLogic().CreateAdUnitForPlacement("menu", false);
    ASSERT_TRUE(unit);
    EXPECT_EQ(unit->Type(), "Image");
    EXPECT_TRUE(unit->AppIcon());
    EXPECT_EQ(unit->Version(), "house-1");

    // A valid cached file is ready at the next start without a request.
    Make();
    // The configuration is still waited for at this start, because the records of its files are
    // looked up after it is applied.
    ASSERT_TRUE(StepUntil([this] { return State().IsRemoteConfigLoaded; }, 10));
    ASSERT_TRUE(StepUntil([this] { return Record("lantern-fall-picture.png").Ready; }, 5));
    EXPECT_TRUE(HasLog("resource 'lantern-fall-picture.png' already cached at"));
}

TEST_F(AdSystemResourceManagerTest, FileNamesThatLeadOutOfTheCacheAreRefusedAndStrayFilesAreRemoved) {
    AdSystem& module = Make();
    const std::filesystem::path cache = AdSystemResourceManager::CacheFolder();
    const std::filesystem::path outside = DataFolder.Path() / "keep.png";
    // This file lies outside the cache folder. Its content is read again at the end to show that
    // neither loading nor cleaning up touched it.
    Engine::WriteFile(outside, "mine");
    Engine::WriteFile(cache / "KITES.PNG", "cached");
    Engine::WriteFile(cache / "kites.png.tmp", "left over");
    Engine::WriteFile(cache / "old.png", "unused");
    // The video's path goes down into sub and back up before it leaves the folder, so it comes to
    // ../../keep.png like the icon's. A check of the first characters alone would miss it.
    Configure(R"({"Interstitials": [{"Id": "kites", "Image": "kites.png", "AppIcon": "../../keep.png",
                  "Video": "sub/../../../keep.png"}]})");

    AdSystemResourceManager& resources = module.ResourceManager();
    resources.LoadAllRemoteResources();
    // Of the three names only kites.png gets a place in the download order.
    EXPECT_EQ(State().RemoteResourceStateDownloadOrder.size(), 1u);
    EXPECT_FALSE(resources.LoadSprite("../../keep.png"));
    EXPECT_EQ(resources.LoadVideoUrl("/etc/passwd"), "");
    // Four refusals: the icon and the video while loading all resources, then one each from
    // LoadSprite and LoadVideoUrl.
    EXPECT_EQ(CountLog("which leads outside the cache folder"), 4);

    // KITES.PNG is kept because it matches the configured kites.png when case is ignored. The .tmp
    // file goes although its name begins with a name in use, and old.png goes because the
    // configuration does not name it.
    resources.TryCleanupUnusedRemoteResources();
    EXPECT_TRUE(std::filesystem::exists(cache / "KITES.PNG"));
    EXPECT_FALSE(std::filesystem::exists(cache / "kites.png.tmp"));
    EXPECT_FALSE(std::filesystem::exists(cache / "old.png"));
    EXPECT_EQ(Engine::ReadFile(outside), "mine");
}

TEST_F(AdSystemResourceManagerTest, OfflineNothingDownloadsAndTheConfigFollowsSoonAfterTheInternetReturns) {
    // Overridden before Make, so that the module is offline from its first frame.
    Engine::Device::OverrideReachability(Engine::Reachability::NotReachable);
    Make();
    StepSeconds(2);
    // Logged once over two seconds of frames, so the message follows the change of state and not
    // each step.
    EXPECT_EQ(CountLog("internet not reachable, skip download & wait for internet to became reachable"), 1);
    EXPECT_FALSE(State().RemoteConfigRequest);
    EXPECT_FALSE(State().IsRemoteConfigLoaded);

    Engine::Device::OverrideReachability(Engine::Reachability::LocalAreaNetwork);
    Step();
    EXPECT_TRUE(HasLog("internet became reachable, resume download after 3 seconds"));
    EXPECT_FALSE(State().ShouldLoadRemoteConfig);
    // With the single step before it this stays short of the three seconds' delay, so the
    // configuration cannot be loaded yet.
    StepSeconds(2.5);
    EXPECT_FALSE(State().IsRemoteConfigLoaded);
    ASSERT_TRUE(StepUntil([this] { return State().IsRemoteConfigLoaded; }, 5));

    // Going away and back while the configuration is loaded leaves its hour alone.
    Engine::Device::OverrideReachability(Engine::Reachability::NotReachable);
    Step();
    Engine::Device::OverrideReachability(Engine::Reachability::CarrierDataNetwork);
    Step();
    // Had the return started the three second delay again, the timer would have dropped far below
    // the hour that was set by the load.
    EXPECT_GT(ConfigTimer(), 3500);
}

}  // namespace
}  // namespace Torvane::Testing
