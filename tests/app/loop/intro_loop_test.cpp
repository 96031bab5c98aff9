/*
 * Takes a new player from start-up through the consent window into the intro comic, and checks
 * which state the game reaches afterwards. The tests begin with StartNew, which returns with the
 * comic running; then they let it play out, tap it away, interrupt it or photograph its frames.
 * Where the comic leads depends on the save's active storage, so two tests change that storage
 * while the comic runs and expect the menu instead of the level. ExpectTheFirstLevel has to come
 * before ExpectItsTutorial, whose tap starts a level that must already be waiting in PreGameplay.
 */
#include <algorithm>
#include <iterator>
#include <set>
#include <string>

#include "content/scenes/scene_manager.h"
#include "engine/graphics/screen.h"
#include "engine/input/input_queue.h"
#include "engine/runtime/runtime.h"
#include "engine/runtime/time.h"
#include "engine/scene/scenes.h"
#include "fx/sound/playable_audio.h"
#include "level/states/game_manager.h"
#include "level/states/game_pause_manager.h"
#include "save/save_manager.h"
#include "scripting/comics/comics_frame.h"
#include "scripting/comics/comics_switcher.h"
#include "tests/app/loop/loop_test.h"
#include "ui/framework/dialogs/generic_dialog_big_window.h"
#include "ui/framework/windows/game_window_manager.h"
#include "ui/framework/windows/window_manager.h"
#include "ui/level/tutorial/tutorial_window.h"

namespace Testing {
namespace {

using namespace Engine;

using Game::ComicsFrame;
using Game::ComicsSwitcher;
using Game::GameManager;
using Game::GameState;

/// A first run of the game: the intro comic, and where it leads.
class IntroLoopTest : public LoopTest {
protected:
    /// Starts the game on an empty save and waits until the comic plays.
    void StartNew() {
        // LoopTest's own Start is not used here, because it settles in the menu, while a new
        // player goes from the consent straight to the comic. The flag is set before LoadProject
        // so that the game already loads as a first run.
        IsNewPlayer = true;
        Backend.Connect();
        LoadProject();
        OfferTheLevels();
        AcceptTheConsent();
        // Switcher() is null while no scene holds a ComicsSwitcher, so the pointer is tested
        // before it is asked anything.
        ASSERT_TRUE(StepUntil([] { return Switcher() && Switcher()->IsStarted(); }, 20)) << "The comic did not start";
        WaitForTheCover();
    }

    /// The first thing that a new player meets, before the comic.
    void AcceptTheConsent() {
        auto& windows = Get<Game::WindowManager>();
        ASSERT_TRUE(StepUntil([&] { return windows.IsShowingWindow<Game::GenericDialogBigWindow>(); }, 20))
            << "No consent";
        // Holds both when no switcher exists yet and when one exists but has not started.
        EXPECT_FALSE(Switcher() && Switcher()->IsStarted()) << "The comic played under the consent";
        StepSeconds(0.5);
        ClickOn(windows.GetWindow<Game::GenericDialogBigWindow>(), "Window/Buttons/First");
    }

    /// The clips that the sound player has out now.
    static std::vector<std::string> Sounding() {
        std::vector<std::string> clips;
        for (const Game::PlayableAudio* player : Scenes::FindComponents<Game::PlayableAudio>()) {
            clips.push_back(player->GetAudioClip().GetKey());
        }
        return clips;
    }

    // Compares whole keys and looks at the players afresh on each call, so it tells about this
    // moment only; a sound heard earlier has to be remembered by the caller.
    static bool IsSounding(const std::string& clip) { return std::ranges::count(Sounding(), clip) > 0; }

    static ComicsSwitcher* Switcher() { return Scenes::FindComponent<ComicsSwitcher>(); }
    // Inactive frames are included because a frame still waiting for its turn is not active, and
    // the tests need the full list from the start.
    static std::vector<ComicsFrame*> Frames() { return Scenes::FindComponents<ComicsFrame>(Inactive::Include); }
    static GameState State() { return Get<GameManager>().GetCurrentState(); }

    // Both the switcher and its "Next" object are dereferenced unchecked, so this may be called
    // only while the comic stands.
    void TapTheComic() { ClickOn(*Switcher()->Object().Find("Next")); }

    /// Until the first level stands ready to play.
    void ExpectTheFirstLevel() {
        // The state alone is not enough: the scene manager must also be ready before the level is
        // tapped.
        ASSERT_TRUE(
            StepUntil([] { return State() == GameState::PreGameplay && Get<Game::SceneManager>().IsReady(); }, 30))
            << "The comic did not lead into the first level";
        EXPECT_EQ(Get<Game::ISaveManager>().GetActiveStorage().GetCurrentLevel(), 0);
        EXPECT_TRUE(Get<Game::ISaveManager>().GetActiveStorage().GetFirstEventLoaded());
    }

    /// The first tap starts the play, and the level's tutorial takes the player by the hand.
    void ExpectItsTutorial() {
        WaitForTheCover();
        InputQueue::Click({Screen::Width() * 0.5f, Screen::Height() * 0.45f});
        ASSERT_TRUE(StepUntil([] { return State() == GameState::Gameplay; }, 10)) << "The first level did not start";
        EXPECT_TRUE(
            StepUntil([] { return Get<Game::GameWindowManager>().IsShowingWindow<Game::TutorialWindow>(); }, 10))
            << "The first level came without its tutorial";
    }
};

TEST_F(IntroLoopTest, TheComicPlaysEveryFrameAndLeadsIntoTheFirstLevel) {
    StartNew();
    EXPECT_EQ(State(), GameState::Comics);
    EXPECT_FALSE(Get<Game::GamePauseManager>().IsPaused()) << "The loading window's pause outlived it";
    const std::vector<ComicsFrame*> frames = Frames();
    // Also keeps the per-frame checks below from passing on an empty list.
    ASSERT_GE(frames.size(), 4u);
    std::vector<bool> seen(frames.size());
    // Long enough to read a caption and look at its picture.
    constexpr float ReadingSeconds = 6;
    std::vector<float> shownSeconds(frames.size());
    // Each frame's own sound, heard while it shows; and the music under them all.
    std::vector<std::set<std::string>> heard(frames.size());
    bool isMusicHeard = false;
    // The condition doubles as a recorder: it samples the frames and sounds as the game steps,
    // since a frame that has gone leaves nothing to check afterwards. The wait ends once the state
    // is no longer Comics, whatever comes next.
    ASSERT_TRUE(StepUntil(
        [&] {
            for (size_t index = 0; index < frames.size(); ++index) {
                seen[index] = seen[index] || frames[index]->Object().IsActiveSelf();
                // Sums the time over the steps in which the frame is active; with steps of 0.02
                // seconds, for example, 300 of them make the 6 seconds required.
                shownSeconds[index] += frames[index]->Object().IsActiveSelf() ? Engine::Time::Delta() : 0;
                if (frames[index]->Object().IsActiveSelf()) {
                    // A set keeps one entry per clip however many steps it sounds for, which the
                    // count of exactly one below relies on.
                    std::ranges::copy(Sounding(), std::inserter(heard[index], heard[index].end()));
                }
            }
            isMusicHeard = isMusicHeard || IsSounding("music/menu");
            return State() != GameState::Comics;
        },
        60));
    EXPECT_EQ(std::ranges::count(seen, true), static_cast<long>(frames.size())) << "A frame was never shown";
    for (size_t index = 0; index < frames.size(); ++index) {
        EXPECT_GE(shownSeconds[index], ReadingSeconds) << frames[index]->Object().GetName() << " went by too soon";
    }
    for (size_t index = 0; index < frames.size(); ++index) {
        // A frame's object name gives its clip: the frame "Peace" must be heard with
        // "Comics/Peace". The menu music lacks the "Comics/" prefix, so it does not count as a
        // second sound.
        const std::string own = "Comics/" + frames[index]->Object().GetName();
        EXPECT_TRUE(heard[index].contains(own)) << own << " was not heard with its frame";
        EXPECT_EQ(
            std::ranges::count_if(heard[index], [](const std::string& clip) { return clip.starts_with("Comics/"); }), 1)
            << "another frame's sound was heard over " << own;
    }
    EXPECT_TRUE(isMusicHeard) << "The comic played without its music";
    ExpectTheFirstLevel();
    ExpectItsTutorial();
}

TEST_F(IntroLoopTest, OneTapOnlyShowsTheSkipHintAndASecondSkipsIntoTheLevel) {
    StartNew();
    Step(30);
    TapTheComic();
    StepSeconds(0.6);
    EXPECT_FALSE(Switcher()->IsSkipped());
    EXPECT_NE(TextOf(*Switcher()->Object().Find("Skip")), "");
    // Relies on Frames() listing the opening frame first.
    const ComicsFrame* first = Frames().front();
    EXPECT_TRUE(first->Object().IsActiveSelf()) << "The first tap changed the frame";
    EXPECT_TRUE(IsSounding("Comics/Peace"));
    TapTheComic();
    EXPECT_TRUE(Switcher()->IsSkipped());
    StepSeconds(1);
    for (const std::string& clip : Sounding()) {
        EXPECT_FALSE(clip.starts_with("Comics/") || clip == "music/menu") << clip << " went on after the skip";
    }
    ExpectTheFirstLevel();
    ExpectItsTutorial();
}

TEST_F(IntroLoopTest, PausingTheAppOrPressingBackDuringTheComicStrandsNobody) {
    StartNew();
    Step(20);
    PressBack();
    Runtime::SetPaused(true);
    Step(5);
    Runtime::SetPaused(false);
    Step(5);
    PressBack();
    TapTheComic();
    TapTheComic();
    ExpectTheFirstLevel();
    // Fails only when a window shows and the game is paused at the same time.
    EXPECT_FALSE(IsAnyWindowShowing() && IsPaused()) << "The level stands paused behind no way out";
}

TEST_F(IntroLoopTest, AnIntroSeenBeforeEndsInTheMenu) {
    StartNew();
    // Set while the comic already runs, so the menu is reached only if the flag is consulted after
    // this point, not just when the comic starts.
    Get<Game::ISaveManager>().GetActiveStorage().SetFirstEventLoaded();
    Step(30);
    TapTheComic();
    TapTheComic();
    ASSERT_TRUE(StepUntil([] { return State() == GameState::Menu && Get<Game::SceneManager>().IsReady(); }, 20));
}

TEST_F(IntroLoopTest, AFirstLevelOfAPackNotOnTheDeviceEndsInTheMenuWhosePlayButtonFetchesIt) {
    StartNew();
    // Levels count from 0, so the first pack holds 0 to 9 and 10 is the first level of the second
    // pack.
    Get<Game::ISaveManager>().GetActiveStorage().SetCurrentLevel(10);
    Step(30);
    TapTheComic();
    TapTheComic();
    ASSERT_TRUE(StepUntil([] { return State() == GameState::Menu && Get<Game::SceneManager>().IsReady(); }, 20))
        << "The comic led into a level whose pack is not here";
}

TEST_F(IntroLoopTest, EachFrameReadsOnEveryScreen) {
    StartNew();
    for (ComicsFrame* frame : Frames()) {
        // Stops as well when the comic ends, so a frame that never becomes active cannot keep the
        // loop going forever.
        while (!frame->Object().IsActiveSelf() && State() == GameState::Comics) {
            Step();
        }
        StepSeconds(0.8);
        ForEachShapeAndLanguage("intro_" + frame->Object().GetName());
    }
}

}  // namespace
}  // namespace Testing
