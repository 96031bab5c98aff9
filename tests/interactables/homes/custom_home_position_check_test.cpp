#include <gmock/gmock.h>

#include "engine/assets/content_check.h"
#include "engine/data/field_context.h"
#include "engine/scene/scene_object.h"
#include "interactables/framework/base_state.h"
#include "interactables/homes/custom_worker_building.h"
#include "map/paths/way_point.h"
#include "tests/support/engine_test.h"

namespace Game {
namespace {

using testing::HasSubstr;

/// The bake's check of a home that gives its worker a home point of its own, on a tree of two way points made here:
/// a boulder stands on the first, and the second is free.
class CustomHomePositionCheckTest : public Testing::EngineTest {
protected:
    CustomHomePositionCheckTest() : _root(SceneObject::CreateDormant("GameSceneContext", nullptr)) {
        SceneObject& wayPoints = SceneObject::CreateDormant("WayPoints", &_root);
        _barred = &AddWayPoint(wayPoints, {0, 0, 0});
        AddWayPoint(wayPoints, {3, 0, 0});
        _boulder = &SceneObject::CreateDormant("boulder", &_root);
        _boulderState = &SceneObject::CreateDormant("Work", _boulder).AddComponent<BaseState>();
        _barred->ConnectedSceneObjects.push_back(_boulder);
        _home = &SceneObject::CreateDormant("lodge", &_root).AddComponent<CustomWorkerBuilding>();
    }

    static WayPoint& AddWayPoint(SceneObject& parent, Vector3 at) {
        SceneObject& point = SceneObject::CreateDormant("WayPoint", &parent);
        point.SetPosition(at);
        return point.AddComponent<WayPoint>();
    }

    /// The check's complaint about a home point at that place, or "" when it lets the home pass.
    std::string CheckHomePointAt(Vector3 at) {
        SceneObject& point = SceneObject::CreateDormant("burrow", &_root);
        point.SetPosition(at);
        _home->_customHomePosition = &point;
        try {
            ContentChecks::Run(TypeOf<Owner>(), static_cast<const Owner*>(_home));
        } catch (const FieldError& error) {
            return error.what();
        }
        return "";
    }

    SceneObject& _root;
    WayPoint* _barred = nullptr;
    SceneObject* _boulder = nullptr;
    BaseState* _boulderState = nullptr;
    CustomWorkerBuilding* _home = nullptr;
};

TEST_F(CustomHomePositionCheckTest, RefusesAHomePointOnTheWayPointThatAnObjectBars) {
    EXPECT_THAT(
        CheckHomePointAt({0.4f, 0.2f, 0}),
        HasSubstr("the home point burrow lies on the way point of boulder, which boulder bars: the worker would "
                  "never get home"));
    EXPECT_EQ(CheckHomePointAt({2.6f, 0.1f, 0}), "") << "the free way point";

    // An object that lets go of its way point from the start bars nothing there.
    _boulderState->PathSettings.Attached = false;
    EXPECT_EQ(CheckHomePointAt({0.4f, 0.2f, 0}), "");
}

}  // namespace
}  // namespace Game
