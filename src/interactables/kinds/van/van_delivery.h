#pragma once

#include "core/prelude.h"
#include "level/vocabulary/resource_type.h"

namespace Game {

class ResourceTap;
class StateController;
struct InteractableDestroyedSignal;

/// One kind that a van delivers, with the icon its collectables show.
struct VanResourcesSettings {
    EResourceType Type = EResourceType::Food;
    int Count = 1;
    Asset<Sprite> Sprite;

    void Describe(Fields& fields);
};

/// The deliveries of a production van: a row of collectables beside it, all of the kind whose turn it is, as many as
/// there are kinds; the kinds take turns from one delivery to the next. A new cycle waits until all are collected.
class VanDelivery {
public:
    /// The collectables of the next delivery, in a row from `start`, `step` apart along x. Without a collectable (a
    /// map that has no booster installer) the delivery is logged and dropped.
    std::vector<SceneObject*> Spawn(const std::vector<VanResourcesSettings>& resources, DiContainer& container,
                                    const Asset<Template>* collectable, const StateController& controller,
                                    Vector3 start, float step);
    /// A collected collectable destroys itself; it leaves the list.
    void OnInteractableDestroyed(const InteractableDestroyedSignal& signal);
    bool IsAllCollected() const { return _spawnedResources.empty(); }
    int GetCurrentResource() const { return _currentResource; }

private:
    std::vector<SceneObject*> _spawnedResources;
    int _currentResource = 0;
};

}  // namespace Game
