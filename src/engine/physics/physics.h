#pragma once

#include <cstdint>
#include <vector>

#include "engine/physics/collider.h"

/// Finds colliders in the world, where they are at this moment.
///
///     for (Collider* hit : Physics::OverlapPoint(camera.ScreenToWorld(touch.Position))) { ... }
///
/// The nearest (the smallest Z) comes first, and among equals the one enabled first. A mask has a bit for each layer.
namespace Engine::Physics {

std::vector<Collider*> OverlapPoint(Vector2 point, std::uint32_t layerMask = ~0u);
std::vector<Collider*> OverlapCircle(Vector2 center, float radius, std::uint32_t layerMask = ~0u);

}  // namespace Engine::Physics
