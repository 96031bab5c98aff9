/*
 * Moves the game on from the states on either side of play, with one check and one call at each
 * step; when the condition is not met, nothing is done and the next step asks again.
 */
#include "devtools/bot/behaviours/simple_bot_behaviours.h"

#include "content/scenes/scene_manager.h"
#include "devtools/bot/bot_actions.h"
#include "level/states/game_manager.h"
#include "ui/framework/windows/window_manager_mirrors.h"
#include "ui/level/briefing/briefing_window.h"
#include "ui/level/loading/loading_level_window.h"
#include "ui/level/win/win_window.h"

namespace Game {

void PreGameplayBotBehaviour::Step() {
    // Both are needed: a ready scene may still be covered by the loading window.
    if (_sceneManager->IsReady() && !_windowManager->IsShowingWindow<LoadingLevelWindow>()) {
        _gameManager->ChangeState(GameState::Gameplay);
    }
}

void GameOverBotBehaviour::Step() {
    if (auto* briefing = BotActions::FindShowing<BriefingWindow>(_windowManager.Get())) {
        // Called through the base class, so the name is looked up there and not in BriefingWindow.
        static_cast<BaseWindow*>(briefing)->OnCloseClick();
    }
}

void VictoryBotBehaviour::Step() {
    if (auto* win = BotActions::FindShowing<WinWindow>(_gameWindowManagerMirror->GetManager())) {
        win->OnContinueClick();
    }
}

}  // namespace Game
