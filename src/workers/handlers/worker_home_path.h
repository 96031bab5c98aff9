#pragma once

#include "map/paths/path.h"

namespace Game {

class IBuildingManager;
class IPathGraph;
class IWorkerProviderBuilding;
class WorkerFacade;

/// How a worker's way home stands: to the first home of its kind on the main sub-level, from the way point it headed
/// for last or else the one nearest it.
struct WorkerHomePath {
    static IWorkerProviderBuilding* FindHome(const IBuildingManager& buildings, const WorkerFacade& worker);
    /// `NotFound` without a home or a way point at either end.
    static Path::EPathStatus GetStatus(const IBuildingManager& buildings, IPathGraph& graph,
                                       const WorkerFacade& worker);
};

}  // namespace Game
