#pragma once

#include "level/states/game_state_entity.h"

namespace Game {

class AsyncManager;
class GameManager;
class GamePauseManager;
class IBundleProvider;
class PrivacyPolicyManager;
class SceneManager;
class WindowManager;

/// The intro comic before the first level: it loads the intro scene behind the loading window, then waits for the
/// content and the player's consent, and starts the comic, which ends the state.
class ComicsState final : public GameStateEntity {
public:
    void Start(const GameStateArgs& args) override;

private:
    void OnIntroSceneSwitched(bool isLoaded);
    static Routine WaitForContent(std::shared_ptr<ComicsState> self);
    void HideLoading();

    Inject<GameManager> _gameManager;
    Inject<SceneManager> _sceneManager;
    Inject<AsyncManager> _asyncManager;
    Inject<WindowManager> _windowManager;
    Inject<GamePauseManager> _pauseManager;
    InjectOptional<IBundleProvider> _bundleProvider;
    InjectOptional<PrivacyPolicyManager> _privacyPolicyManager;
};

}  // namespace Game
