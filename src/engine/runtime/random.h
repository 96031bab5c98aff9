#pragma once

#include <cstdint>

#include "engine/data/guid.h"
#include "engine/math/vector.h"

/// The one source of chance, seeded from the runtime's options.
namespace Engine::Random {

void Seed(std::uint64_t seed);

std::uint64_t Bits();
/// From `min` up to but not including `max`; `min` when the range is empty.
int Range(int min, int max);
/// From `min` to `max`, both included.
float Range(float min, float max);
/// From 0 to 1, both included.
float Value();
Vector2 InsideUnitCircle();
Guid NewGuid();

}  // namespace Engine::Random
