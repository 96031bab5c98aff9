/*
 * Measures a finished path and turns it into preview dots. Its two lists run side by side, start
 * first, so one index gives both a position and the way point there. The stepped walks go from the
 * last index down to 0, moving a cursor along the positions while they read occupancy and
 * teleports from the way points.
 */
#include "map/paths/path.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/scene/scene_object.h"
#include "map/buildings/worker_provider_building.h"
#include "map/paths/way_point.h"

namespace Game {

float PlaneDistance(Engine::Vector3 from, Engine::Vector3 to) {
    return std::hypot(to.X - from.X, to.Y - from.Y);
}

namespace {

bool IsOccupied(const WayPoint& point) {
    return point.GetSceneObjectsCount() > 0;
}

bool IsHome(const Engine::SceneObject* object) {
    return object->GetComponent<IWorkerProviderBuilding>() != nullptr;
}

/// A dot is drawn only while the teleports still ahead on the walk back come in whole sixes (none, mostly).
bool IsDotShown(int portals) {
    return portals % 6 == 0;
}

}  // namespace

float Path::Length() const {
    if (Vector3Points.size() == 1) {
        return 0;
    }
    float length = 0;
    for (size_t i = 1; i < Vector3Points.size(); ++i) {
        length += PlaneDistance(Vector3Points[i - 1], Vector3Points[i]);
    }
    return length > 0 ? length : std::numeric_limits<float>::max();
}

bool Path::OnPath(const WayPoint* point) const {
    return std::find(WayPoints.begin(), WayPoints.end(), point) != WayPoints.end();
}

namespace {

// One worker home among the attached objects is enough to keep a way point from blocking, whatever
// else stands there.
bool Blocks(const WayPoint* point) {
    return !point->IsTeleport() && IsOccupied(*point) && std::ranges::none_of(point->GetSceneObjects(), IsHome);
}

}  // namespace

int Path::CountBlockedPoints() const {
    return static_cast<int>(std::ranges::count_if(WayPoints, Blocks));
}

int Path::CountBlockedPointsBeforeEnd() const {
    // An empty list has no last element to leave out, and `end() - 1` would be invalid on it.
    if (WayPoints.empty()) {
        return 0;
    }
    return static_cast<int>(std::count_if(WayPoints.begin(), WayPoints.end() - 1, Blocks));
}

int Path::CountActiveTeleports() const {
    return static_cast<int>(
        std::ranges::count_if(WayPoints, [](const WayPoint* point) { return point->IsTeleport(); }));
}

int Path::FindBackAtLeast(Engine::Vector3 from, int before, float step) const {
    for (int k = before - 1; k >= 0; --k) {
        if (PlaneDistance(from, Vector3Points[k]) >= step) {
            return k;
        }
    }
    return -1;
}

std::vector<PathStep> Path::GetSteppedPathFull(float step) const {
    std::vector<PathStep> steps;
    // Without a positive step the walk back would never leave the end.
    if (Vector3Points.empty() || !(step > 0)) {
        return steps;
    }
    int portals = CountActiveTeleports();
    int point = static_cast<int>(Vector3Points.size()) - 1;
    Engine::Vector3 cursor = Vector3Points[point];
    int lastTeleport = -1;
    bool isWhite = false;
    while (point > 0) {
        if (IsDotShown(portals)) {
            steps.push_back({cursor, isWhite ? EPathStepType::White : EPathStepType::Green});
        }
        const int next = FindBackAtLeast(cursor, point, step);
        if (next >= 0) {
            cursor = Engine::MoveTowards(cursor, Vector3Points[next], step);
            isWhite = isWhite || IsOccupied(*WayPoints[next]);
            // The point headed for stays within the next search, since the cursor may still be a
            // step or more away from it. With points at x = 0 and 3 and a step of 2, the dots fall
            // at 3 and 1; then 0 is nearer than a step and the walk ends.
            point = next + 1;
        } else {
            point = 0;
        }
        // `point` can stay the same over several steps, so the teleport last counted is remembered
        // and taken off only once.
        if (point != lastTeleport && WayPoints[point]->IsTeleport()) {
            --portals;
            lastTeleport = point;
        }
    }
    return steps;
}

std::vector<Engine::Vector3> Path::GetSteppedPathToBlocker(float step) const {
    std::vector<Engine::Vector3> dots;
    if (Vector3Points.empty() || !(step > 0)) {
        return dots;
    }
    const int count = static_cast<int>(Vector3Points.size());
    int portals = CountActiveTeleports();
    int point = count - 1;
    Engine::Vector3 cursor = Vector3Points[point];
    int lastTeleport = -1;
    while (point > 0) {
        // With 5 points, indices 4 and 3 are let through, and an occupied 2 or 1 ends the dots.
        if (point < count - 2 && IsOccupied(*WayPoints[point])) {
            break;
        }
        if (IsDotShown(portals)) {
            dots.push_back(cursor);
        }
        // The index moves on first, so that the cursor then heads for the point beyond the near
        // one.
        if (PlaneDistance(cursor, Vector3Points[point - 1]) < step) {
            --point;
        }
        if (point > 0) {
            cursor = Engine::MoveTowards(cursor, Vector3Points[point - 1], step);
        }
        if (point != lastTeleport && WayPoints[point]->IsTeleport()) {
            --portals;
            lastTeleport = point;
        }
    }
    return dots;
}

}  // namespace Game
