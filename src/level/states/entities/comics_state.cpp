#include "level/states/entities/comics_state.h"

#include "content/scenes/scene_manager.h"
#include "core/logging/log.h"
#include "level/states/game_manager.h"

namespace Game {

void ComicsState::Start(const GameStateArgs& /*args*/) {
    Log::Trace(GameLogTag::UI, "ComicsState: Intro state start");
    // TODO: show InfinityLoadingWindow once the project binds the loading windows.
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
    // TODO: wait on the routine host for the content bundles (5 s at most) and the privacy policy, once both exist.
    Log::Trace(GameLogTag::RemoteContent, "Complete load");
    SetReady(true);
    // TODO: hide InfinityLoadingWindow and start the scene's intro comics switcher, once both are built.
}

}  // namespace Game
