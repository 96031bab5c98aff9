#pragma once

#include <cstddef>
#include <vector>

namespace Game {

/// The player's level-balance group.
enum class GameLevelGroup { A, B, C, D, E };

/// The player's price group.
enum class EconomyGroup { E1, E2, E3, E4, E5 };

struct LevelGroupChangedSignal {};

/// The group's entry of a list that has at least one; the first when the list is too short.
template <class T>
const T& GetLevelGroupValue(GameLevelGroup group, const std::vector<T>& values) {
    const auto index = static_cast<size_t>(group);
    return values.at(index < values.size() ? index : 0);
}

template <class T>
T GetLevelGroupValue(GameLevelGroup group, T forA, T forB, T forOthers) {
    if (group == GameLevelGroup::A) {
        return forA;
    }
    return group == GameLevelGroup::B ? forB : forOthers;
}

}  // namespace Game
