#pragma once

#include <vector>

#include "core/prelude.h"

namespace Game {

class WayPoint;

/// A tiny way-point graph for tests of path finding: eight points, of which 2 and 4 are blocked by an empty object
/// each and 7 stands alone, so every route from 0 to 5 passes a blocked point.
///
///     0 - 1 - 2 - 6        5 is reached from 4 only,
///          \  |             7 from nowhere.
///           3 - 4 - 5
class TestPathUtils {
public:
    /// In index order, under `parent` (a root of the active scene when null).
    static std::vector<WayPoint*> GetTestWayPoints(SceneObject* parent = nullptr);

private:
    static WayPoint& CreateWayPoint(SceneObject* parent, Vector3 position, const std::string& name);
    static void ConnectWayPoints(WayPoint& a, WayPoint& b);
    static void BlockWayPoint(WayPoint& point, SceneObject* parent);
};

}  // namespace Game
