#include "level/states/entities/menu_state.h"

#include "content/scenes/scene_manager.h"
#include "content/scenes/scene_signals.h"
#include "core/logging/log.h"
#include "engine/container/signal_bus.h"
#include "level/states/game_manager.h"

namespace Game {

void MenuState::Start(const GameStateArgs& /*args*/) {
    Log::Trace(GameLogTag::UI, "MenuState: Menu state start");
    _previousState = _gameManager->GetPreviousState();
    // TODO: show LoadingLevelWindow (Simple) on the way back from a level, else InfinityLoadingWindow, once bound.
    _sceneManager->SwitchScene(SceneManager::MenuScene, WhileCurrent(this, &MenuState::OnMenuSceneSwitched));
}

void MenuState::OnMenuSceneSwitched(bool isLoaded) {
    if (isLoaded) {
        Log::Trace(GameLogTag::UI, "MenuState: Menu scene loaded");
        _signalBus->Fire(SceneLoadedSignal{EScene::Menu});
        if (_previousState == GameState::Empty) {
            // TODO: wait on the routine host for the content bundles (5 s at most) and the privacy policy.
            Log::Trace(GameLogTag::RemoteContent, "Complete load");
        }
        // TODO: hide the loading window; then ask the rate prompt, or else the ad system for an interstitial.
    }
    SetReady(true);
}

}  // namespace Game
