#pragma once

#include <unordered_map>

#include "core/prelude.h"
#include "engine/container/injectable.h"
#include "map/paths/i_path_graph.h"

namespace Game {

class VisualDebugManager;

/// The level's way points and the least-cost search over them. A step costs a hundredth of a unit of distance, and
/// entering an occupied way point 10000 more per attached object, so a search goes around an obstacle whenever the
/// detour is shorter than about 100 units and runs through it (as a `Blocked` path) otherwise. Found paths are kept
/// until an attachment changes, since the task queue and the worker choice ask for the same pairs every frame.
class PathGraph final : public Service, public IPathGraph {
public:
    /// The way points in the order that gives them their indices.
    explicit PathGraph(std::vector<WayPoint*> wayPoints);

    PathPtr SearchPath(int startIndex, int endIndex, bool debug) override;
    PathPtr SearchPath(Vector3 start, Vector3 end, bool debug) override;
    PathPtr SearchPath(const WayPoint& from, const WayPoint& to, bool debug) override;
    PathPtr SearchPathFull(int startIndex, int endIndex, bool debug) override;
    PathPtr SearchPathFull(Vector3 start, Vector3 end, bool debug) override;
    bool IsPathOk(int startIndex, int endIndex) override;

    WayPoint* GetWayPoint(const SceneObject& object) const override;
    std::vector<WayPoint*> GetWayPoints(const SceneObject& object) const override;
    WayPoint* GetWayPoint(Vector3 position) const override;
    WayPoint* GetWayPoint(int index) const override;
    WayPoint* GetMainWayPoint(Vector3 position) const override;
    WayPoint* GetWorkerWayPoint(const SceneObject& worker) const override;
    int GetWayPointIndex(const SceneObject& object) const override;
    int GetWayPointIndex(const WayPoint& point) const override;
    float AverageDistanceBetweenPoints() const override { return _averageDistanceBetweenPoints; }
    const std::map<const WayPoint*, int>& GetWaypointsWeightDictionary() const override {
        return _waypointsWeightDictionary;
    }

    void ToggleSceneObjectAttachment(WayPoint& point, SceneObject& object, bool attach) override;

    /// Two searches share a cache entry only when they have the same start and the same end.
    static int GetCacheKey(int startIndex, int endIndex) { return startIndex + endIndex * 10000; }

private:
    enum class BlockedTest { Inner, Full };

    void Construct() override;
    void MakeLinksTwoWay();
    void IndexLinks();
    float MeasureAverageDistance() const;
    void FillWeights();
    WayPoint* FindWorkerHomePoint() const;

    /// Labels every way point that the start reaches with its least cost from it.
    void Label(int startIndex);
    int StepCost(int from, int to) const;
    /// After `Label`: the way points back from the end to the start. False when the end was not reached.
    bool Collect(int endIndex);
    /// After `Label`: the plain path to the end, kept in the search cache under `key` when the end was reached.
    PathPtr FollowLabels(int key, int endIndex);
    /// Each way point's label from the last search, the end, and the found path from the start.
    void DrawSearch(int startIndex, int endIndex, const Path& path);
    PathPtr BuildPath(BlockedTest test) const;
    bool IsValidIndex(int index) const;
    /// -1 when no way point passes the filter.
    int FindNearest(Vector3 position, bool mainOnly) const;
    /// For each way point, what `FindNearest` gives for its place, without a walk through all of them for each.
    std::vector<int> FindNearestToEachPoint() const;

    std::vector<std::vector<int>> _links;
    std::vector<int> _pathCollectedTmp;
    std::unordered_map<int, PathPtr> _searchCache;
    std::vector<int> _searchData;
    /// The open list of a labelling, kept so that searches do not allocate.
    std::vector<std::pair<int, int>> _frontier;
    Inject<SignalBus> _signalBus;
    /// Bound only in builds that are not for the stores.
    InjectOptional<VisualDebugManager> _visualDebug;
    std::vector<WayPoint*> _wayPoints;
    int _pathCollectedLength = 0;
    std::map<const WayPoint*, int> _waypointsWeightDictionary;
    float _averageDistanceBetweenPoints = 0;
};

}  // namespace Game
