#pragma once

#include "level/states/game_state_entity.h"

namespace Game {

class AdSystem;
class AsyncManager;
class GameManager;
class GamePauseManager;
class IBundleProvider;
class PrivacyPolicyManager;
class RateWindowSettings;
class SceneManager;
class WindowManager;

/// The home screen: loads the menu scene, and on the first entry after start-up waits for the content.
class MenuState final : public GameStateEntity {
public:
    void Start(const GameStateArgs& args) override;

private:
    void OnMenuSceneSwitched(bool isLoaded);
    static Routine WaitForContent(std::shared_ptr<MenuState> self);
    void FinishEntry();
    /// The loading card paused the game; the menu never is.
    void Unpause();

    GameState _previousState = GameState::Empty;

    Inject<GameManager> _gameManager;
    Inject<SceneManager> _sceneManager;
    Inject<SignalBus> _signalBus;
    Inject<AsyncManager> _asyncManager;
    Inject<WindowManager> _windowManager;
    Inject<GamePauseManager> _pauseManager;
    InjectOptional<IBundleProvider> _bundleProvider;
    InjectOptional<AdSystem> _adSystem;
    InjectOptional<PrivacyPolicyManager> _privacyPolicyManager;
    InjectOptional<RateWindowSettings> _rateWindowSettings;
};

}  // namespace Game
