#pragma once

#include "core/prelude.h"
#include "level/vocabulary/level_enums.h"
#include "map/paths/teleportable.h"
#include "map/paths/way_point_type.h"

namespace Game {

/// One point of the level's walkable network, linked to its neighbours. The objects attached to it stand in the way,
/// or stand at it (a home at its door); a way point with any attached object is occupied, and paths through it are
/// blocked. The bake places way points along the level's roads and attaches each object to the nearest one.
class WayPoint final : public Component, public ITeleportable {
public:
    std::vector<SceneObject*> ConnectedSceneObjects;
    /// Objects that only want to hear of this way point; nothing reads them yet.
    std::vector<SceneObject*> ConnectedNotifySceneObjects;
    std::vector<WayPoint*> ConnectedWayPoints;
    EVirtualLayer Layer = EVirtualLayer::Layer5;
    EWayPointType Type = EWayPointType::Main;
    /// Workers heading for this way point walk this much faster.
    float SpeedMultiplier = 1;

    void Describe(Fields& fields) override;

    // Attached objects.
    const std::vector<SceneObject*>& GetSceneObjects() const { return ConnectedSceneObjects; }
    int GetSceneObjectsCount() const { return static_cast<int>(ConnectedSceneObjects.size()); }
    bool IsAttached(const SceneObject& object) const;
    /// Ignored for an object that is attached already.
    void AddSceneObjectLink(SceneObject& object);
    /// Moves the last object into its place.
    void RemoveSceneObjectLink(const SceneObject& object);
    /// Forgets the point as an attached object and as a neighbour.
    void RemoveWayPointLink(const WayPoint& point);
    void RemoveSceneObjectWeakLink(const SceneObject& object);
    /// Drops the links to objects and way points that no longer exist.
    void DropEmptyLinks();

    // The teleport hook.
    bool TryTeleporting(IAIFacade& worker) override;
    void SetTeleport(ITeleport* teleport) override { _teleport = teleport; }
    bool IsTeleport() const override;

private:
    ITeleport* _teleport = nullptr;
};

}  // namespace Game
