#pragma once

#include "level/states/game_state_entity.h"

namespace Game {

class AsyncManager;
class GameManager;
class IBundleProvider;
class PrivacyPolicyManager;
class SceneManager;

/// The intro comics before the first level. The comics player ends the state.
class ComicsState final : public GameStateEntity {
public:
    void Start(const GameStateArgs& args) override;

private:
    void OnIntroSceneSwitched(bool isLoaded);
    static Routine WaitForContent(std::shared_ptr<ComicsState> self);

    Inject<GameManager> _gameManager;
    Inject<SceneManager> _sceneManager;
    Inject<AsyncManager> _asyncManager;
    InjectOptional<IBundleProvider> _bundleProvider;
    InjectOptional<PrivacyPolicyManager> _privacyPolicyManager;
};

}  // namespace Game
