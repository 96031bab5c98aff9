/*
 * Owns the current game state and drives it: ChangeState replaces it, OnUpdate ticks it, and
 * application pause and focus are passed on as signals. It also holds the game and challenge
 * settings for the save's level group, chosen at construction and again when the group changes.
 */
#include "level/states/game_manager.h"

#include "config/version/groups.h"
#include "core/logging/log.h"
#include "engine/container/signal_bus.h"
#include "level/states/game_state_factory.h"
#include "level/states/game_state_signals.h"
#include "save/save_manager.h"

namespace Game {

namespace {

constexpr size_t LevelGroupCount = 5;

// Only the first five entries take part: a list of 7 is cut to 5, and a list of 3 is used whole.
template <class T>
T ChooseForGroup(GameLevelGroup group, const std::vector<T>& list) {
    const std::vector<T> firstFive(list.begin(), list.begin() + std::min(list.size(), LevelGroupCount));
    return GetLevelGroupValue(group, firstFive);
}

}  // namespace

void GameManager::Construct() {
    // The engine already holds the frame rate at 60 a second, so there is none to set here.
    ChooseLevelGroupSettings();
}

void GameManager::Initialize() {
    _signalBus->Subscribe(this, &GameManager::OnLevelGroupChanged);
}

void GameManager::Dispose() {
    _signalBus->Unsubscribe(this, &GameManager::OnLevelGroupChanged);
}

void GameManager::OnStart() {
    ChangeState(GameState::Empty);
}

void GameManager::ChangeState(GameState state, const GameStateArgs& args) {
    // The entity is tested too, so the very first change passes even if _currentState already has
    // that value.
    if (state == _currentState && _currentStateEntity) {
        Log::TraceWarningFormat(GameLogTag::Manager, "GameManager: Try to set state: {0}, but it's already set.",
                                state);
        return;
    }
    _signalBus->Fire(GameStateStartChangeSignal{state, _currentState});
    if (const std::shared_ptr<GameStateEntity> old = std::move(_currentStateEntity)) {
        old->Dispose();
    }
    _previousState = _currentState;
    _currentState = state;
    const std::shared_ptr<GameStateEntity> entity = _factory->CreateState(state);
    // The fields are set before Start, because a state may ask for the previous state there or
    // change the state again. The local pointer keeps this entity alive if such a change replaces
    // it.
    _currentStateEntity = entity;
    entity->Start(args);
    // After a switch from inside the start, this reports the inner one's states.
    _signalBus->Fire(GameStateChangedSignal{_currentState, _previousState});
}

void GameManager::OnUpdate() {
    // The copy keeps the state alive through its own Tick, which may call ChangeState and so drop
    // the manager's reference.
    if (const std::shared_ptr<GameStateEntity> entity = _currentStateEntity) {
        entity->Tick();
    }
}

void GameManager::OnApplicationPause(bool isPaused) {
    // During start-up a pause is neither announced nor saved.
    if (_currentState == GameState::Empty) {
        return;
    }
    _signalBus->Fire(ApplicationPauseSignal{isPaused});
    if (isPaused) {
        _saveManager->Save(true);
    }
}

void GameManager::OnApplicationFocus(bool isFocused) {
    _signalBus->Fire(ApplicationFocusSignal{isFocused});
}

void GameManager::ChooseLevelGroupSettings() {
    const GameLevelGroup group = _saveManager->GetActiveStorage().GetLevelGroup();
    _gameSettings = ChooseForGroup(group, *_gameSettingsList);
    _challengeSettings = ChooseForGroup(group, *_challengeSettingsList);
}

void GameManager::OnLevelGroupChanged(const LevelGroupChangedSignal& /*signal*/) {
    ChooseLevelGroupSettings();
}

}  // namespace Game
