/*
 * Plain float vectors in two and three dimensions, usable in constant expressions wherever no
 * square root is needed. The arithmetic operators return a new vector, and the compound forms
 * assign that result back, so each formula stands in one place. The two templates at the end need
 * only addition, subtraction, scaling and `Length`, which is why they take either type.
 */
#pragma once

#include <cmath>

#include "engine/math/scalar.h"

namespace Engine {

struct Vector2 {
    float X = 0;
    float Y = 0;

    // Needs no square root, so it suits comparing lengths: {3, 4} gives 25 here and 5 from
    // `Length`.
    constexpr float SquaredLength() const { return X * X + Y * Y; }
    float Length() const { return std::sqrt(SquaredLength()); }
    /// Zero for a vector too short to have a direction.
    Vector2 Normalized() const { return Length() > 1e-5f ? *this / Length() : Vector2{}; }

    constexpr Vector2 operator-() const { return {-X, -Y}; }
    constexpr Vector2 operator+(Vector2 other) const { return {X + other.X, Y + other.Y}; }
    constexpr Vector2 operator-(Vector2 other) const { return {X - other.X, Y - other.Y}; }
    // Works component by component and is no dot product: {2, 3} * {4, 5} is {8, 15}, while `Dot`
    // gives 23.
    constexpr Vector2 operator*(Vector2 other) const { return {X * other.X, Y * other.Y}; }
    constexpr Vector2 operator*(float factor) const { return {X * factor, Y * factor}; }
    constexpr Vector2 operator/(float divisor) const { return {X / divisor, Y / divisor}; }
    constexpr Vector2& operator+=(Vector2 other) { return *this = *this + other; }
    constexpr Vector2& operator-=(Vector2 other) { return *this = *this - other; }
    constexpr Vector2& operator*=(float factor) { return *this = *this * factor; }
    // Compares exactly, so two results that differ only by rounding are unequal.
    constexpr bool operator==(const Vector2&) const = default;
};

/// X points right, Y up, and Z away from the viewer.
struct Vector3 {
    float X = 0;
    float Y = 0;
    float Z = 0;

    // The constructors below would otherwise suppress the default one; it leaves all three
    // components at 0.
    constexpr Vector3() = default;
    constexpr Vector3(float x, float y, float z = 0) : X(x), Y(y), Z(z) {}
    // Not explicit, so a `Vector2` can be passed where a `Vector3` is expected and then lies at Z
    // = 0.
    constexpr Vector3(Vector2 plane, float z = 0) : X(plane.X), Y(plane.Y), Z(z) {}

    static constexpr Vector3 Uniform(float value) { return {value, value, value}; }

    constexpr Vector2 XY() const { return {X, Y}; }
    constexpr float SquaredLength() const { return X * X + Y * Y + Z * Z; }
    float Length() const { return std::sqrt(SquaredLength()); }
    /// Zero for a vector too short to have a direction.
    Vector3 Normalized() const { return Length() > 1e-5f ? *this / Length() : Vector3{}; }

    constexpr Vector3 operator-() const { return {-X, -Y, -Z}; }
    constexpr Vector3 operator+(Vector3 other) const { return {X + other.X, Y + other.Y, Z + other.Z}; }
    constexpr Vector3 operator-(Vector3 other) const { return {X - other.X, Y - other.Y, Z - other.Z}; }
    constexpr Vector3 operator*(Vector3 other) const { return {X * other.X, Y * other.Y, Z * other.Z}; }
    constexpr Vector3 operator*(float factor) const { return {X * factor, Y * factor, Z * factor}; }
    constexpr Vector3 operator/(float divisor) const { return {X / divisor, Y / divisor, Z / divisor}; }
    constexpr Vector3& operator+=(Vector3 other) { return *this = *this + other; }
    constexpr Vector3& operator-=(Vector3 other) { return *this = *this - other; }
    constexpr Vector3& operator*=(float factor) { return *this = *this * factor; }
    constexpr bool operator==(const Vector3&) const = default;
};

constexpr float Dot(Vector2 first, Vector2 second) {
    return first.X * second.X + first.Y * second.Y;
}

template <class Vector>
float Distance(const Vector& from, const Vector& to) {
    return (to - from).Length();
}

/// Steps straight towards the target without passing it.
template <class Vector>
Vector MoveTowards(const Vector& current, const Vector& target, float maxStep) {
    const float distance = Distance(current, target);
    // The first test lands exactly on the target; the second avoids a division by zero when a
    // negative step meets a distance of 0. From {0, 0} to {10, 0} with a step of 4 the factor is
    // 0.4 and the result {4, 0}.
    return distance <= maxStep || distance == 0 ? target : current + (target - current) * (maxStep / distance);
}

}  // namespace Engine
