/*
 * Plays the module's own ads in the real ad window, with files that already lie in the cache. The
 * video cannot be read, so a show has to go on to the picture and still end as one show. SetUp
 * fills the cache, subscribes the counters and starts the module before it puts the test's
 * configuration in force. The tests then step frames, send keys and clicks through the input
 * queue, and compare what the settings' callbacks and the closed events have recorded.
 */
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "ads/common/ad_common_settings.h"
#include "ads/common/ad_window_manager.h"
#include "ads/module/ad_system.h"
#include "ads/module/ad_system_settings.h"
#include "ads/window/ad_window.h"
#include "engine/assets/files.h"
#include "engine/device/device.h"
#include "engine/input/input_queue.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "tests/app/game_test.h"

namespace Torvane {
namespace {

/// Each kind has a video that cannot be read; the interstitials also have a house ad's picture, which the shipped
/// configuration's fallback prefers. Both files lie in the module's cache.
constexpr const char* BrokenVideoAndPicture = R"({"InterstitialRules": {"CloseButtonShowDelay": 0},
    "RewardedRules": {"FallbackShowDelay": 0},
    "Interstitials": [{"Id": "tides-video", "Video": "broken.webm", "AppTitle": "Tinker Tides"},
                      {"Id": "mill-picture", "Image": "mill.png", "AppTitle": "Gearbrook Mill"}],
    "RewardedVideos": [{"Id": "tides-rewarded", "Video": "broken.webm", "AppTitle": "Tinker Tides"}]})";

/// The module's own ads in the real ad window, without the in-house network.
class AdSystemWindowShowTest : public ::Testing::GameTest {
protected:
    void SetUp() override {
        Engine::Device::OverrideReachability(Engine::Reachability::LocalAreaNetwork);
        const std::filesystem::path cache = AdSystemResourceManager::CacheFolder();
        std::filesystem::create_directories(cache);
        // The file exists under the configured name, so the video is offered, and it fails only
        // when the window tries to play it.
        std::ofstream(cache / "broken.webm") << "not a video at all";
        std::filesystem::copy_file(Engine::FindBakedFolder("content") / "ads/house/gearbrook-mill/picture.png",
                                   cache / "mill.png");
        Module->OnInterstitialAdClosedEvent().Add([this] { ++InterstitialClosed; });
        Module->OnRewardedVideoClosedEvent().Add([this](bool consumed) { RewardedClosed.push_back(consumed); });
        Module->Init();
        const AdConfig config = AdConfig::Parse(BrokenVideoAndPicture);
        // Set after Init, so that nothing Init loads takes its place. The fallback gets the same
        // configuration, and so finds the picture beside the broken video.
        Module->RuntimeStateHolder().Config = config;
        Module->RuntimeStateHolder().FallbackConfig = config;
    }

    void TearDown() override {
        // The module is destroyed while the game is still up, before the base class takes it down.
        Module->Destroy();
        GameTest::TearDown();
    }

    // Asked of the manager on each call, because a later show can have another window. The cast to
    // a reference throws if the window is of another type.
    AdWindow& Window() { return dynamic_cast<AdWindow&>(*Manager->LoadAdWindow()); }

    // The picture has to be active together with its parents. One that is switched on below a
    // hidden parent does not count as shown.
    bool ShowsPicture() {
        Engine::SceneObject* picture = Window().Object().Find("Ad/StaticImage");
        return Window().Object().IsActiveSelf() && picture && picture->IsActiveInHierarchy();
    }

    void Click(std::string_view path) {
        Engine::SceneObject* object = Window().Object().Find(path);
        ASSERT_NE(object, nullptr) << path;
        // The click goes to the middle of the object as it lies on the screen, and the pointer
        // moves there a frame ahead. The input then takes the same way as a player's, and no
        // handler is called directly.
        const Engine::Vector2 point = Engine::RectTransform::Of(*object).GetScreenRect().Center();
        Engine::InputQueue::MoveMouse(point);
        Step();
        Engine::InputQueue::Click(point);
        Step(2);
    }

    void PressBack() {
        Engine::InputQueue::TapKey(Engine::Key::Escape);
        Step(2);
    }

    int CountLog(std::string_view text) const {
        return static_cast<int>(std::ranges::count_if(
            Logs, [text](const std::string& line) { return line.find(text) != std::string::npos; }));
    }

    std::vector<std::string> Logs;
    std::vector<bool> Mutes;
    std::vector<std::pair<std::string, Engine::Json>> Events;
    int InterstitialClosed = 0;
    std::vector<bool> RewardedClosed;

    const AdCommonSettings Common{
        [this](bool isMuted) { Mutes.push_back(isMuted); },
        [this](LogType /*type*/, const std::string& message) { Logs.push_back(message); },
        [this](LogType /*type*/, const std::string& format, std::span<const Engine::FormatArgument> args) {
            // Formatted at once, because the span only refers to the caller's arguments and must
            // not be kept after the call.
            Logs.push_back(Engine::FormatList(format, args));
        }};
    const AdSystemSettings Settings{
        {}, {},
        {}, [this](const std::string& name, const Engine::Json& parameters) { Events.emplace_back(name, parameters); },
        {}, true};
    const AdWindowSettings WindowSettings;
    // The order of these members matters. The module holds on to the settings and the manager, and
    // the callbacks write into the lists above, so the module stands last and is destroyed first.
    std::unique_ptr<AdWindowManager> Manager = AdWindowManagerFactory::Create(Common, WindowSettings);
    // The empty pointer means that there is no network, which leaves the module's own ads as the
    // only ones to show.
    std::unique_ptr<AdSystem> Module =
        std::make_unique<AdSystem>(Common, Settings, WindowSettings, *Manager, std::shared_ptr<IAdNetwork>());
};

TEST_F(AdSystemWindowShowTest, AFailedVideoIsFollowedByAPictureAndAShowStartedFromTheClosedEventRunsToItsEnd) {
    bool isStartedAgain = false;
    Module->OnInterstitialAdClosedEvent().Add([&] {
        // SetUp's counter subscribed earlier, so it has already risen to 1 when this listener
        // reads it. The comparison also keeps the second closed event from starting a third show.
        if (InterstitialClosed == 1) {
            isStartedAgain = Module->TryShowInterstitial("again", true, false, std::nullopt);
        }
    });

    // Neither ad has been watched, and a tie goes to the first in the configuration, so the show
    // begins with the broken video.
    ASSERT_TRUE(Module->TryShowInterstitial("level_end", true, false, std::nullopt));
    ASSERT_TRUE(StepUntil([&] { return ShowsPicture(); }, 5));
    EXPECT_EQ(InterstitialClosed, 0) << "the fallback picture still belongs to the show";
    // The failed video has sent its own event, with the loading error, while the picture is still
    // on the screen.
    ASSERT_EQ(Events.size(), 1u);
    EXPECT_EQ(Events[0].second["creative_id"].AsString(), "tides-video");
    EXPECT_TRUE(Events[0].second["loading_error"].AsBool());
    EXPECT_EQ(CountLog("skip ad 'tides-video' when image from fallback config is preferred"), 1);

    PressBack();
    EXPECT_EQ(InterstitialClosed, 1);
    ASSERT_TRUE(isStartedAgain);
    // The window was let go before the event, so the show started from it has a window of its own.
    ASSERT_TRUE(StepUntil([&] { return ShowsPicture(); }, 5));
    PressBack();
    EXPECT_EQ(InterstitialClosed, 2);
    // Each of the two shows counts the failed video and the picture that followed: 2 + 2 = 4.
    // After the first show both ads are level again, so the second also begins with the video.
    EXPECT_EQ(Module->InterstitialLogic().InternalCurrentDayWatchCount(), 4);
    EXPECT_FALSE(Mutes.empty());
    EXPECT_FALSE(Mutes.back()) << "the game's sound is back once the window lets go";
    TakeErrors();
}

TEST_F(AdSystemWindowShowTest, ARewardedVideoThatFailsIsEarnedOnlyByWatchingItsPictureToTheEnd) {
    ASSERT_TRUE(Module->TryShowRewardedVideo(
        "double", true, false, [] { return Engine::Json::Object({{"coins", 5}}); }, std::nullopt));
    ASSERT_TRUE(StepUntil([&] { return ShowsPicture(); }, 5));
    ASSERT_EQ(Events.size(), 1u);
    EXPECT_EQ(Events[0].first, "ad_rewarded_video");
    EXPECT_EQ(Events[0].second["creative_id"].AsString(), "tides-rewarded");
    // The caller's properties go out with the failed video's event too.
    EXPECT_EQ(Events[0].second["coins"].AsInt(), 5);

    PressBack();
    EXPECT_TRUE(RewardedClosed.empty())
        << "a picture that stands in for a rewarded video cannot be left by the back key";
    // The close button is the way out that earns the reward, so the closed event says true.
    Click("Controls/Close");
    EXPECT_EQ(RewardedClosed, std::vector<bool>{true});
    // The picture is an interstitial by its event, but the show remains a rewarded one, so only
    // the rewarded closed event fires.
    EXPECT_EQ(InterstitialClosed, 0);
    ASSERT_EQ(Events.size(), 2u);
    EXPECT_EQ(Events[1].first, "ad_interstitial");
    EXPECT_EQ(Events[1].second["creative_id"].AsString(), "mill-picture");
    TakeErrors();
}

}  // namespace
}  // namespace Torvane
