/*
 * Prepares the links between way points once, then answers path queries over them by index. A
 * search runs in three stages: `Label` writes the cost from the start into `_searchData`,
 * `Collect` follows falling costs back from the end into `_pathCollectedTmp`, and `BuildPath`
 * turns that list round into a `Path`. The stages hand over through these shared members, so they
 * must run in this order, and a labelling holds only until the next one. Changing an attachment
 * through the graph empties the path cache and then tells the listeners.
 */
#include "map/paths/path_graph.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <utility>

#include "engine/container/signal_bus.h"
#include "engine/data/format.h"
#include "engine/scene/scene_object.h"
#include "map/buildings/worker_provider_building.h"
#include "map/debug/visual_debug_manager.h"
#include "map/paths/path_changed_signal.h"
#include "map/paths/way_point.h"

namespace Game {

namespace {

// Real costs start at 0, so a test for a negative label is enough to tell an unreached way point.
constexpr int Unlabelled = -1;
constexpr int OccupiedCost = 10000;

Vector3 PositionOf(const WayPoint& point) {
    return point.Object().GetPosition();
}

bool IsOccupiedPoint(const WayPoint* point) {
    return point->GetSceneObjectsCount() > 0;
}

bool IsWorkerHome(const SceneObject& object) {
    const auto* home = object.GetComponent<IWorkerProviderBuilding>();
    return home != nullptr && home->GetProvidedWorkerType() == EWorkerType::Worker;
}

}  // namespace

PathGraph::PathGraph(std::vector<WayPoint*> wayPoints) : _wayPoints(std::move(wayPoints)) {}

// The order matters: `MakeLinksTwoWay` dereferences each neighbour, so empty links go first;
// `IndexLinks` must see the completed lists; the average and the weights both read the indexed
// links.
void PathGraph::Construct() {
    for (WayPoint* point : _wayPoints) {
        point->DropEmptyLinks();
    }
    MakeLinksTwoWay();
    IndexLinks();
    _averageDistanceBetweenPoints = MeasureAverageDistance();
    FillWeights();
}

// `Collect` finds its way back through a way point's own links, so a link known only to its other
// end would cut the path short. If A lists B and B does not list A, A is added to B's list.
void PathGraph::MakeLinksTwoWay() {
    for (WayPoint* point : _wayPoints) {
        // The list may grow for a point that links to itself, so it is walked by index.
        for (size_t i = 0; i < point->ConnectedWayPoints.size(); ++i) {
            WayPoint* neighbour = point->ConnectedWayPoints[i];
            std::vector<WayPoint*>& back = neighbour->ConnectedWayPoints;
            if (neighbour != point && std::ranges::find(back, point) == back.end()) {
                back.push_back(point);
            }
        }
    }
}

void PathGraph::IndexLinks() {
    const size_t count = _wayPoints.size();
    _searchData.assign(count, Unlabelled);
    // One slot per way point is enough, because the labels fall strictly along a collected path
    // and so no way point appears in it twice.
    _pathCollectedTmp.assign(count, 0);
    _links.assign(count, {});
    size_t linkCount = 0;
    for (size_t i = 0; i < count; ++i) {
        for (const WayPoint* neighbour : _wayPoints[i]->ConnectedWayPoints) {
            // A neighbour outside the graph is bad data; the search cannot enter it.
            const int index = GetWayPointIndex(*neighbour);
            if (index >= 0) {
                _links[i].push_back(index);
            }
        }
        linkCount += _links[i].size();
    }
    // A labelling pushes the start once and then at most one entry per link, as each way point is
    // expanded only once, so the open list never outgrows this.
    _frontier.reserve(linkCount + 1);
}

float PathGraph::MeasureAverageDistance() const {
    // A running mean that leaves out the links much longer than those seen so far: the long jumps of a map, such as
    // the links into a teleporter, would otherwise say nothing of how dense its roads are.
    float sum = 1;
    float count = 1;
    float allSum = 0;
    int allCount = 0;
    for (size_t i = 0; i < _links.size(); ++i) {
        for (const int neighbour : _links[i]) {
            const float distance = PlaneDistance(PositionOf(*_wayPoints[i]), PositionOf(*_wayPoints[neighbour]));
            if (distance < sum / count * 1.5f) {
                sum += distance;
                count += 1;
            }
            allSum += distance;
            ++allCount;
        }
    }
    if (count > 1) {
        return (sum - 1) / (count - 1);
    }
    // Every link is 1.5 units or longer: their plain mean is the best measure left.
    return allCount > 0 ? allSum / static_cast<float>(allCount) : 0;
}

// Counts the objects met on the way from the worker home to each way point. This runs only during
// construction, so the weights reflect the attachments of that moment. The home itself and way
// points that cannot be reached get no entry.
void PathGraph::FillWeights() {
    const WayPoint* home = FindWorkerHomePoint();
    if (home == nullptr) {
        return;
    }
    // Every path starts at the home, and nothing changes while they are found: one labelling from it serves them all.
    const int start = FindNearest(PositionOf(*home), false);
    Label(start);
    const std::vector<int> nearest = FindNearestToEachPoint();
    for (size_t index = 0; index < _wayPoints.size(); ++index) {
        const WayPoint* point = _wayPoints[index];
        if (point == home) {
            continue;
        }
        const int end = nearest[index];
        const int key = GetCacheKey(start, end);
        // Way points that share a place also share their nearest index, so a later one finds the
        // path already cached.
        const auto cached = _searchCache.find(key);
        const PathPtr path = cached != _searchCache.end() ? cached->second : FollowLabels(key, end);
        if (path->PathStatus == Path::EPathStatus::NotFound) {
            continue;
        }
        int met = 0;
        for (const WayPoint* step : path->WayPoints) {
            met += step->GetSceneObjectsCount();
        }
        // Neither the home at the start nor what stands at the point itself is met on the way.
        _waypointsWeightDictionary[point] = met - path->WayPoints.back()->GetSceneObjectsCount() - 1;
    }
}

WayPoint* PathGraph::FindWorkerHomePoint() const {
    for (WayPoint* point : _wayPoints) {
        // Exactly one attached object is required, which makes `front()` valid and matches the
        // single 1 that `FillWeights` subtracts for the home.
        if (point->GetSceneObjectsCount() == 1 && IsWorkerHome(*point->GetSceneObjects().front())) {
            return point;
        }
    }
    return nullptr;
}

// A cached answer returns before any labelling, so `_searchData` keeps the costs of an earlier
// search and nothing is drawn even with `debug` set. An index of -1 gives a `NotFound` path.
PathPtr PathGraph::SearchPath(int startIndex, int endIndex, bool debug) {
    // Start 12 and end 34 give the key 340012. Keys stay distinct as long as start indices are
    // below 10000.
    const int key = GetCacheKey(startIndex, endIndex);
    if (const auto cached = _searchCache.find(key); cached != _searchCache.end()) {
        return cached->second;
    }
    Label(startIndex);
    PathPtr path = FollowLabels(key, endIndex);
    if (debug && _visualDebug) {
        DrawSearch(startIndex, endIndex, *path);
    }
    return path;
}

PathPtr PathGraph::FollowLabels(int key, int endIndex) {
    // `FillWeights` calls this many times after a single `Label`, so the collected list has to be
    // emptied here as well.
    _pathCollectedLength = 0;
    PathPtr path = Collect(endIndex) ? BuildPath(BlockedTest::Inner) : std::make_shared<const Path>();
    // Blocked paths are kept too, but a missing one is searched for again at the next request.
    if (path->PathStatus != Path::EPathStatus::NotFound) {
        _searchCache.emplace(key, path);
    }
    return path;
}

// Shows the labels as they stand, so it must follow a `Label` from the same start. The start index
// needs no check of its own, because a path that was found implies a valid one.
void PathGraph::DrawSearch(int startIndex, int endIndex, const Path& path) {
    constexpr Vector3 Lift{0, 0.1f, 0};
    _visualDebug->Clear();
    for (size_t index = 0; index < _wayPoints.size(); ++index) {
        _visualDebug->DebugLabel(std::to_string(index), PositionOf(*_wayPoints[index]) + Lift,
                                 std::to_string(_searchData[index]));
    }
    if (IsValidIndex(endIndex)) {
        _visualDebug->DebugPoint("end", PositionOf(*_wayPoints[endIndex]), "end", Color(1, 0, 0, 1));
    }
    if (path.PathStatus == Path::EPathStatus::NotFound) {
        return;
    }
    _visualDebug->DebugPoint("start", PositionOf(*_wayPoints[startIndex]), Format("start: {0}", path.PathStatus),
                             Color(0, 1, 0, 1));
    const size_t count = path.WayPoints.size();
    for (size_t i = 0; i < count; ++i) {
        const WayPoint& point = *path.WayPoints[i];
        _visualDebug->DebugPoint(Format("{0}r", GetWayPointIndex(point)), PositionOf(point) - Lift, "",
                                 Color(static_cast<float>(i) / static_cast<float>(count), 0, 0, 1));
    }
}

PathPtr PathGraph::SearchPath(Vector3 start, Vector3 end, bool debug) {
    return SearchPath(FindNearest(start, false), FindNearest(end, false), debug);
}

PathPtr PathGraph::SearchPath(const WayPoint& from, const WayPoint& to, bool debug) {
    return SearchPath(GetWayPointIndex(from), GetWayPointIndex(to), debug);
}

// The result stays out of the cache, whose entries carry the status of the inner test. Under the
// same key, a path with an occupied end could otherwise come back with the wrong status.
PathPtr PathGraph::SearchPathFull(int startIndex, int endIndex, bool /*debug*/) {
    Label(startIndex);
    if (!Collect(endIndex)) {
        return std::make_shared<const Path>();
    }
    return BuildPath(BlockedTest::Full);
}

PathPtr PathGraph::SearchPathFull(Vector3 start, Vector3 end, bool debug) {
    return SearchPathFull(FindNearest(start, false), FindNearest(end, false), debug);
}

// Gives the answer that a plain search would give, without building or caching a path when none is
// cached.
bool PathGraph::IsPathOk(int startIndex, int endIndex) {
    if (const auto cached = _searchCache.find(GetCacheKey(startIndex, endIndex)); cached != _searchCache.end()) {
        return cached->second->PathStatus == Path::EPathStatus::Ok;
    }
    Label(startIndex);
    if (!Collect(endIndex)) {
        return false;
    }
    // The collected list runs from the end to the start; only the points between the two can block.
    for (int i = 1; i < _pathCollectedLength - 1; ++i) {
        if (IsOccupiedPoint(_wayPoints[_pathCollectedTmp[i]])) {
            return false;
        }
    }
    return true;
}

void PathGraph::Label(int startIndex) {
    std::ranges::fill(_searchData, Unlabelled);
    _pathCollectedLength = 0;
    // Everything is left unlabelled here, which makes a following `Collect` fail for any end.
    if (!IsValidIndex(startIndex)) {
        return;
    }
    // Every step costs at least 1, so a least-first walk settles each way point with its least cost.
    using Entry = std::pair<int, int>;  // cost, way point
    // The standard heap keeps its greatest entry on top; the reversed comparison brings up the
    // lowest cost instead.
    const auto later = std::greater<Entry>();
    _frontier.clear();
    _searchData[startIndex] = 0;
    _frontier.emplace_back(0, startIndex);
    while (!_frontier.empty()) {
        std::ranges::pop_heap(_frontier, later);
        const auto [cost, point] = _frontier.back();
        _frontier.pop_back();
        // A way point reached more cheaply later stays in the heap with its old cost too. If it
        // was pushed at 500 and then at 300, the entry of 300 is expanded and that of 500 is
        // dropped here.
        if (cost > _searchData[point]) {
            continue;
        }
        for (const int neighbour : _links[point]) {
            const int candidate = cost + StepCost(point, neighbour);
            if (_searchData[neighbour] < 0 || candidate < _searchData[neighbour]) {
                _searchData[neighbour] = candidate;
                _frontier.emplace_back(candidate, neighbour);
                std::ranges::push_heap(_frontier, later);
            }
        }
    }
}

int PathGraph::StepCost(int from, int to) const {
    const float distance = Distance(PositionOf(*_wayPoints[from]), PositionOf(*_wayPoints[to]));
    const auto rounded = static_cast<int>(std::nearbyint(100.0f * distance));
    // Entering a free way point 2.5 units away costs 251, and 10251 with one object on it. The
    // extra 1 keeps the cost positive even between way points at the same place, so labels always
    // rise along a route. Only the way point entered is charged for its objects, not the one left.
    return rounded + 1 + OccupiedCost * _wayPoints[to]->GetSceneObjectsCount();
}

// Appends to the collected list, so its length must be 0 on entry. Each round moves to the linked
// way point with the lowest label below the current one; on a tie the first link wins. From a
// label of 420 with neighbours at 300 and 120 it goes to 120. The labels fall every time, so the
// walk must end, and it does so at the start, whose label is 0.
bool PathGraph::Collect(int endIndex) {
    if (!IsValidIndex(endIndex) || _searchData[endIndex] < 0) {
        return false;
    }
    int current = endIndex;
    while (true) {
        _pathCollectedTmp[_pathCollectedLength++] = current;
        int next = -1;
        for (const int neighbour : _links[current]) {
            const int label = _searchData[neighbour];
            const int best = next < 0 ? _searchData[current] : _searchData[next];
            if (label >= 0 && label < best) {
                next = neighbour;
            }
        }
        if (next < 0) {
            return true;
        }
        current = next;
    }
}

// Way points and positions are added in pairs to keep their indices matched. Occupancy alone
// decides the status: a worker home or an open teleport in the middle counts here, although
// `CountBlockedPoints` leaves both out.
PathPtr PathGraph::BuildPath(BlockedTest test) const {
    auto path = std::make_shared<Path>();
    for (int i = _pathCollectedLength - 1; i >= 0; --i) {
        WayPoint* point = _wayPoints[_pathCollectedTmp[i]];
        path->WayPoints.push_back(point);
        path->Vector3Points.push_back(PositionOf(*point));
    }
    // A plain path may start at an occupied way point (a home) and end at one (its target standing there).
    bool blocked = false;
    const size_t count = path->WayPoints.size();
    for (size_t i = 0; i < count; ++i) {
        // Under the inner test a path of one or two way points has nothing to check and is `Ok`.
        const bool isInner = i > 0 && i + 1 < count;
        blocked = blocked || ((test == BlockedTest::Full || isInner) && IsOccupiedPoint(path->WayPoints[i]));
    }
    path->PathStatus = blocked ? Path::EPathStatus::Blocked : Path::EPathStatus::Ok;
    return path;
}

// An object may be attached to several way points; this gives the one with the lowest index, and
// null if there is none.
WayPoint* PathGraph::GetWayPoint(const SceneObject& object) const {
    const auto found =
        std::ranges::find_if(_wayPoints, [&](const WayPoint* point) { return point->IsAttached(object); });
    return found != _wayPoints.end() ? *found : nullptr;
}

std::vector<WayPoint*> PathGraph::GetWayPoints(const SceneObject& object) const {
    std::vector<WayPoint*> found;
    std::ranges::copy_if(_wayPoints, std::back_inserter(found),
                         [&](const WayPoint* point) { return point->IsAttached(object); });
    return found;
}

WayPoint* PathGraph::GetWayPoint(Vector3 position) const {
    // In an empty graph the nearest index is -1, which the lookup by index turns into null.
    return GetWayPoint(FindNearest(position, false));
}

WayPoint* PathGraph::GetWayPoint(int index) const {
    return IsValidIndex(index) ? _wayPoints[index] : nullptr;
}

WayPoint* PathGraph::GetMainWayPoint(Vector3 position) const {
    return GetWayPoint(FindNearest(position, true));
}

WayPoint* PathGraph::GetWorkerWayPoint(const SceneObject& worker) const {
    return GetWayPoint(worker.GetPosition());
}

int PathGraph::GetWayPointIndex(const SceneObject& object) const {
    for (size_t i = 0; i < _wayPoints.size(); ++i) {
        // Matches both the way point's own object and objects attached to it; the lowest index
        // wins.
        if (&_wayPoints[i]->Object() == &object || _wayPoints[i]->IsAttached(object)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int PathGraph::GetWayPointIndex(const WayPoint& point) const {
    const auto found = std::ranges::find(_wayPoints, &point);
    return found != _wayPoints.end() ? static_cast<int>(found - _wayPoints.begin()) : -1;
}

// Attachments have to change through this method for cached paths to stay true. A request that
// changes nothing keeps the cache and fires no signal.
void PathGraph::ToggleSceneObjectAttachment(WayPoint& point, SceneObject& object, bool attach) {
    if (point.IsAttached(object) == attach) {
        return;
    }
    if (attach) {
        point.AddSceneObjectLink(object);
    } else {
        point.RemoveSceneObjectLink(object);
    }
    // One attachment can alter the cost and status of many paths, so all are dropped, and before
    // the signal, since a listener may search at once. Holders of an old path keep it alive
    // through their own pointer.
    _searchCache.clear();
    _signalBus->Fire(PathChangedSignal{});
}

bool PathGraph::IsValidIndex(int index) const {
    return index >= 0 && index < static_cast<int>(_wayPoints.size());
}

int PathGraph::FindNearest(Vector3 position, bool mainOnly) const {
    int nearest = -1;
    float nearestDistance = std::numeric_limits<float>::infinity();
    for (size_t i = 0; i < _wayPoints.size(); ++i) {
        if (mainOnly && _wayPoints[i]->Type != EWayPointType::Main) {
            continue;
        }
        const Vector3 place = PositionOf(*_wayPoints[i]);
        // A distance is no shorter than its longer side, so a way point farther on either axis is not nearer.
        if (std::abs(place.X - position.X) > nearestDistance || std::abs(place.Y - position.Y) > nearestDistance) {
            continue;
        }
        const float distance = PlaneDistance(position, place);
        // The strict comparison leaves a tie to the lowest index, which `FindNearestToEachPoint`
        // relies on.
        if (distance < nearestDistance) {
            nearest = static_cast<int>(i);
            nearestDistance = distance;
        }
    }
    return nearest;
}

std::vector<int> PathGraph::FindNearestToEachPoint() const {
    // A way point is at no distance from itself, so the nearest to its place is the first way point at that very
    // place: itself, unless an earlier one shares it. A place that is no number is measured as any other.
    std::map<std::pair<float, float>, int> firstAtPlace;
    std::vector<int> nearest(_wayPoints.size());
    for (size_t index = 0; index < _wayPoints.size(); ++index) {
        const Vector3 place = PositionOf(*_wayPoints[index]);
        // A NaN key would break the ordering of the map, so such places take the slow way.
        if (std::isfinite(place.X) && std::isfinite(place.Y)) {
            // `try_emplace` leaves an existing entry alone and returns it: if way points 2 and 7
            // share a place, both get 2.
            nearest[index] = firstAtPlace.try_emplace({place.X, place.Y}, static_cast<int>(index)).first->second;
        } else {
            nearest[index] = FindNearest(place, false);
        }
    }
    return nearest;
}

}  // namespace Game
