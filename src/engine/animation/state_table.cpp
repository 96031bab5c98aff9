/*
 * Evaluates a state table against the current parameter values, which must be ordered as
 * `Parameters` is, since conditions and selectors index into them.
 */
#include "engine/animation/state_table.h"

#include <algorithm>
#include <cmath>

namespace Engine {

bool StateTable::Condition::Holds(std::span<const float> values) const {
    const float value = values[Parameter];
    if (Comparison == Test::Equal) {
        return value == Value;
    }
    return Comparison == Test::Above ? value > Value : value < Value;
}

bool StateTable::State::Holds(std::span<const float> values) const {
    const auto holds = [&](const Condition& condition) { return condition.Holds(values); };
    // A state without conditions holds at once, so it hides those after it.
    return !IsManual && std::ranges::all_of(Conditions, holds);
}

const std::string& StateTable::State::ChooseClip(std::span<const float> values) const {
    // Rounds to the nearest key: 1.6 picks variant 2.
    const auto variant = Selector ? Variants.find(static_cast<int>(std::lround(values[*Selector]))) : Variants.end();
    return variant == Variants.end() ? DefaultClip : variant->second;
}

}  // namespace Engine
