/*
 * Unpauses the loaded level and holds it until play is started. Start also reports the first level
 * start of a save, and Tick asks IsInputTriggered each time and moves on to Gameplay when it
 * agrees.
 */
#include "level/states/entities/pre_gameplay_state.h"

#include "analytics/game_analytics.h"
#include "content/scenes/scene_manager.h"
#include "level/states/game_manager.h"
#include "level/states/game_pause_manager.h"
#include "map/input/i_input_manager.h"
#include "save/save_manager.h"
#include "ui/framework/windows/window_manager_mirrors.h"
#include "ui/level/comics/comics_bubble_window.h"
#include "ui/level/loading/loading_level_window.h"
#include "ui/level/pause/pause_window.h"
#include "ui/level/tutorial/tutorial_window.h"

namespace Game {

void PreGameplayState::Start(const GameStateArgs& /*args*/) {
    _pauseManager->SetGamePaused(false);
    ISaveStorage& storage = _saveManager->GetActiveStorage();
    if (!storage.GetFirstEventLevelStarted()) {
        _analytics->FirstInteractionLevelStarted();
        storage.SetFirstEventLevelStarted();
        // Saved at once, so the event is not reported again if the game ends before the next save.
        _saveManager->Save();
    }
    SetReady(true);
}

void PreGameplayState::Tick() {
    if (IsInputTriggered()) {
        _gameManager->ChangeState(GameState::Gameplay);
    }
}

bool PreGameplayState::IsInputTriggered() const {
    // The level's window manager may be null, and then no bubble or pause window counts as
    // showing.
    const GameWindowManager* levelWindows = _gameWindowManagerMirror->GetManager();
    // A tutorial step or a comic bubble over the level starts play as a first tap would.
    const bool isScripted = TutorialWindow::IsShowingIn(levelWindows) ||
                            (levelWindows && levelWindows->IsShowingWindow<ComicsBubbleWindow>());
    const bool isPauseShowing = levelWindows && levelWindows->IsShowingWindow<PauseWindow>();
    const bool isTapped = _inputManager->IsPointerDown() && !_inputManager->IsPointerOverUI() && !isPauseShowing;
    const bool isLoadingShowing = _windowManager->IsShowingWindow<LoadingLevelWindow>();
    // An open pause window blocks a tap but not a scripted start, while the loading window blocks
    // both. The state is checked because the question can also be asked from outside Tick, when
    // another state is current.
    return (isTapped || isScripted) && !isLoadingShowing && _gameManager->GetCurrentState() == GameState::PreGameplay &&
           _sceneManager->IsReady();
}

}  // namespace Game
