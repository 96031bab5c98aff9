/*
 * Names the states of the run; GameStateFactory needs a case for each one.
 */
#pragma once

namespace Game {

enum class GameState { Empty, Menu, LevelLoading, BoosterApplying, PreGameplay, Gameplay, GameOver, Victory, Comics };

}  // namespace Game
