/*
 * Checks what ends the wait before play on a loaded level. A pause window leaves the level in
 * PreGameplay, while a comic bubble shown after it moves the level on to Gameplay. Frames are
 * stepped after each window is shown, before the state is read.
 */
#include "level/states/entities/pre_gameplay_state.h"

#include <gmock/gmock.h>

#include "level/states/game_manager.h"
#include "tests/level/authoring/level_test.h"
#include "ui/framework/windows/game_window_manager.h"
#include "ui/level/comics/comics_bubble_window.h"
#include "ui/level/pause/pause_window.h"

namespace Game {
namespace {

using Testing::LevelTest;

class PreGameplayStateTest : public LevelTest {
protected:
    static GameState State() { return Get<GameManager>().GetCurrentState(); }
    static GameWindowManager& Windows() { return Get<GameWindowManager>(); }
};

TEST_F(PreGameplayStateTest, AComicBubbleStartsPlayAlsoUnderThePauseWindow) {
    LoadLevel(0);
    ASSERT_EQ(State(), GameState::PreGameplay);
    Windows().Show<PauseWindow>();
    // Thirty frames with the pause window alone change nothing, so the later switch is the
    // bubble's doing.
    Step(30);
    ASSERT_TRUE(Windows().IsShowingWindow<PauseWindow>());
    EXPECT_EQ(State(), GameState::PreGameplay);

    Windows().Show<ComicsBubbleWindow>({ComicsBubbleWindow::WindowParams{.Id = "dialogue.storm.4"}});
    Step(3);
    ASSERT_TRUE(Windows().IsShowingWindow<ComicsBubbleWindow>());
    EXPECT_EQ(State(), GameState::Gameplay);
}

}  // namespace
}  // namespace Game
