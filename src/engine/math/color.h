/*
 * A plain colour value whose arithmetic works channel by channel, alpha included, and does not
 * clamp.
 */
#pragma once

namespace Engine {

/// Channels from 0 to 1, alpha not multiplied in. White by default.
struct Color {
    float R = 1;
    float G = 1;
    float B = 1;
    float A = 1;

    // Made from the member defaults, so changing those changes this too.
    static constexpr Color White() { return {}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    constexpr Color WithAlpha(float alpha) const { return {R, G, B, alpha}; }

    constexpr Color operator+(Color other) const { return {R + other.R, G + other.G, B + other.B, A + other.A}; }
    constexpr Color operator-(Color other) const { return {R - other.R, G - other.G, B - other.B, A - other.A}; }
    constexpr Color operator*(Color other) const { return {R * other.R, G * other.G, B * other.B, A * other.A}; }
    // Fades alpha as well: white times 0.5 has alpha 0.5.
    constexpr Color operator*(float factor) const { return {R * factor, G * factor, B * factor, A * factor}; }
    // Exact, without tolerance, which the colour codec's `Write` relies on.
    constexpr bool operator==(const Color&) const = default;
};

}  // namespace Engine
