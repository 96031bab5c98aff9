#include "core/math/math_extensions.h"

#include <cmath>

namespace Game {

float MathfHelper::Loop(float value, float minValue, float maxValue) {
    const float range = maxValue - minValue;
    if (!(range > 0) || !std::isfinite(value)) {
        return minValue;
    }
    // Whole turns at once, so that a far value takes no longer than a near one.
    value = minValue + std::fmod(value - minValue, range);
    if (value < minValue) {
        value += range;
    }
    return value >= maxValue ? minValue : value;
}

}  // namespace Game
