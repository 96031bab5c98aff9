/*
 * Drives the real ad window through whole shows, from loading its template to the handler's
 * closing call and the release. The fixture makes a manager, shows a picture or a video with a
 * recording handler, steps frames, clicks on parts found by path and reads what is visible. The
 * handler releases the window from inside the closing call, so many tests also check the state
 * left behind. Muting, the prepared callback and the logs are recorded as evidence. Tests that
 * play the house video skip themselves when the build lacks it.
 */
#include "ads/window/ad_window.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "ads/common/ad_common_settings.h"
#include "ads/common/ad_window_manager.h"
#include "ads/common/i_ad_unit_handler.h"
#include "ads/common/localization_manager.h"
#include "ads/common/resolution_provider.h"
#include "ads/window/ad_video_player.h"
#include "ads/window/ad_window_controls.h"
#include "core/storage/preferences_storage.h"
#include "engine/assets/files.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/textures/texture.h"
#include "engine/input/input_queue.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/images/image.h"
#include "engine/ui/layout/aspect_fitter.h"
#include "engine/ui/rect_transform.h"
#include "engine/video/video_player.h"
#include "tests/app/game_test.h"
#include "tests/support/screenshot.h"

namespace Torvane {
namespace {

using Engine::SceneObject;

/// A show's owner as the ad packages are: it releases the window from inside `OnClose`.
class RecordingHandler final : public IAdUnitHandler {
public:
    // The handler keeps only a reference, so it must not be asked to close after its manager has
    // been replaced by MakeManager.
    explicit RecordingHandler(AdWindowManager& manager) : _manager(manager) {}

    std::optional<float> GetCloseAdButtonShowTimer(const AdUnit& /*adUnit*/) override { return CloseDelay; }
    float GetLoadingDelay(const AdUnit& /*adUnit*/) override { return LoadingDelay; }
    bool IsClosableByBackButton(const AdUnit& /*adUnit*/) override { return IsBackClosable; }
    void OpenAdUrl(const AdUnit& /*adUnit*/) override { ++Opens; }
    // The reason and the title are recorded first, because the release takes the window down while
    // the window's own call is still running.
    void OnClose(const AdUnit& adUnit, CloseReason reason) override {
        Closes.push_back(reason);
        ClosedTitle = adUnit.AppMetadata.AppTitle;
        _manager.ReleaseAdWindow();
    }
    void Release() override { ++Releases; }

    // Without a value the handler leaves the delay to the window, which then works it out from the
    // video's length. Zero is a real delay that ends at once.
    std::optional<float> CloseDelay = 5.0f;
    // These seconds are taken off the video's length, and they count only when CloseDelay has no
    // value.
    float LoadingDelay = 0;
    bool IsBackClosable = false;
    std::vector<CloseReason> Closes;
    std::string ClosedTitle;
    int Opens = 0;
    int Releases = 0;

private:
    AdWindowManager& _manager;
};

/// The real window from its template on the real assets, with a house ad's picture as the local server hands it out.
class AdWindowTest : public Testing::GameTest {
protected:
    static Engine::Asset<Engine::Sprite> HousePicture(const std::string& id, const std::string& file) {
        // Binary mode keeps the picture's bytes unchanged on platforms that translate line ends.
        std::ifstream stream(Engine::FindBakedFolder("content") / "ads/house" / id / file, std::ios::binary);
        std::ostringstream bytes;
        bytes << stream.rdbuf();
        return Engine::Sprite::Decode(bytes.str());
    }

    // The unit has a picture and no video. Tests that need a video add one, and those that want it
    // alone reset the picture first.
    static AdUnit PictureAd() {
        return {.StaticAd = StaticAdUnit{HousePicture("gearbrook-mill", "picture.png")},
                .AppMetadata = {
                    .AppTitle = "Gearbrook Mill",
                    .AppDescription = "Run a riverside mill of cogs and waterwheels, and feed the whole valley.",
                    .AppIcon = HousePicture("gearbrook-mill", "icon.png")}};
    }

    void MakeManager(AdWindowSettings settings) {
        // The old manager was made from the old settings, so it has to go before they are
        // replaced.
        Manager.reset();
        WindowSettings = std::make_unique<AdWindowSettings>(std::move(settings));
        Manager = AdWindowManagerFactory::Create(Common, *WindowSettings);
    }

    std::shared_ptr<RecordingHandler> NewHandler() { return std::make_shared<RecordingHandler>(*Manager); }

    // One frame has already run when this returns, and tests that add up seconds must count it.
    // With a caching manager the window outlives its release, so the reference may still be read
    // after the show has ended.
    AdWindow& Show(const AdUnit& unit, std::shared_ptr<RecordingHandler> handler) {
        IAdWindow* window = Manager->LoadAdWindow();
        // A fatal assertion needs a function that returns nothing, so the helpers that return a
        // value use the kind that goes on.
        EXPECT_NE(window, nullptr);
        // The last argument records each report that a video is prepared, which is what the video
        // tests wait for.
        window->Init(Common, *WindowSettings, Resolution, unit, std::move(handler), *Localization,
                     [this](float seconds) { PreparedSeconds.push_back(seconds); });
        Step();
        return dynamic_cast<AdWindow&>(*window);
    }

    static SceneObject& Part(const AdWindow& window, std::string_view path) {
        SceneObject* part = window.Object().Find(path);
        EXPECT_NE(part, nullptr) << path;
        return *part;
    }
    static bool IsShown(const AdWindow& window, std::string_view path) {
        // The whole chain of parents counts, so a part inside a hidden group is reported as hidden
        // even if it is switched on itself.
        return Part(window, path).IsActiveInHierarchy();
    }
    static std::string TextOf(const AdWindow& window, std::string_view path) {
        return Part(window, path).RequireComponent<Engine::Text>().GetText();
    }

    void ClickOn(SceneObject& object) {
        const Engine::Vector2 point = Engine::RectTransform::Of(object).GetScreenRect().Center();
        // The pointer arrives one frame before the press, and two more frames let the click take
        // effect. A click therefore costs three frames of the show's time.
        Engine::InputQueue::MoveMouse(point);
        Step();
        Engine::InputQueue::Click(point);
        Step(2);
    }

    // Members end in reverse order, so the manager goes before the settings, the common settings
    // and this list. A mute call made while a window is taken down still finds the list alive.
    std::vector<bool> Mutes;
    AdCommonSettings Common{[this](bool isMuted) { Mutes.push_back(isMuted); }};
    std::unique_ptr<AdWindowSettings> WindowSettings;
    // Made in SetUp and again by tests that need other window settings.
    std::unique_ptr<AdWindowManager> Manager;
    std::unique_ptr<LocalizationManager> Localization = std::make_unique<LocalizationManager>(Common);
    ResolutionProvider Resolution;
    std::vector<float> PreparedSeconds;

    void SetUp() override { MakeManager(AdWindowSettings()); }
};

TEST_F(AdWindowTest, TheCountdownRunsFromFiveToZeroThenTheCloseButtonEndsTheShowAsCompleted) {
    const auto handler = NewHandler();
    AdWindow& window = Show(PictureAd(), handler);
    EXPECT_FALSE(IsShown(window, "Loader"));
    EXPECT_TRUE(IsShown(window, "Ad/StaticImage"));
    EXPECT_FALSE(IsShown(window, "Controls/SoundOn")) << "a picture has no sound";

    std::vector<std::string> counts;
    std::vector<float> fills;
    // Starts at one frame because Show has already stepped once.
    double seconds = FrameSeconds;
    // The limit of ten seconds ends the loop if the close button never comes, and the checks below
    // then fail instead of the test hanging.
    while (!IsShown(window, "Controls/Close") && seconds < 10) {
        const std::string count = TextOf(window, "Controls/Countdown/Count");
        // A count is recorded only when it changes, together with the ring's fill in that same
        // frame.
        if (counts.empty() || counts.back() != count) {
            counts.push_back(count);
            fills.push_back(Part(window, "Controls/Countdown/Fill").RequireComponent<Engine::Image>().GetFillAmount());
        }
        Step();
        seconds += FrameSeconds;
    }
    EXPECT_EQ(counts, (std::vector<std::string>{"5", "4", "3", "2", "1", "0"}));
    ASSERT_EQ(fills.size(), 6u);
    for (size_t second = 0; second < fills.size(); ++second) {
        // The fill moves with the shown number and not smoothly: it is 1 - count / 5, so 5 gives
        // 0, 4 gives 0.2 and 0 gives 1. A smooth fill would already be off by a frame's share at
        // the first sample.
        EXPECT_NEAR(fills[second], 0.2f * static_cast<float>(second), 1e-4f);
    }
    // Two frames of tolerance cover the step at which the button is first noticed.
    EXPECT_NEAR(seconds, 5.0, 2 * FrameSeconds);
    EXPECT_FALSE(IsShown(window, "Controls/Countdown/Count"));
    EXPECT_TRUE(IsShown(window, "Controls/LandscapePopup")) << "the app's card comes with the close button";
    EXPECT_EQ(TextOf(window, "Controls/LandscapePopup/Title"), "Gearbrook Mill");

    StepSeconds(0.5);
    ClickOn(Part(window, "Controls/LandscapePopup/Action"));
    ClickOn(Part(window, "Ad/StaticImage"));
    EXPECT_EQ(handler->Opens, 2) << "the card's button and the ad itself open it";
    ClickOn(Part(window, "Controls/Close"));
    EXPECT_EQ(handler->Closes, std::vector<CloseReason>{CloseReason::Completed});
    EXPECT_EQ(handler->ClosedTitle, "Gearbrook Mill") << "the unit outlives its release inside the call";
    EXPECT_EQ(handler->Releases, 1);
    // The manager caches by default, so the window is hidden for the next show and not destroyed.
    EXPECT_FALSE(window.Object().IsActiveSelf());
}

TEST_F(AdWindowTest, TimeAwayDoesNotCountTowardsTheCloseButtonButThePopupKeepsItsTime) {
    const auto handler = NewHandler();
    handler->CloseDelay = 4.0f;
    AdWindow& window = Show(PictureAd(), handler);
    StepSeconds(1.5);
    // One frame from Show and 1.5 seconds leave just under 2.5 of the 4 seconds. The count reads
    // 2, as rounding to the nearest does; rounding up would give 3.
    EXPECT_EQ(TextOf(window, "Controls/Countdown/Count"), "2");

    Engine::Runtime::SetFocused(false);
    // Frames go on without the focus, so this minute would end the countdown if it were counted.
    StepSeconds(60);
    EXPECT_EQ(TextOf(window, "Controls/Countdown/Count"), "2");
    EXPECT_TRUE(IsShown(window, "Controls/LandscapePopup")) << "the popup's timer runs on while frames go on";
    Engine::Runtime::SetFocused(true);
    // A frame of 30 seconds stands for the first one after a long absence, whose length includes
    // the time away. Counting it would show the close button at once.
    StepOneFrameOf(30);
    EXPECT_TRUE(HasLogged("Torvane.AdWindowControls.UpdatePauseAwareUnscaledDeltaTime: skip frame"));
    EXPECT_FALSE(IsShown(window, "Controls/Close")) << "the frame after resuming counts as no time";

    // 1.5 + 2.4 = 3.9 seconds stay just below the delay of 4, and the next 0.2 bring it to 4.1.
    // The time away adds nothing.
    StepSeconds(2.4);
    EXPECT_FALSE(IsShown(window, "Controls/Close"));
    StepSeconds(0.2);
    EXPECT_TRUE(IsShown(window, "Controls/Close"));
}

TEST_F(AdWindowTest, TheBackKeyClosesAsCancelledOnlyWhenTheHandlerAllowsIt) {
    for (const bool isAllowed : {false, true}) {
        const auto handler = NewHandler();
        handler->IsBackClosable = isAllowed;
        Show(PictureAd(), handler);
        // Escape is the key that the window takes as the back button.
        Engine::InputQueue::TapKey(Engine::Key::Escape);
        Step(2);
        EXPECT_EQ(handler->Closes,
                  isAllowed ? std::vector<CloseReason>{CloseReason::Cancelled} : std::vector<CloseReason>{})
            << isAllowed;
        // When the key was refused the window is still up and has to go before the next round.
        // When it was allowed, the handler has already released it.
        Manager->TryReleaseAdWindow();
    }
}

TEST_F(AdWindowTest, WithoutADelayOfTheHandlersTheVideoMayBeClosedOnceItHasPlayedLessItsLoading) {
    struct Case {
        double Length;
        float LoadingDelay;
        double ClosableAfter;
    };
    // The delay is the length less the loading, rounded down and never below zero: 30.7 - 0.5 =
    // 30.2 gives 30, 0.8 gives 0, and 3 - 4 = -1 also gives 0.
    for (const Case& test : {Case{30.7, 0.5f, 30}, Case{0.8, 0, 0}, Case{3, 4, 0}}) {
        const auto handler = NewHandler();
        handler->CloseDelay.reset();
        handler->LoadingDelay = test.LoadingDelay;
        AdUnit unit = PictureAd();
        unit.VideoAd = VideoAdUnit{.VideoUrl = "house.webm"};
        AdWindow& window = Show(unit, handler);
        StepSeconds(2);
        EXPECT_FALSE(IsShown(window, "Controls/Close")) << "no delay before the video's length is known";

        // The length is handed to the controls directly, as if the player had just learnt it, so
        // the test needs no real video.
        Part(window, "Controls").RequireComponent<AdWindowControls>().SetupCloseAdButtonShowDelay(test.Length);
        if (test.ClosableAfter > 0) {
            // The two seconds before the length was known do not count. With a delay of 30 the
            // button is still hidden 29.9 seconds after the call, although almost 32 have passed
            // since the show began.
            StepSeconds(test.ClosableAfter - 0.1);
            EXPECT_FALSE(IsShown(window, "Controls/Close")) << test.Length;
        }
        StepSeconds(0.2);
        EXPECT_TRUE(IsShown(window, "Controls/Close")) << test.Length;
        Manager->ReleaseAdWindow();
    }
}

TEST_F(AdWindowTest, AVideoPlaysItsClipBeforeItsPathWithTheGamesSoundMutedUntilTheWindowIsTakenDown) {
    AdUnit unit = PictureAd();
    unit.StaticAd.reset();
    unit.VideoAd = VideoAdUnit{.VideoUrl = "house.webm", .VideoClip = "ads/house/clip"};
    // Show is not used because it would step a frame; these checks describe the window straight
    // after Init.
    IAdWindow& window = *Manager->LoadAdWindow();
    window.Init(Common, *WindowSettings, Resolution, unit, NewHandler(), *Localization, {});

    const auto& shown = dynamic_cast<AdWindow&>(window);
    const Engine::VideoPlayer& player = Part(shown, "Ad/Video").RequireComponent<AdVideoPlayer>().PlatformPlayer();
    // The unit has both a clip and a path, and the clip must win.
    EXPECT_EQ(player.GetSource(), Engine::VideoSource::Clip);
    EXPECT_EQ(player.GetClip(), "ads/house/clip");
    // The game's sound is muted within Init already, before the video has been prepared.
    EXPECT_EQ(Mutes, std::vector<bool>{true});
    EXPECT_TRUE(IsShown(shown, "Loader"));
    EXPECT_EQ(TextOf(shown, "Loader/Label"), "Loading...");
    EXPECT_FALSE(IsShown(shown, "Ad/StaticImage"));
    EXPECT_TRUE(IsShown(shown, "Controls/SoundOn"));
    EXPECT_FALSE(IsShown(shown, "Controls/SoundOff"));

    Manager->ReleaseAdWindow();
    EXPECT_EQ(Mutes, (std::vector<bool>{true, false}));
    // The release must also clear the clip, or the cached window would bring it into the next
    // show.
    EXPECT_EQ(player.GetClip(), "");
}

/// A house ad's video as the local server hands it out.
class AdWindowVideoTest : public AdWindowTest {
protected:
    void SetUp() override {
        // The base part runs first, so the manager exists even when the test is then skipped. A
        // skip inside SetUp keeps the test body from running.
        AdWindowTest::SetUp();
        if (!std::filesystem::exists(VideoPath)) {
            GTEST_SKIP() << "this build has no house video at " << VideoPath;
        }
    }

    AdUnit VideoAd() const {
        AdUnit unit = PictureAd();
        // The picture moves from the ad itself to the end card, so the static image may appear
        // only after the video has ended.
        unit.EndCard = unit.StaticAd;
        unit.StaticAd.reset();
        unit.VideoAd = VideoAdUnit{.VideoUrl = VideoPath.string()};
        return unit;
    }

    const AdVideoPlayer& Player(const AdWindow& window) const {
        return Part(window, "Ad/Video").RequireComponent<AdVideoPlayer>();
    }

    const std::filesystem::path VideoPath = Engine::FindBakedFolder("content") / "ads/house/gearbrook-mill/video.webm";
};

TEST_F(AdWindowVideoTest, TheCloseButtonWaitsForTheVideosLengthLessItsLoadingAndTheEndCardFollowsTheEnd) {
    const auto handler = NewHandler();
    handler->CloseDelay.reset();
    handler->LoadingDelay = 0.5f;
    AdWindow& window = Show(VideoAd(), handler);
    // Nothing about the length is known before the video is prepared, so the times below are
    // measured from here.
    ASSERT_TRUE(StepUntil([this] { return !PreparedSeconds.empty(); }, 5));
    EXPECT_FALSE(IsShown(window, "Loader"));
    // The same rule as for lengths given by hand: less the loading, then rounded down. A video of
    // 15.4 seconds would give floor(14.9) = 14.
    const double closableAfter = std::floor(Player(window).GetLength() - 0.5);

    const Testing::Screenshot playing("ad_window_video");
    ClickOn(Part(window, "Controls/SoundOn"));
    // The button shows the present state, so pressing "sound on" mutes the player's first audio
    // track and brings up "sound off".
    EXPECT_TRUE(Player(window).PlatformPlayer().GetDirectAudioMute(0));
    EXPECT_TRUE(IsShown(window, "Controls/SoundOff"));
    // The three frames of the click above also count, and the margin of 0.2 seconds leaves room
    // for them. The next 0.3 seconds then cross the limit.
    StepSeconds(closableAfter - 0.2);
    EXPECT_FALSE(IsShown(window, "Controls/Close"));
    StepSeconds(0.3);
    EXPECT_TRUE(IsShown(window, "Controls/Close"));

    ASSERT_TRUE(StepUntil([&] { return IsShown(window, "Ad/StaticImage"); }, 15)) << "the end card replaces the video";
    const Testing::Screenshot shot("ad_window_end_card");
    // Coming back from the background resumes a paused video. One that has already finished must
    // stay stopped, or it would play again under the end card.
    Engine::Runtime::SetFocused(false);
    Step();
    Engine::Runtime::SetFocused(true);
    Step(3);
    EXPECT_TRUE(HasLogged("Torvane.AdVideoPlayer.IsPaused: do nothing, video is finished"));
    EXPECT_FALSE(Player(window).PlatformPlayer().IsPlaying());
    EXPECT_TRUE(handler->Closes.empty()) << "the window stays until the player closes it";
}

TEST_F(AdWindowVideoTest, TheVideosPictureTurnsToTheWindowsOrientationOnlyWhenTheyDiffer) {
    AdWindow& window = Show(VideoAd(), NewHandler());
    ASSERT_TRUE(StepUntil([this] { return !PreparedSeconds.empty(); }, 5));
    AdVideoPlayer& player = Part(window, "Ad/Video").RequireComponent<AdVideoPlayer>();
    const Engine::VideoPlayer& platform = player.PlatformPlayer();
    const int width = platform.GetTargetWidth();
    const int height = platform.GetTargetHeight();
    // The test makes sense only with a landscape clip, because the calls below say whether the
    // window is portrait.
    ASSERT_GT(width, height);

    player.SetupVideoRenderTextureForDifferentOrientation(false);
    EXPECT_TRUE(platform.HasTexture()) << "a landscape picture stays as it is in a landscape window";
    // The target changes its sides, so 1280 by 720 would become 720 by 1280. The old texture is
    // dropped at once, and there is none until a frame has been drawn in the new shape.
    player.SetupVideoRenderTextureForDifferentOrientation(true);
    EXPECT_FALSE(platform.HasTexture());
    EXPECT_EQ(platform.GetTargetWidth(), height);
    EXPECT_EQ(platform.GetTargetHeight(), width);
    ASSERT_TRUE(StepUntil([&] { return platform.HasTexture(); }, 1));
    StepSeconds(0.5);
    // The texture itself is checked as well as the target's numbers, since it is what the window
    // shows.
    EXPECT_EQ(platform.GetTexture()->Atlas->GetWidth(), height);
    EXPECT_EQ(platform.GetTexture()->Atlas->GetHeight(), width);
}

// Needs no house video: the player's own error ends the show, and the owner takes the window down inside that call.
TEST_F(AdWindowTest, AVideoThePlayerCannotReadEndsTheShowAsAVideoError) {
    const std::filesystem::path garbage = DataFolder.Path() / "garbage.webm";
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // player opens it.
    std::ofstream(garbage) << "not a video at all";
    AdUnit broken = PictureAd();
    broken.StaticAd.reset();
    broken.VideoAd = VideoAdUnit{.VideoUrl = garbage.string()};
    const auto failed = NewHandler();
    Show(broken, failed);
    ASSERT_TRUE(StepUntil([&] { return !failed->Closes.empty(); }, 3));
    EXPECT_EQ(failed->Closes, std::vector<CloseReason>{CloseReason::Error_VideoError});
    // Further frames give a repeated error the chance to close the show a second time, which must
    // not happen.
    Step(3);
    EXPECT_EQ(failed->Closes.size(), 1U) << "one failure per show";
    // The mute of the failed show has to be undone as well, although no player pressed the close
    // button.
    EXPECT_EQ(Mutes, (std::vector<bool>{true, false}));
    EXPECT_EQ(TakeErrors().size(), 1U) << "the player's message, logged once";
}

TEST_F(AdWindowVideoTest, AVideoThatShowsNoProgressInTimeEndsTheShowAsATimeout) {
    // Losing the focus as the video starts keeps it on its first frame, and pausing does not stop the time-out.
    const auto stalled = NewHandler();
    IAdWindow& window = *Manager->LoadAdWindow();
    // Init is called directly because this test needs its own prepared callback, which Show does
    // not let it choose.
    window.Init(Common, *WindowSettings, Resolution, VideoAd(), stalled, *Localization,
                [](float /*seconds*/) { Engine::Runtime::SetFocused(false); });
    // The limit lies between 4.5 and 5.5 seconds: nothing is closed at the first check, and the
    // show has ended by the second.
    StepSeconds(4.5);
    EXPECT_TRUE(stalled->Closes.empty());
    StepSeconds(1);
    EXPECT_EQ(stalled->Closes, std::vector<CloseReason>{CloseReason::Error_VideoTimeout});
    // The focus belongs to the whole engine and not to this window, so it is given back before the
    // test ends.
    Engine::Runtime::SetFocused(true);
    TakeErrors();
}

TEST_F(AdWindowVideoTest, ReadsWellWhileAVideoPlaysAtEveryShapeInBothLanguages) {
    for (const Engine::SystemLanguage language : {Engine::SystemLanguage::English, Engine::SystemLanguage::Russian}) {
        Localization->OverrideLanguage(language);
        for (const auto& [width, height] : {std::pair{1024, 768}, std::pair{1280, 720}, std::pair{1680, 720}}) {
            // The size is set before the show begins, so that the window is laid out for this
            // shape from its first frame.
            Engine::Screen::SetSize(width, height);
            // Without this the report of the round before would end the wait below at once, and
            // the picture could be taken before the video runs.
            PreparedSeconds.clear();
            const AdWindow& window = Show(VideoAd(), NewHandler());
            ASSERT_TRUE(StepUntil([this] { return !PreparedSeconds.empty(); }, 5));
            StepSeconds(1);
            const Testing::Screenshot shot(
                Engine::Format("ad_window_video_{0}_{1}x{2}", Engine::EnumName(language), width, height));
            // A frame number above zero shows that the video moves and that the picture is not
            // just its first frame.
            EXPECT_GT(Player(window).PlatformPlayer().GetFrame(), 0);
            Manager->ReleaseAdWindow();
        }
    }
    Engine::Screen::SetSize(1280, 720);
}

TEST_F(AdWindowTest, AHandlerDelayOfZeroShowsTheCloseButtonOnTheFirstFrame) {
    const auto handler = NewHandler();
    handler->CloseDelay = 0.0f;
    const AdWindow& window = Show(PictureAd(), handler);
    // The first frame is the one stepped inside Show. No countdown may flash up before the button.
    EXPECT_TRUE(IsShown(window, "Controls/Close"));
    EXPECT_FALSE(IsShown(window, "Controls/Countdown/Count"));
}

TEST_F(AdWindowTest, ReleasingTwiceIsHarmlessWithCachingAndLogsNoWindowWithout) {
    for (const bool isCached : {true, false}) {
        // The third argument decides whether a released window is kept for the next show or
        // destroyed.
        MakeManager(AdWindowSettings({}, {}, isCached));
        Mutes.clear();
        const auto handler = NewHandler();
        AdWindow& window = Show(PictureAd(), handler);
        Manager->ReleaseAdWindow();
        // With caching the manager still has its window and accepts the second call quietly.
        // Without caching there is none left, and it says so in the log.
        Manager->ReleaseAdWindow();
        Step();

        EXPECT_EQ(handler->Releases, 1) << isCached;
        // A picture does not mute the game, so the one entry comes from the release. The second
        // release must not add another.
        EXPECT_EQ(Mutes, std::vector<bool>{false}) << "the game's sound comes back either way";
        EXPECT_EQ(CountLogged("Torvane.AdWindowManager.ReleaseWindow: no window assigned"), isCached ? 0 : 1);
        EXPECT_EQ(window.Object().IsDestroyed(), !isCached);
        // This load also starts a new window in the round without caching, so its address must
        // differ from the old one.
        EXPECT_EQ(Manager->LoadAdWindow() == &window, isCached) << "a cached window serves the next show";
        TakeErrors();
    }
}

TEST_F(AdWindowTest, ATemplateWithoutTheCountdownTextEndsTheShowAsAnInvalidTemplate) {
    MakeManager(AdWindowSettings("TorvaneAdCommon/AdWindowWithoutProgressText"));
    const auto handler = NewHandler();
    // The failed check is logged while the template loads, yet a window is still handed out. The
    // show itself then ends with the reason, so the owner learns of it through its usual closing
    // call.
    const AdWindow& window = Show(PictureAd(), handler);

    EXPECT_EQ(handler->Closes, std::vector<CloseReason>{CloseReason::Error_InvalidTemplate});
    // The handler released the window inside that call, so it is already hidden when Show returns.
    EXPECT_FALSE(window.Object().IsActiveSelf());
    EXPECT_TRUE(
        HasLogged("Torvane.ValidateHelper.ValidateReference: context = 'Controls', no reference provided for "
                  "'_progressText'"));
    EXPECT_TRUE(
        HasLogged("Torvane.AdWindowManager.LoadWindowFromResources: validation failed at "
                  "'TorvaneAdCommon/AdWindowWithoutProgressText'"));
    TakeErrors();
}

TEST_F(AdWindowTest, TheManagerPreloadsOneWindowAndAMissingTemplateGivesNone) {
    // The preloading happened when SetUp created the manager, before any window was asked for.
    EXPECT_TRUE(HasLogged("Torvane.AdWindowManager.TryPreloadWindows: called"));
    IAdWindow* first = Manager->LoadAdWindow();
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(dynamic_cast<AdWindow&>(*first).Object().IsActiveSelf()) << "a loaded window starts hidden";
    // Loading again without a release gives the same window and not a second one.
    EXPECT_EQ(Manager->LoadAdWindow(), first);

    MakeManager(AdWindowSettings("TorvaneAdCommon/NoSuchWindow", false));
    EXPECT_EQ(Manager->LoadAdWindow(), nullptr);
    EXPECT_EQ(TakeErrors().size(), 1u);
    // With no window to give back this variant stays silent, whereas ReleaseAdWindow logs a
    // message in that case.
    Manager->TryReleaseAdWindow();
    EXPECT_FALSE(HasLogged("no window assigned"));
}

TEST_F(AdWindowTest, APortraitScreenTurnsTheWindowAndTakesTheTallCard) {
    Engine::Screen::SetSize(720, 1280);
    const auto handler = NewHandler();
    AdWindow& window = Show(PictureAd(), handler);
    EXPECT_TRUE(window.IsPortrait());
    EXPECT_EQ(window.Object().RequireComponent<Engine::CanvasScaler>().ReferenceResolution,
              (Engine::Vector2{720, 1280}));
    // The template's ratio of 1.7778, which is 16 by 9, is turned over for portrait and becomes
    // about 0.5625.
    EXPECT_NEAR(Part(window, "Ad").RequireComponent<Engine::AspectFitter>().GetRatio(), 1 / 1.7778f, 1e-4f);
    // The handler's default delay is 5 seconds, so after 5.5 the card that comes with the close
    // button is up.
    StepSeconds(5.5);
    const Testing::Screenshot shot("ad_window_English_720x1280");
    EXPECT_TRUE(IsShown(window, "Controls/PortraitPopup"));
    EXPECT_FALSE(IsShown(window, "Controls/LandscapePopup"));
    Manager->ReleaseAdWindow();

    Engine::Screen::SetSize(1280, 720);
    // The cached window is used again, so this checks that everything turned for portrait is
    // turned back. The old reference still names the window on show.
    Show(PictureAd(), NewHandler());
    EXPECT_FALSE(window.IsPortrait());
    EXPECT_EQ(window.Object().RequireComponent<Engine::CanvasScaler>().ReferenceResolution,
              (Engine::Vector2{1280, 720}));
    StepSeconds(5.1);
    EXPECT_TRUE(IsShown(window, "Controls/LandscapePopup"));
}

TEST_F(AdWindowTest, ReadsWellAtEveryShapeInBothLanguages) {
    for (const Engine::SystemLanguage language : {Engine::SystemLanguage::English, Engine::SystemLanguage::Russian}) {
        // The language is set before each show, because the window takes its texts from the
        // localization passed to Init.
        Localization->OverrideLanguage(language);
        for (const auto& [width, height] : {std::pair{1024, 768}, std::pair{1280, 720}, std::pair{1680, 720}}) {
            Engine::Screen::SetSize(width, height);
            AdWindow& window = Show(PictureAd(), NewHandler());
            // Past the default delay of 5 seconds, so the picture shows the close button and the
            // card with its longest texts.
            StepSeconds(5.5);
            const Testing::Screenshot shot(
                Engine::Format("ad_window_{0}_{1}x{2}", Engine::EnumName(language), width, height));
            EXPECT_EQ(TextOf(window, "Controls/LandscapePopup/Action/Label"),
                      language == Engine::SystemLanguage::English ? "Play now" : "Играть");
            Manager->ReleaseAdWindow();
        }
        IAdWindow& window = *Manager->LoadAdWindow();
        // The loader can be shown alone, with neither an ad nor a handler. No closing call can
        // come from it, so the test ends it with DeInit.
        window.InitLoader(Common, *Localization);
        Step(3);
        const Testing::Screenshot shot(Engine::Format("ad_window_loading_{0}", Engine::EnumName(language)));
        window.DeInit();
    }
    // The screen is shared by the tests, so the usual size is put back.
    Engine::Screen::SetSize(1280, 720);
}

}  // namespace
}  // namespace Torvane
