/*
 * Searches the enabled colliders one by one, filtering by layer and then by shape; a point is a
 * circle of radius 0.
 */
#include "engine/physics/physics.h"

#include <algorithm>

#include "engine/physics/running_colliders.h"
#include "engine/scene/scene_object.h"

namespace Engine {

std::vector<Collider*> Physics::OverlapPoint(Vector2 point, std::uint32_t layerMask) {
    return OverlapCircle(point, 0, layerMask);
}

std::vector<Collider*> Physics::OverlapCircle(Vector2 center, float radius, std::uint32_t layerMask) {
    std::vector<Collider*> hits;
    for (Collider* collider : Runtime::Get<RunningColliders>().All) {
        // The shift comes before the `&`: mask 5 admits layers 0 and 2, but not 1.
        if ((layerMask >> collider->Object().GetLayer() & 1) != 0 && collider->Overlaps(center, radius)) {
            hits.push_back(collider);
        }
    }
    // Must be stable, as equal depths keep the order of enabling.
    std::ranges::stable_sort(hits, {}, [](const Collider* hit) { return hit->Object().GetPosition().Z; });
    return hits;
}

}  // namespace Engine
