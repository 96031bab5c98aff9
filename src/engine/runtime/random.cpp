/*
 * Derives every random value from the bits of one generator kept by the runtime, so the same seed
 * and the same order of calls repeat the same results.
 */
#include "engine/runtime/random.h"

#include <random>

#include "engine/runtime/runtime.h"

namespace Engine {

namespace {

/// The standard fixes this generator's sequence but not that of its distributions, so the ranges are our own.
struct RandomSource final : Subsystem {
    std::mt19937_64 Generator{Runtime::Options().Seed};
};

}  // namespace

void Random::Seed(std::uint64_t seed) {
    Runtime::Get<RandomSource>().Generator.seed(seed);
}

std::uint64_t Random::Bits() {
    return Runtime::Get<RandomSource>().Generator();
}

int Random::Range(int min, int max) {
    if (max <= min) {
        return min;
    }
    // Widened to 64 bits, as the span between two ints can exceed an int.
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Bits() % span));
}

float Random::Range(float min, float max) {
    return std::lerp(min, max, Value());
}

float Random::Value() {
    // A float holds integers of 24 bits exactly, so the largest draw gives exactly 1.
    constexpr std::uint64_t Steps = (1 << 24) - 1;
    return static_cast<float>(Bits() & Steps) / Steps;
}

Vector2 Random::InsideUnitCircle() {
    const float angle = Range(0.0f, 2 * Pi);
    // The root spreads points evenly by area: a quarter of them fall within half the radius.
    return Vector2{std::cos(angle), std::sin(angle)} * std::sqrt(Value());
}

Guid Random::NewGuid() {
    // Drawn in its own statement, because the order in which arguments are evaluated is not fixed.
    const std::uint64_t high = Bits();
    return Guid::FromRandomBits(high, Bits());
}

}  // namespace Engine
