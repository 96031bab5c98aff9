#pragma once

#include "engine/math/vector.h"
#include "level/states/game_state.h"

namespace Game {

/// Fired before the old state is disposed.
struct GameStateStartChangeSignal {
    GameState NewGameState = GameState::Empty;
    GameState OldGameState = GameState::Empty;
};

/// Fired after the new state has started.
struct GameStateChangedSignal {
    GameState NewGameState = GameState::Empty;
    GameState OldGameState = GameState::Empty;
};

/// Fired at every write of the pause flag, even one that does not change it.
struct GamePauseChangedSignal {
    bool Flag = false;
};

struct ApplicationPauseSignal {
    bool Flag = false;  ///< The application goes to the background.
};

struct ApplicationFocusSignal {
    bool Flag = false;  ///< The focus was gained.
};

struct ResizeScreenSignal {};

struct SetupAttentionSpotSignal {
    Engine::Vector2 Position;
};

struct HighlightGoalsSignal {};

}  // namespace Game
