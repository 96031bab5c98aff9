/*
 * Opens and closes the pause over a running level, by the back key and by the HUD button, and
 * stacks the exit question on top of it. The window's showing, the game's paused flag and the blur
 * over the map have to move together, and the tests read each back after acting. A click on a
 * button that is still sliding in does nothing, so the StepSeconds waits before clicks are needed.
 * The back key, by contrast, works in the middle of a slide.
 */
#include "ui/level/pause/pause_window.h"

#include <gmock/gmock.h>

#include "devtools/mode/dev_mode_manager.h"
#include "engine/container/signal_bus.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
#include "engine/ui/canvas_group.h"
#include "fx/sound/audio_settings.h"
#include "level/states/game_manager.h"
#include "level/states/game_pause_manager.h"
#include "meta/lives/energy_manager.h"
#include "tests/ui/level/level_window_test.h"
#include "ui/framework/windows/game_window_manager.h"
#include "ui/level/canvas/ui_game_canvas.h"
#include "ui/level/hud/game_play_panel.h"
#include "ui/level/hud/game_play_pause_panel.h"
#include "ui/level/hud/hud_signals.h"
#include "ui/level/pause/exit_window.h"

namespace Game {
namespace {

using namespace testing;

/// The pause over a real level, and the question whether to leave it.
class PauseWindowTest : public Testing::LevelWindowTest {
protected:
    void SetUp() override {
        PlayLevel(1);
        // Read once the level is running, so that the tests measure only what leaving it costs.
        _lives = Get<EnergyManager>().GetCurrentEnergy();
    }

    static PauseWindow& Pause() { return Get<GameWindowManager>().GetWindow<PauseWindow>(); }
    static ExitWindow& Exit() { return Get<GameWindowManager>().GetWindow<ExitWindow>(); }
    static GameState State() { return Get<GameManager>().GetCurrentState(); }
    // The child's place among its siblings, by which the test of the drawing order tells whether
    // the layers have moved.
    static int SiblingIndex(std::string_view child) {
        return Get<UIGameCanvas>().GetChildTransform(child)->GetSiblingIndex();
    }

    /// The blur over the map, which also keeps taps off it.
    static bool IsBlurred() {
        const auto& blur =
            Get<UIGameCanvas>().GetChildTransform("UI2022/Blur")->RequireComponent<Engine::CanvasGroup>();
        // Both must hold, so a blur halfway through its fade does not count as blurred even if it
        // already stops taps.
        return blur.BlocksInput && blur.GetAlpha() > 0.99f;
    }

    int _lives = 0;
};

TEST_F(PauseWindowTest, TheBackKeyPausesThePlayResumesAndTheExitLeavesForTheMenuForOneLife) {
    PressBack();
    ASSERT_TRUE(Pause().IsShowing());
    EXPECT_TRUE(IsPaused());
    // Its buttons come alive only once the layouts have slid in.
    ClickOn(Pause(), "Middle/Play");
    EXPECT_TRUE(Pause().IsShowing());

    StepSeconds(1.5);
    ClickOn(Pause(), "Middle/Play");
    StepSeconds(1.5);
    EXPECT_FALSE(Pause().IsShowing());
    EXPECT_FALSE(IsPaused());
    EXPECT_EQ(State(), GameState::Gameplay);

    // The second opening goes through the HUD button, so both ways into the pause are covered.
    ClickOn(*Get<UIGameCanvas>().GetGamePlayPanel().PausePanel().Object().Find("Button"));
    ASSERT_TRUE(Pause().IsShowing());
    StepSeconds(1.5);
    ClickOn(Pause(), "Bottom/Exit");
    ASSERT_TRUE(Exit().IsShowing());
    // The pause's own buttons step aside under the question, and come back when the player stays.
    EXPECT_FALSE(Pause().IsLayoutVisible());
    StepSeconds(0.6);
    ClickOn(Exit(), "Window/Buttons/No");
    StepSeconds(1.5);
    EXPECT_FALSE(Exit().IsShowing());
    EXPECT_TRUE(Pause().IsShowing());
    EXPECT_TRUE(Pause().IsLayoutVisible());
    EXPECT_TRUE(IsPaused());

    ClickOn(Pause(), "Bottom/Exit");
    StepSeconds(0.6);
    ClickOn(Exit(), "Window/Buttons/Yes");
    // The state has changed by the time the click is done, but the life is counted only after the
    // menu has settled. A player who began with 5 lives must have 4.
    EXPECT_EQ(State(), GameState::Menu);
    SettleInTheMenu();
    EXPECT_EQ(Get<EnergyManager>().GetCurrentEnergy(), _lives - 1);
}

TEST_F(PauseWindowTest, TheBackKeyClosesTheExitQuestionThenThePauseAndNeverLeavesThePlayPaused) {
    // Pressed again and again while the layouts slide, the key leaves the pause and the play in step.
    for (int press = 1; press <= 3; ++press) {
        PressBack();
        // Odd presses open the pause and even ones close it: presses 1, 2 and 3 give shown,
        // hidden, shown. The loop therefore ends with the pause open, which the checks after the
        // wait rely on.
        EXPECT_EQ(Pause().IsShowing(), press % 2 == 1) << press;
    }
    StepSeconds(1.5);
    EXPECT_TRUE(Pause().IsShowing());
    EXPECT_TRUE(IsPaused());
    PressBack();
    StepSeconds(1.5);
    EXPECT_FALSE(Pause().IsShowing());
    EXPECT_FALSE(IsPaused());

    PressBack();
    StepSeconds(1.5);
    ClickOn(Pause(), "Bottom/Exit");
    StepSeconds(0.6);
    // This press belongs to the question alone; the pause beneath it needs a press of its own.
    PressBack();
    StepSeconds(1);
    EXPECT_FALSE(Exit().IsShowing());
    EXPECT_TRUE(Pause().IsShowing());
    // The blur beneath belongs to the pause, which still shows.
    EXPECT_TRUE(IsBlurred());

    PressBack();
    StepSeconds(1.5);
    EXPECT_FALSE(Pause().IsShowing());
    EXPECT_FALSE(IsPaused());
    // BlocksInput is read by itself here, because IsBlurred() would already be false for a blur at
    // an alpha of 0.9 that still kept taps off the map.
    EXPECT_FALSE(
        Get<UIGameCanvas>().GetChildTransform("UI2022/Blur")->RequireComponent<Engine::CanvasGroup>().BlocksInput);
    // Closing the question with the back key counts as staying, so no life is taken.
    EXPECT_EQ(Get<EnergyManager>().GetCurrentEnergy(), _lives);
}

TEST_F(PauseWindowTest, TheSwitchesFlipTheSoundsAndTheDrawingOrderComesBack) {
    // Both places are noted before the pause opens, as opening it moves the layers. With 4 and 7
    // at the start, FXDroppableResources must stand at 7 under the pause, and the two must be back
    // at 4 and 7 once it has closed.
    const int droppable = SiblingIndex("FXDroppableResources");
    const int hud = SiblingIndex("UI2022");
    auto& audio = Get<Systems::AudioSettings>();
    const bool music = audio.GetMusicEnabled();
    PressBack();
    EXPECT_EQ(SiblingIndex("FXDroppableResources"), hud);
    StepSeconds(1.5);
    ClickOn(Pause(), "Middle/Switches/Music");
    EXPECT_EQ(audio.GetMusicEnabled(), !music);
    // The Off mark shows when the music is off, which after one flip is the value it had before:
    // if the music was on, it is now off and the mark is active.
    EXPECT_EQ(Part(Pause(), "Middle/Switches/Music/Off").IsActiveSelf(), music);
    ClickOn(Pause(), "Middle/Switches/Music");
    EXPECT_EQ(audio.GetMusicEnabled(), music);

    PressBack();
    StepSeconds(1.5);
    EXPECT_EQ(SiblingIndex("FXDroppableResources"), droppable);
    EXPECT_EQ(SiblingIndex("UI2022"), hud);
}

TEST_F(PauseWindowTest, ThePauseButtonOpensThePauseOnlyWhenTheGameMayBePaused) {
    GamePlayPausePanel& panel = Get<UIGameCanvas>().GetGamePlayPanel().PausePanel();
    SceneObject& button = *panel.Object().Find("Button");
    // Pauses the play without opening the window, so the click meets a paused game with no pause
    // showing.
    Get<GamePauseManager>().SetGamePaused(true);
    ClickOn(button);
    EXPECT_FALSE(Pause().IsShowing()) << "while the play is already paused";
    Get<GamePauseManager>().SetGamePaused(false);

    // A tutorial holds the button while it shows.
    Get<SignalBus>().Fire(UIGamePauseButtonToggleSignal{.Enabled = false});
    ClickOn(button);
    EXPECT_FALSE(Pause().IsShowing()) << "while the button is held";
    Get<SignalBus>().Fire(UIGamePauseButtonToggleSignal{.Enabled = true});

    // With both obstacles gone the same click must work, which shows that the refusals above came
    // from them and not from a click that missed.
    ClickOn(button);
    ASSERT_TRUE(Pause().IsShowing());
    StepSeconds(1.5);
    const auto& hiding = button.RequireComponent<Engine::CanvasGroup>();
    EXPECT_LT(hiding.GetAlpha(), 0.01f) << "the button and the timer step aside under the pause";
}

TEST_F(PauseWindowTest, OnlyDevelopersSeeTheLevelsNumbersAndCheats) {
    PressBack();
    StepSeconds(1.5);
    EXPECT_FALSE(Part(Pause(), "Stats").IsActiveSelf());
    EXPECT_FALSE(Part(Pause(), "Cheats").IsActiveSelf());
    PressBack();
    StepSeconds(1.5);

    // The flag changes while the pause is closed, and the next opening has to show the panels.
    Get<DevModeManager>().DevModeFlag = true;
    PressBack();
    StepSeconds(1.5);
    EXPECT_TRUE(Part(Pause(), "Stats").IsActiveSelf());
    const std::string text = Part(Pause(), "Stats/Text").RequireComponent<Engine::Text>().GetText();
    // Only the labels and their line breaks are matched, since the values depend on how the play
    // has gone.
    EXPECT_THAT(text, StartsWith("Level progress: "));
    EXPECT_THAT(text, HasSubstr("%\nActions: "));
    EXPECT_THAT(text, HasSubstr("\nAssist: "));
    EXPECT_THAT(text, HasSubstr("\nChallenge time: "));
    EXPECT_THAT(text, HasSubstr("\nBoosts used: "));

    // A cheat closes the pause before it acts.
    ClickOn(Pause(), "Cheats/Content/Lose");
    StepSeconds(3);
    EXPECT_FALSE(Pause().IsShowing());
}

}  // namespace
}  // namespace Game
