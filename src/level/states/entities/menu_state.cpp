/*
 * Brings up the menu scene and finishes the entry once it has loaded. Start remembers where the
 * game came from and asks for the scene; OnMenuSceneSwitched then either goes straight to
 * FinishEntry or, right after start-up, first runs WaitForContent. The state becomes ready at the
 * end of either path, and also when the scene failed to load.
 */
#include "level/states/entities/menu_state.h"

#include "ads/mediation/ad_system.h"
#include "config/liveops/rate_window_settings.h"
#include "content/scenes/scene_manager.h"
#include "content/scenes/scene_signals.h"
#include "core/logging/log.h"
#include "core/routines/async_manager.h"
#include "engine/async/routine.h"
#include "engine/container/signal_bus.h"
#include "level/states/entities/content_wait.h"
#include "level/states/game_manager.h"
#include "level/states/game_pause_manager.h"
#include "ui/framework/windows/window_manager.h"
#include "ui/level/loading/loading_level_window.h"

namespace Game {

void MenuState::Start(const GameStateArgs& /*args*/) {
    Log::Trace(GameLogTag::UI, "MenuState: Menu state start");
    // Stored because the scene callback needs it later to recognise the start-up entry.
    _previousState = _gameManager->GetPreviousState();
    // The start-up and the intro have cards of their own.
    if (_previousState != GameState::Empty && _previousState != GameState::Comics) {
        _windowManager->Show<LoadingLevelWindow>({LoadingLevelWindow::WindowParams{}});
    }
    _sceneManager->SwitchScene(SceneManager::MenuScene, WhileCurrent(this, &MenuState::OnMenuSceneSwitched));
}

void MenuState::OnMenuSceneSwitched(bool isLoaded) {
    if (isLoaded) {
        Log::Trace(GameLogTag::UI, "MenuState: Menu scene loaded");
        _signalBus->Fire(SceneLoadedSignal{EScene::Menu});
        if (_previousState == GameState::Empty) {
            // The routine holds a shared pointer, so the state stays alive through a wait that
            // lasts as long as the player takes to consent.
            _asyncManager->StartRoutine(WaitForContent(Keep(this)));
            return;
        }
        FinishEntry();
        return;
    }
    // Without its scene the menu is left as it is, under the loading window.
    Unpause();
    SetReady(true);
}

Routine MenuState::WaitForContent(std::shared_ptr<MenuState> self) {
    // An absent optional service becomes a null pointer, which the wait skips.
    co_await WaitForContentAndConsent(self->_bundleProvider ? &*self->_bundleProvider : nullptr,
                                      self->_privacyPolicyManager ? &*self->_privacyPolicyManager : nullptr);
    self->FinishEntry();
}

void MenuState::FinishEntry() {
    // No card was shown on entry from the start-up or the intro, so there may be nothing to hide.
    if (_windowManager->IsShowingWindow<LoadingLevelWindow>()) {
        _windowManager->Hide<LoadingLevelWindow>();
    }
    Unpause();
    // The menu's rate manager shows the prompt when its rules allow one, and the interstitial then stays back.
    if (_rateWindowSettings && _rateWindowSettings->CanShowRateWindow()) {
        Log::Trace(GameLogTag::UI, "MenuState: Can show RateWindow");
    } else {
        Log::Trace(GameLogTag::UI, "MenuState: Try show interstitial");
        // Projects without an ad system go on to ready with no interstitial.
        if (_adSystem) {
            _adSystem->TryShowInterstitial();
        }
    }
    SetReady(true);
}

void MenuState::Unpause() {
    _pauseManager->SetGamePaused(false);
}

}  // namespace Game
