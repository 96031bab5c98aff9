/*
 * Gives up a level that stays in play too long, one small move at each step. Every step first
 * brings the cached state up to date, and a change of state is what arms or stops the wall-clock
 * countdown. Once the timer's flag is up during play, the steps pause the game, press exit and
 * confirm it, and the window showing at the time decides which move comes next.
 */
#include "devtools/bot/behaviours/go_to_menu_bot_behavior.h"

#include "core/logging/log.h"
#include "devtools/bot/bot_actions.h"
#include "devtools/bot/bot_signals.h"
#include "engine/container/signal_bus.h"
#include "level/states/game_manager.h"
#include "level/states/game_pause_manager.h"
#include "save/save_manager.h"
#include "ui/framework/windows/window_manager_mirrors.h"
#include "ui/level/pause/exit_window.h"
#include "ui/level/pause/pause_window.h"

namespace Game {

void GoToMenuBotBehavior::Step() {
    FollowState(_gameManager->GetCurrentState());
    if (_cachedState == GameState::Gameplay && _isTimerElapsed) {
        GiveUp();
    }
}

void GoToMenuBotBehavior::FollowState(GameState state) {
    if (state == _cachedState) {
        // Without this return every step would start the countdown anew and it would never run
        // out.
        return;
    }
    const GameState before = _cachedState;
    _cachedState = state;
    // A level met already in play, whose preparation the bot did not see, is watched from the moment it takes over.
    const bool isTakenOver = state == GameState::Gameplay && before != GameState::PreGameplay;
    // Going from PreGameplay to Gameplay matches neither branch, so the countdown begun in
    // preparation runs on: after 20 seconds of preparation, 580 of the 600 are left for play.
    if (state == GameState::Victory) {
        _isTimerElapsed = false;
        _timer.Stop();
    } else if (state == GameState::PreGameplay || isTakenOver) {
        _isTimerElapsed = false;
        _timer.Start(TimerEnd, [this] {
            // The timer's thread touches nothing but the flag.
            _isTimerElapsed = true;
        });
    }
}

void GoToMenuBotBehavior::GiveUp() {
    GameWindowManager* levelWindows = _gameWindowManagerMirror->GetManager();
    if (levelWindows == nullptr) {
        return;
    }
    if (!_gamePauseManager->IsPaused()) {
        _gamePauseManager->SetGamePaused(true);
        levelWindows->Show<PauseWindow>();
        return;
    }
    // Asked for before the pause window, which would otherwise get its exit click again if it
    // still shows underneath.
    if (auto* exitWindow = BotActions::FindShowing<ExitWindow>(levelWindows)) {
        ISaveStorage& storage = _saveManager->GetActiveStorage();
        const int level = storage.GetCurrentLevel();
        // The level is read before the save moves on: a saved 4 is logged as Level 5 Scene 4, the
        // signal fires while 4 is still current, and then 5 is stored before the exit is
        // confirmed.
        Log::TraceErrorFormat(GameLogTag::Bot, "Autoplay: Level {0} Scene {1} Failed", level + 1, level);
        _signalBus->Fire(BotLevelFailedSignal{});
        storage.SetCurrentLevel(level + 1);
        exitWindow->OnYesClick();
        return;
    }
    if (auto* pauseWindow = BotActions::FindShowing<PauseWindow>(levelWindows)) {
        pauseWindow->OnExitClick();
    }
}

}  // namespace Game
