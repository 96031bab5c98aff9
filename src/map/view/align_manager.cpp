/*
 * Keeps a list of moving entities with the position each had when last aligned, and `LateTick`
 * realigns those whose position differs. The list holds plain pointers, so an entity must be
 * unregistered before it is destroyed.
 */
#include "map/view/align_manager.h"

#include <algorithm>

#include "engine/scene/scene_object.h"
#include "level/vocabulary/alignable_entity.h"

namespace Game {

// At height 3 on a layer of value 2 the depth is 3 - 40 = -37.
float AlignManager::DepthOf(float y, EVirtualLayer layer) {
    return y + static_cast<float>(layer) * -LayerSize;
}

void AlignManager::Register(IAlignableEntity& entity) {
    const Vector3 aligned = Align(entity);
    // Static entities are aligned above but not listed, so `LateTick` does not revisit them.
    if (entity.IsStatic() || FindListed(entity) != nullptr) {
        return;
    }
    _alignableEntities.push_back({&entity, aligned});
}

void AlignManager::Unregister(IAlignableEntity& entity) {
    std::erase_if(_alignableEntities, [&entity](const Listed& listed) { return listed.Entity == &entity; });
}

void AlignManager::Realign(IAlignableEntity& entity) {
    const Vector3 aligned = Align(entity);
    if (Listed* listed = FindListed(entity)) {
        listed->AlignedPosition = aligned;
    }
}

void AlignManager::LateTick() {
    for (Listed& listed : _alignableEntities) {
        // Compares positions only; a changed layer goes unnoticed until `Realign`.
        if (listed.Entity->GetTransform().GetPosition() != listed.AlignedPosition) {
            listed.AlignedPosition = Align(*listed.Entity);
        }
    }
}

Vector3 AlignManager::Align(IAlignableEntity& entity) {
    SceneObject& transform = entity.GetTransform();
    const Vector3 position = transform.GetPosition();
    const Vector3 aligned{position.X, position.Y, DepthOf(position.Y, entity.GetVirtualSortingLayer())};
    if (aligned != position) {
        transform.SetPosition(aligned);
    }
    // Read back, so that `LateTick` compares like with like.
    return transform.GetPosition();
}

AlignManager::Listed* AlignManager::FindListed(const IAlignableEntity& entity) {
    const auto found = std::ranges::find(_alignableEntities, &entity, &Listed::Entity);
    return found != _alignableEntities.end() ? &*found : nullptr;
}

}  // namespace Game
