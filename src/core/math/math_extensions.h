#pragma once

#include <cstdint>

namespace Game {

class MathExtensions {
public:
    /// 2 to the power, by a shift; the power counts modulo 32.
    static int TwoPowThis(int power) { return static_cast<int>(uint32_t{1} << (static_cast<uint32_t>(power) & 31)); }

    /// The value moved from one range onto another, in proportion and without clamping.
    static float Remap(float value, float from1, float to1, float from2, float to2) {
        return (value - from1) / (to1 - from1) * (to2 - from2) + from2;
    }
};

class MathfHelper {
public:
    /// The value wrapped into [minValue, maxValue). An empty range gives minValue.
    static float Loop(float value, float minValue, float maxValue);
};

}  // namespace Game
