#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine {

constexpr float Pi = 3.14159265358979f;
constexpr float DegreesToRadians = Pi / 180;
constexpr float RadiansToDegrees = 180 / Pi;

constexpr float Clamp01(float value) {
    return value < 0 ? 0 : (value > 1 ? 1 : value);
}

/// Goes on beyond the ends for a fraction outside 0 to 1.
template <class Value>
constexpr Value LerpUnclamped(const Value& from, const Value& to, float fraction) {
    return from + (to - from) * fraction;
}

template <class Value>
constexpr Value Lerp(const Value& from, const Value& to, float fraction) {
    return LerpUnclamped(from, to, Clamp01(fraction));
}

/// Where `value` lies between the two, from 0 to 1; 0 when they are equal.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

/// Wraps `value` into [0, length).
inline float Repeat(float value, float length) {
    return value - std::floor(value / length) * length;
}

/// Equal but for rounding: closer than a millionth of the larger magnitude, or than eight of the smallest floats.
inline bool Approximately(float a, float b) {
    const float tolerance =
        std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 8 * std::numeric_limits<float>::denorm_min());
    return std::abs(b - a) < tolerance;
}

inline float MoveTowards(float current, float target, float maxStep) {
    return std::abs(target - current) <= maxStep ? target : current + std::copysign(maxStep, target - current);
}

}  // namespace Engine
