/*
 * Compares a draw from 0 to 99 with the percentage, so 30 wins on 0 to 29.
 */
#include "core/collections/chanced_random.h"

#include "engine/runtime/random.h"

namespace Game {

bool ChancedRandom::Chance(int chance) {
    return Engine::Random::Range(0, 100) < chance;
}

}  // namespace Game
