#include "level/states/entities/comics_state.h"

#include "content/scenes/scene_manager.h"
#include "core/logging/log.h"
#include "core/routines/async_manager.h"
#include "engine/async/routine.h"
#include "engine/scene/scenes.h"
#include "level/states/entities/content_wait.h"
#include "level/states/game_manager.h"
#include "level/states/game_pause_manager.h"
#include "scripting/comics/comics_switcher.h"
#include "ui/framework/dialogs/infinity_loading_window.h"
#include "ui/framework/windows/window_manager.h"

namespace Game {

void ComicsState::Start(const GameStateArgs& /*args*/) {
    Log::Trace(GameLogTag::UI, "ComicsState: Intro state start");
    _windowManager->Show<InfinityLoadingWindow>();
    if (_sceneManager->IsInitialized()) {
        _sceneManager->SwitchScene("intro", WhileCurrent(this, &ComicsState::OnIntroSceneSwitched));
    }
}

void ComicsState::OnIntroSceneSwitched(bool isLoaded) {
    if (!isLoaded) {
        // Without its scene the intro cannot end, and the player would wait on the loading window for ever.
        Log::TraceWarning(GameLogTag::UI, "ComicsState: No intro, go to menu");
        HideLoading();
        _gameManager->ChangeState(GameState::Menu);
        return;
    }
    Log::Trace(GameLogTag::UI, "ComicsState: Intro scene loaded");
    // The consent may come next, and it must not sit under the loading window, which takes every tap.
    HideLoading();
    _asyncManager->StartRoutine(WaitForContent(Keep(this)));
}

Routine ComicsState::WaitForContent(std::shared_ptr<ComicsState> self) {
    co_await WaitForContentAndConsent(self->_bundleProvider ? &*self->_bundleProvider : nullptr,
                                      self->_privacyPolicyManager ? &*self->_privacyPolicyManager : nullptr);
    self->SetReady(true);
    // The consent's window paused the game as well.
    self->HideLoading();
    ComicsSwitcher* switcher = Scenes::FindComponent<ComicsSwitcher>();
    if (!switcher) {
        Log::TraceWarning(GameLogTag::UI, "ComicsState: No comics in the intro, go to menu");
        self->_gameManager->ChangeState(GameState::Menu);
        co_return;
    }
    switcher->StartComics();
}

void ComicsState::HideLoading() {
    if (_windowManager->IsShowingWindow<InfinityLoadingWindow>()) {
        _windowManager->Hide<InfinityLoadingWindow>();
    }
    // The comic plays with the game running; the loading window paused it.
    _pauseManager->SetGamePaused(false);
}

}  // namespace Game
