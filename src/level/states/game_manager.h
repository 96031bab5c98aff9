#pragma once

#include "core/prelude.h"
#include "level/states/game_manager_settings.h"
#include "level/states/game_state.h"
#include "level/states/game_state_entity.h"

namespace Game {

class GameStateFactory;
class ISaveManager;
struct LevelGroupChangedSignal;

/// Carries the player through the run: it owns the current state object, switches it and ticks it.
///
///     _gameManager->ChangeState(GameState::LevelLoading, {});
///     if (_gameManager->GetCurrentState() == GameState::Gameplay && !_pauseManager->IsPaused()) { ... }
class GameManager final : public Component, public IInitializable, public IDisposable {
public:
    /// Announces the switch before and after, and refuses the state that is already current. A state may switch
    /// again from inside its start: the inner switch is announced whole before the outer one ends.
    void ChangeState(GameState state, const GameStateArgs& args = {});

    GameState GetCurrentState() const { return _currentState; }
    GameState GetPreviousState() const { return _previousState; }
    /// Null before the first switch.
    GameStateEntity* GetCurrentStateEntity() const { return _currentStateEntity.get(); }

    /// The entries of the player's level group.
    const GameSettings& GetGameSettings() const { return _gameSettings; }
    const ChallengeSettings& GetChallengeSettings() const { return _challengeSettings; }

    void Initialize() override;
    void Dispose() override;

    void OnStart() override;
    void OnUpdate() override;
    void OnApplicationPause(bool isPaused) override;
    void OnApplicationFocus(bool isFocused) override;

private:
    void Construct() override;
    void ChooseLevelGroupSettings();
    void OnLevelGroupChanged(const LevelGroupChangedSignal& signal);

    GameState _currentState = GameState::Empty;
    GameState _previousState = GameState::Empty;
    std::shared_ptr<GameStateEntity> _currentStateEntity;
    GameSettings _gameSettings;
    ChallengeSettings _challengeSettings;

    Inject<GameStateFactory> _factory;
    Inject<SignalBus> _signalBus;
    Inject<std::vector<GameSettings>> _gameSettingsList;
    Inject<std::vector<ChallengeSettings>> _challengeSettingsList;
    Inject<ISaveManager> _saveManager;
};

}  // namespace Game
