/*
 * Checks when idle props break into another clip, using the clip name, the time scale and the
 * track time as evidence. Most tests build the same template of props and pick one by name; the
 * last spawns an object with states, whose prop also depends on the current state and on work in
 * progress. Pausing goes through GamePauseManager and the win arrives as a signal on the bus. The
 * sampling times are chosen around the clip lengths given below, so the two must change together.
 */
#include "engine/animation/figure_renderer.h"
#include "engine/assets/templates/template.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "level/states/game_pause_manager.h"
#include "level/states/game_state_signals.h"
#include "tests/interactables/kinds/map_kind_test.h"

namespace Game::Fakes {
namespace {

/// Props of the worker's figure: its idle clip lasts 3.2 s, its wave 1.3 s and its salute 1.2 s.
class IdleAnimationTest : public MapKindTest {
protected:
    static FigureRenderer& Figure(SceneObject& parent, const char* name) {
        return parent.FindDescendant(name)->RequireComponent<FigureRenderer>();
    }
};

TEST_F(IdleAnimationTest, AnIdleWavesOnItsPauseIsSkippedWhileOneStillPlaysAndNeedsNamesToPlayAtAll) {
    SceneObject& props = Instantiate(Asset<Template>("tests/idle_props"));
    Step();
    FigureRenderer& idler = Figure(props, "Idler");
    FigureRenderer& quiet = Figure(props, "Quiet");

    std::vector<std::string> clips;
    // The samples fall at 1.1, 2.1, 2.4 and 3.1 s with a pause of 1 s. The wave from 1 s lasts
    // until 2.3 s, so the pause ending at 2 s is skipped, 2.4 s finds the idle, and 3.1 s finds
    // the wave begun at 3 s.
    for (const float seconds : {1.1f, 1.0f, 0.3f, 0.7f}) {
        StepSeconds(seconds);
        clips.push_back(idler.GetClipName());
    }
    // The second pause ends during the wave and is skipped; the third waves again.
    EXPECT_EQ(clips, (std::vector<std::string>{"wave", "wave", "idle", "wave"}));
    EXPECT_EQ(quiet.GetClipName(), "idle");
}

TEST_F(IdleAnimationTest, AnIdleStandsStillWhileTheGameIsPaused) {
    SceneObject& props = Instantiate(Asset<Template>("tests/idle_props"));
    Step();
    StepSeconds(0.8);
    Get<GamePauseManager>().SetGamePaused(true);
    StepSeconds(1.5);
    EXPECT_EQ(Figure(props, "Idler").GetClipName(), "idle");

    Get<GamePauseManager>().SetGamePaused(false);
    // Time before the pause still counts: 0.8 + 0.3 = 1.1 s passes the 1 s mark, while 0.3 s alone
    // would not. The 1.5 s spent paused add nothing.
    StepSeconds(0.3);
    EXPECT_EQ(Figure(props, "Idler").GetClipName(), "wave");
}

TEST_F(IdleAnimationTest, TheRacoonSalutesOnceThenIdlesAndLoopsItsSaluteAfterTheWin) {
    SceneObject& props = Instantiate(Asset<Template>("tests/idle_props"));
    Step();
    FigureRenderer& racoon = Figure(props, "Racoon");
    EXPECT_EQ(racoon.GetClipName(), "salute");
    // The salute lasts 1.2 s, so it has ended by now.
    StepSeconds(1.4);
    EXPECT_EQ(racoon.GetClipName(), "idle");

    Bus().Fire(GameStateChangedSignal{.NewGameState = GameState::Victory, .OldGameState = GameState::Gameplay});
    // The clip is checked without a step in between, so the prop must answer the signal at once.
    EXPECT_EQ(racoon.GetClipName(), "salute");
    EXPECT_TRUE(racoon.GetCurrent()->Loop);
}

TEST_F(IdleAnimationTest, APeriodicPropRestsOnItsFrameAndPlaysForwardWithinItsFirstPeriodUnlessItHasNone) {
    SceneObject& props = Instantiate(Asset<Template>("tests/idle_props"));
    Step();
    const TrackHandle periodic = Figure(props, "Periodic").GetCurrent();
    const TrackHandle never = Figure(props, "Never").GetCurrent();
    EXPECT_FLOAT_EQ(periodic->TimeScale, 0);
    EXPECT_FLOAT_EQ(periodic->GetTime(), 1);

    // Its first period is at most 2 s and its first extra wait at most 2 s more.
    bool hasPlayed = false;
    // 42 steps of 0.1 s make 4.2 s, just beyond the longest possible wait of 2 + 2 s.
    for (int frame = 0; frame < 42; ++frame) {
        StepSeconds(0.1);
        // The result is latched because the prop may play and rest again before the loop ends.
        hasPlayed = hasPlayed || periodic->TimeScale > 1;
        EXPECT_FLOAT_EQ(never->TimeScale, 0);
    }
    EXPECT_TRUE(hasPlayed);
}

TEST_F(IdleAnimationTest, APauseIdlePropPlaysOnlyWhileItsStateIsCurrentIdleAndInPlay) {
    StateController& object = Spawn("tests/pause_idle", 1);
    Step();
    FigureRenderer& prop = Figure(object.Object(), "Prop");
    // Here the renderer's own TimeScale is read, not that of its track as in the test above.
    EXPECT_FLOAT_EQ(prop.TimeScale, 0);

    StepSeconds(2.1);
    EXPECT_FLOAT_EQ(prop.TimeScale, 1);
    StepSeconds(1.4);
    EXPECT_FLOAT_EQ(prop.TimeScale, 0);

    // At work, paused, or on another state, its pause does not run down.
    object.OnInteractionStarted();
    // Each of the three waits of 2.5 s is longer than the 2.1 s that set the prop going at first,
    // so a pause that kept running through any of them would have ended. Back on its idle state,
    // the prop needs less than 2 s more.
    StepSeconds(2.5);
    object.OnInteractionCancelled();
    Get<GamePauseManager>().SetGamePaused(true);
    StepSeconds(2.5);
    Get<GamePauseManager>().SetGamePaused(false);
    object.SetState(1);
    StepSeconds(2.5);
    EXPECT_FLOAT_EQ(prop.TimeScale, 0);
    object.SetState(0);
    StepSeconds(1.9);
    EXPECT_FLOAT_EQ(prop.TimeScale, 1);
}

}  // namespace
}  // namespace Game::Fakes
