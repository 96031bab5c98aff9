#pragma once

namespace Game {

/// What a player spends to start a level.
enum class EGameAccessType { Lifes, Energy };

}  // namespace Game
