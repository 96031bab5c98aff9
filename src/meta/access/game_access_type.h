#pragma once

namespace Game {

/// What a player spends to start a level.
enum class EGameAccessType { Lifes, Energy };

/// The access type was switched.
struct GameAccessTypeChangedSignal {
    EGameAccessType NewType = EGameAccessType::Energy;
};

}  // namespace Game
