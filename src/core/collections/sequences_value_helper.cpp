/*
 * Hands out directions and delays in a fixed, repeating order from two queues that live in a
 * runtime subsystem, so all callers draw from the same turn.
 */
#include "core/collections/sequences_value_helper.h"

#include <deque>

#include "engine/runtime/runtime.h"

namespace Game {
namespace {

struct RoundRobinSequences final : Engine::Subsystem {
    // Each entry lies 135 degrees clockwise from the one before, so eight draws visit all eight
    // directions.
    std::deque<Engine::Vector3> _queueOnUnitRound{
        {0, -1, 0}, {-0.707f, 0.707f, 0}, {1, 0, 0},  {-0.707f, -0.707f, 0},
        {0, 1, 0},  {0.707f, -0.707f, 0}, {-1, 0, 0}, {0.707f, 0.707f, 0},
    };
    std::deque<float> _queueDelay{0, 0.135f, 0.27f, 0.405f, 0.54f, 0.675f, 0.81f, 0.945f, 1.08f, 1.215f};
};

template <class T>
T Rotate(std::deque<T>& sequence) {
    // The front value goes to the back: ten delay draws give 0, 0.135 and so on to 1.215, and the
    // eleventh gives 0 again.
    T value = sequence.front();
    sequence.pop_front();
    sequence.push_back(value);
    return value;
}

}  // namespace

Engine::Vector3 SequencesValueHelper::NextValueOnRound() {
    return Rotate(Engine::Runtime::Get<RoundRobinSequences>()._queueOnUnitRound);
}

float SequencesValueHelper::NextValueDelay() {
    return Rotate(Engine::Runtime::Get<RoundRobinSequences>()._queueDelay);
}

}  // namespace Game
