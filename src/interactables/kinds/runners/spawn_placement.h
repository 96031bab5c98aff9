#pragma once

namespace Game {

class IPathController;
class WayPoint;
class WorkerFacade;

/// Puts a new worker at the spawn point or, without one, on the first way point joined to the object's own; where its
/// making put it when the object stands on no joined way point.
void PlaceBesideObject(WorkerFacade& worker, const WayPoint* spawnPoint, const IPathController& object);

}  // namespace Game
