/*
 * Walks from the home screen through the briefing and its story into the level, using nothing but
 * pointer and key input. The fixture's constructor brings the game to the menu with the first
 * level's real record, and OpenTheBriefingFromHome takes it to a briefing that can be started.
 * From there the tests play the story, skip it, or back out. Since loading and animation take a
 * varying number of frames, most waits poll a condition with StepUntil before the next input is
 * sent.
 */
#include <gmock/gmock.h>

#include "content/levels/level_settings_lookup.h"
#include "content/scenes/scene_manager.h"
#include "engine/assets/assets.h"
#include "engine/graphics/screen.h"
#include "engine/input/input_queue.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "level/settings/level_settings.h"
#include "level/settings/level_settings_signals.h"
#include "level/states/game_manager.h"
#include "tests/app/game_test.h"
#include "tests/level/settings/fake_level_settings_provider.h"
#include "ui/framework/windows/window_manager.h"
#include "ui/level/briefing/briefing_window.h"
#include "ui/level/dialogue/dialogue_window.h"
#include "ui/level/dialogue/dialogue_window_changed_signal.h"
#include "ui/menu/home/hs_play_button.h"

namespace Game {
namespace {

using namespace testing;
using Testing::GameTest;

/// The real game, from the menu to play, by the pointer alone.
class BriefingPlayTest : public GameTest {
protected:
    BriefingPlayTest() {
        LoadProject();
        SettleInTheMenu();
        // The game tests' packs hand out the records that a test chooses: this one is the first level's own.
        const std::string record = LevelSettingsLookup::GetKey("", 0, GameLevelGroup::A);
        // The record has to be in place before the signal that announces it. The wait for the
        // cover comes last, so that the first click of a test meets the menu itself.
        Get<Fakes::FakeLevelSettings>().Records[0] = *Assets::Load<LevelSettings>(record);
        Bus().Fire(LevelSettingsUpdatedSignal{});
        WaitForTheCover();
        Step();
    }

    static WindowManager& Manager() { return Get<WindowManager>(); }
    static GameState State() { return Get<GameManager>().GetCurrentState(); }

    // Moves, steps and only then clicks, so the target has had a frame under the pointer before
    // the press.
    void ClickAt(Vector2 point) {
        InputQueue::MoveMouse(point);
        Step();
        InputQueue::Click(point);
        Step(2);
    }
    void ClickOn(SceneObject& object) { ClickAt(RectTransform::Of(object).GetScreenRect().Center()); }

    /// From the home screen's play button to the briefing, ready for its Start.
    void OpenTheBriefingFromHome() {
        ClickOn(*Get<HSPlayButton>().Object().Find("Button"));
        ASSERT_TRUE(StepUntil([] { return Manager().IsShowingWindow<BriefingWindow>(); }, 5));
        // A showing window is not enough: the spinner turns off when the level's data has arrived.
        // The 30 steps that follow let the window settle before Start is clicked.
        ASSERT_TRUE(
            StepUntil([] { return !Get<BriefingWindow>().Object().Find("Window/Main/Spinner")->IsActiveSelf(); }));
        Step(30);
    }
};

TEST_F(BriefingPlayTest, StartInTheMenuPlaysTheStoryAndThenTheLevel) {
    // Recording must begin before the story opens, or the first of the two signals expected below
    // would be missed.
    const auto& dialogue = Record<DialogueWindowChangedSignal>();
    OpenTheBriefingFromHome();
    ClickOn(*Get<BriefingWindow>().Object().Find("Window/Start"));
    ASSERT_TRUE(StepUntil([] { return Manager().IsShowingWindow<DialogueWindow>(); }, 5));
    EXPECT_EQ(State(), GameState::Menu) << "the level waits for the story";

    SceneObject& line = *Manager().GetWindow<DialogueWindow>().Object().Find("Window/Speech");
    // Taps until the story closes, ten times at most, so a story that never ends fails the check
    // after the loop instead of hanging the test. The pause before each tap gives the line time to
    // play.
    for (int taps = 0; taps < 10 && Manager().IsShowingWindow<DialogueWindow>(); ++taps) {
        StepSeconds(1.1);
        ClickOn(line);
    }
    EXPECT_FALSE(Manager().IsShowingWindow<DialogueWindow>());
    ASSERT_EQ(dialogue.size(), 2u);

    ASSERT_TRUE(StepUntil([] { return State() == GameState::PreGameplay && Get<SceneManager>().IsReady(); }));
    WaitForTheCover();
    EXPECT_FALSE(Manager().IsShowingAny());
    // The level stays in PreGameplay until it is tapped; the point is mid-width and a little off
    // mid-height, at (500, 450) on a 1000 by 1000 screen.
    ClickAt({Screen::Width() * 0.5f, Screen::Height() * 0.45f});
    EXPECT_TRUE(StepUntil([] { return State() == GameState::Gameplay; }, 5));
}

TEST_F(BriefingPlayTest, TheBackKeyInTheStorySkipsItAndTheLevelStillLoads) {
    OpenTheBriefingFromHome();
    ClickOn(*Get<BriefingWindow>().Object().Find("Window/Start"));
    ASSERT_TRUE(StepUntil([] { return Manager().IsShowingWindow<DialogueWindow>(); }, 5));
    InputQueue::TapKey(Key::Escape);
    // The step between the two taps gives each key press a frame of its own.
    Step();
    InputQueue::TapKey(Key::Escape);
    ASSERT_TRUE(StepUntil([] { return State() == GameState::PreGameplay && Get<SceneManager>().IsReady(); }));
    WaitForTheCover();
    EXPECT_FALSE(Manager().IsShowingAny());
}

TEST_F(BriefingPlayTest, TheBackKeyOnTheBriefingLeavesTheHomeScreenFreeToPlayAgain) {
    OpenTheBriefingFromHome();
    InputQueue::TapKey(Key::Escape);
    Step(40);
    EXPECT_FALSE(Manager().IsShowingAny());
    EXPECT_EQ(State(), GameState::Menu);
    // Opening once more runs the helper's own checks again, which would fail if the closed
    // briefing still blocked the play button.
    OpenTheBriefingFromHome();
}

}  // namespace
}  // namespace Game
