/*
 * Builds a fixed graph of way points under one parent: points first, then links, then blockers.
 * Links and blockers name points by index, so they depend on the order of the positions. Tests get
 * plain pointers to components that belong to scene objects.
 */
#include "devtools/harness/test_path_utils.h"

#include "engine/scene/scene_object.h"
#include "map/paths/way_point.h"

namespace Game {

std::vector<WayPoint*> TestPathUtils::GetTestWayPoints(SceneObject* parent) {
    const Vector3 positions[] = {{0, 0, 0}, {1, 0, 0}, {2, 1, 0}, {2, -1, 0},
                                 {3, 0, 0}, {4, 0, 0}, {2, 2, 0}, {10, 10, 0}};
    std::vector<WayPoint*> points;
    for (const Vector3& position : positions) {
        // The size is read before the push, so each object is named after its own index, "0" to
        // "7".
        points.push_back(&CreateWayPoint(parent, position, std::to_string(points.size())));
    }
    for (const auto& [a, b] : {std::pair{0, 1}, {1, 2}, {1, 3}, {3, 4}, {2, 4}, {4, 5}, {2, 6}}) {
        ConnectWayPoints(*points[a], *points[b]);
    }
    // Any attached object blocks a way point, whether or not it has a state of its own.
    BlockWayPoint(*points[2], parent);
    BlockWayPoint(*points[4], parent);
    return points;
}

WayPoint& TestPathUtils::CreateWayPoint(SceneObject* parent, Vector3 position, const std::string& name) {
    SceneObject& object = SceneObject::CreateDormant(name, parent);
    object.SetPosition(position);
    return object.AddComponent<WayPoint>();
}

void TestPathUtils::ConnectWayPoints(WayPoint& a, WayPoint& b) {
    // Both ends store the link, so a pair is listed once above and can be walked either way.
    a.ConnectedWayPoints.push_back(&b);
    b.ConnectedWayPoints.push_back(&a);
}

void TestPathUtils::BlockWayPoint(WayPoint& point, SceneObject* parent) {
    point.ConnectedSceneObjects.push_back(&SceneObject::CreateDormant("Blocker", parent));
}

}  // namespace Game
