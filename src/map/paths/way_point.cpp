/*
 * Maintains the three link lists of a way point and hands arriving workers to its teleport hook.
 * The lists hold plain pointers, so a link must be taken out by one of the removal methods or
 * swept by `DropEmptyLinks` once its object is destroyed. Targeted removals do not keep the order
 * of a list; the sweep does.
 */
#include "map/paths/way_point.h"

#include <algorithm>

#include "engine/data/fields.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "map/paths/teleport.h"

namespace Game {

namespace {

/// Removes the first occurrence by moving the last element into its place.
template <class T>
void SwapRemove(std::vector<T*>& list, const T* item) {
    const auto found = std::ranges::find(list, item);
    if (found == list.end()) {
        // An item that is not in the list is no error, so callers need not test first. Removing A
        // from [A, B, C] gives [C, B].
        return;
    }
    *found = list.back();
    list.pop_back();
}

template <class T>
void DropEmpty(std::vector<T*>& list) {
    // The null test must come first, since a null entry cannot be asked whether it is destroyed.
    std::erase_if(list, [](const T* item) { return item == nullptr || item->IsDestroyed(); });
}

}  // namespace

void WayPoint::Describe(Fields& fields) {
    fields("ConnectedSceneObjects", ConnectedSceneObjects);
    fields("ConnectedNotifySceneObjects", ConnectedNotifySceneObjects);
    fields("ConnectedWayPoints", ConnectedWayPoints);
    fields("Layer", Layer);
    fields("Type", Type);
    fields("SpeedMultiplier", SpeedMultiplier);
}

bool WayPoint::IsAttached(const SceneObject& object) const {
    return std::ranges::find(ConnectedSceneObjects, &object) != ConnectedSceneObjects.end();
}

void WayPoint::AddSceneObjectLink(SceneObject& object) {
    if (!IsAttached(object)) {
        ConnectedSceneObjects.push_back(&object);
    }
}

void WayPoint::RemoveSceneObjectLink(const SceneObject& object) {
    SwapRemove(ConnectedSceneObjects, &object);
}

void WayPoint::RemoveWayPointLink(const WayPoint& point) {
    // A neighbour may be linked twice: through its scene object and as a way point. Both go here.
    SwapRemove(ConnectedSceneObjects, &point.Object());
    SwapRemove(ConnectedWayPoints, &point);
}

void WayPoint::RemoveSceneObjectWeakLink(const SceneObject& object) {
    SwapRemove(ConnectedNotifySceneObjects, &object);
}

void WayPoint::DropEmptyLinks() {
    DropEmpty(ConnectedSceneObjects);
    DropEmpty(ConnectedNotifySceneObjects);
    DropEmpty(ConnectedWayPoints);
}

bool WayPoint::TryTeleporting(IAIFacade& worker) {
    if (_teleport == nullptr) {
        return false;
    }
    _teleport->Teleported(worker);
    return true;
}

bool WayPoint::IsTeleport() const {
    // A hook that is set but closed answers false here, yet `TryTeleporting` still hands it the
    // worker.
    return _teleport != nullptr && _teleport->IsAvailability();
}

const ComponentType<WayPoint> wayPointType;

}  // namespace Game
