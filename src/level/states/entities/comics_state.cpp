#include "level/states/entities/comics_state.h"

#include "content/scenes/scene_manager.h"
#include "core/logging/log.h"
#include "core/routines/async_manager.h"
#include "engine/async/routine.h"
#include "level/states/entities/content_wait.h"
#include "level/states/game_manager.h"

namespace Game {

void ComicsState::Start(const GameStateArgs& /*args*/) {
    Log::Trace(GameLogTag::UI, "ComicsState: Intro state start");
    // TODO: show InfinityLoadingWindow; its pause lasts until PreGameplay, which tests that play from the menu skip.
    if (_sceneManager->IsInitialized()) {
        _sceneManager->SwitchScene("intro", WhileCurrent(this, &ComicsState::OnIntroSceneSwitched));
    }
}

void ComicsState::OnIntroSceneSwitched(bool isLoaded) {
    if (!isLoaded) {
        // Without its scene the intro cannot end, and the player would wait on the loading window for ever.
        Log::TraceWarning(GameLogTag::UI, "ComicsState: No intro, go to menu");
        _gameManager->ChangeState(GameState::Menu);
        return;
    }
    Log::Trace(GameLogTag::UI, "ComicsState: Intro scene loaded");
    _asyncManager->StartRoutine(WaitForContent(Keep(this)));
}

Routine ComicsState::WaitForContent(std::shared_ptr<ComicsState> self) {
    co_await WaitForContentAndConsent(self->_bundleProvider ? &*self->_bundleProvider : nullptr,
                                      self->_privacyPolicyManager ? &*self->_privacyPolicyManager : nullptr);
    self->SetReady(true);
    // TODO: hide InfinityLoadingWindow and start the scene's intro comics switcher, once both are built.
}

}  // namespace Game
