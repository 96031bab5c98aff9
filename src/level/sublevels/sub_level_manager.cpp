#include "level/sublevels/sub_level_manager.h"

#include "engine/container/signal_bus.h"
#include "level/states/game_state_signals.h"
#include "level/sublevels/sub_level_signals.h"

namespace Game {

namespace {

constexpr float ScreenHeight = 18;
/// The main sub-level reaches half a screen down.
constexpr float MainBottom = -ScreenHeight / 2;
constexpr float CameraDepth = -10000;

}  // namespace

ESubLevelType SubLevelManager::GetSubLevelTypeForObject(float /*x*/, float y) {
    int index = 0;
    for (float bottom = MainBottom; y < bottom && index < static_cast<int>(ESubLevelType::SubDown5);
         bottom -= ScreenHeight) {
        ++index;
    }
    return static_cast<ESubLevelType>(index);
}

Vector2 SubLevelManager::GetCameraPosition(ESubLevelType type) {
    const int index = static_cast<int>(type);
    const bool isBelowMain =
        index >= static_cast<int>(ESubLevelType::SubDown0) && index <= static_cast<int>(ESubLevelType::SubDown5);
    return {0, isBelowMain ? -ScreenHeight * static_cast<float>(index) : 0};
}

Vector3 SubLevelManager::GetCameraPositionStatic(ESubLevelType type) {
    return {0, GetCameraPosition(type).Y, CameraDepth};
}

void SubLevelManager::Initialize() {
    _signalBus->Subscribe(this, &SubLevelManager::OnGameStateStartChange);
}

void SubLevelManager::Dispose() {
    _signalBus->Unsubscribe(this, &SubLevelManager::OnGameStateStartChange);
}

void SubLevelManager::SetSubLevel(ESubLevelType type) {
    // TODO: activate the registered interactables of this sub-level and deactivate the others but those of a current
    // goal, once the interactables register here.
    _subLevelType = type;
    // TODO: move the level camera to GetCameraPosition(type), once the map's cameras exist.
    _signalBus->Fire(SubLevelChangedSignal{type});
}

// The boosters' state may move on from inside its own start, and the change that follows then names only the next
// state, so the level start is taken from the switch's announcement.
void SubLevelManager::OnGameStateStartChange(const GameStateStartChangeSignal& signal) {
    if (signal.NewGameState == GameState::BoosterApplying) {
        SetSubLevel(ESubLevelType::Main);
    }
}

}  // namespace Game
