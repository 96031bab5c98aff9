/*
 * Plays level 0 for each test and looks at the running scene: the way points under its objects,
 * its goals, the painted road and a worker's trip. SetUp has already brought the level into play,
 * so a test body can ask the services at once. The names, ids and counts expected here belong to
 * that level's content and have to change along with it.
 */
#include <gmock/gmock.h>

#include "engine/graphics/camera.h"
#include "engine/scene/scene_object.h"
#include "level/goals/goal.h"
#include "level/goals/goal_manager.h"
#include "level/goals/goal_target.h"
#include "map/cameras/i_main_camera.h"
#include "map/paths/i_path_graph.h"
#include "map/paths/way_point.h"
#include "map/resources/i_resource_manager.h"
#include "map/tasks/task_signals.h"
#include "tests/level/authoring/level_test.h"
#include "tests/support/screenshot.h"

namespace Game {
namespace {

using Engine::Color;
using Engine::SceneObject;
using Engine::Vector2;

class LevelSceneTest : public Testing::LevelTest {
protected:
    void SetUp() override { PlayLevel(0); }

    static Vector2 ScreenOf(Vector2 world) {
        return Get<IMainCamera>().GetView()->WorldToScreen({world.X, world.Y, 0});
    }
};

TEST_F(LevelSceneTest, EveryObjectOfTheLevelFileStandsOnTheRoads) {
    IPathGraph& graph = Get<IPathGraph>();
    const std::vector<SceneObject*>& objects = Level().Find("Objects")->GetChildren();
    ASSERT_FALSE(objects.empty());
    for (const SceneObject* object : objects) {
        const int index = graph.GetWayPointIndex(*object);
        // Stops the test on a negative index, because the next line uses it to fetch the way
        // point.
        ASSERT_GE(index, 0) << object->GetName() << " is on no way point";
        // XY() drops the depth, so an object drawn in front of or behind the road is measured on
        // the map plane alone.
        EXPECT_LT((graph.GetWayPoint(index)->Object().GetPosition() - object->GetPosition()).XY().Length(), 1.5f);
    }
    // From the home every object can be reached, though some only through others.
    const int home = graph.GetWayPointIndex(Object("cottage"));
    for (const SceneObject* object : objects) {
        EXPECT_NE(graph.SearchPathFull(home, graph.GetWayPointIndex(*object), false), nullptr) << object->GetName();
    }
}

TEST_F(LevelSceneTest, TheGoalsOfTheLevelFileFindTheObjectsTaggedForThem) {
    const std::vector<IGoal*>& goals = Get<GoalManager>().GetCurrentGoals();
    ASSERT_EQ(goals.size(), 2u);
    EXPECT_EQ(goals[0]->GetId(), "stumps");
    ASSERT_EQ(goals[0]->GetGoalTargets().size(), 1u);
    EXPECT_EQ(goals[0]->GetGoalTargets()[0]->GetSceneObject(), &Object("stump"));
    EXPECT_EQ(goals[1]->GetTotalCount(), 6);
}

TEST_F(LevelSceneTest, TheRoadIsPaintedAlongItsWayPoints) {
    const Testing::Screenshot shot("level_0_road");
    const auto isSand = [](Color color) { return color.R > 0.85f && color.G > 0.75f && color.B > 0.45f; };
    // The share is taken in whole numbers: 25 free points give 25 * 9 / 10 = 22, so at least 23
    // must be sandy. With no free points at all, 0 > 0 fails, so an empty road cannot pass.
    int sandy = 0;
    int points = 0;
    for (const WayPoint* point : Level().GetComponentsInChildren<WayPoint>()) {
        // A way point with objects on it is left out, as what stands there may hide the road.
        if (point->GetSceneObjectsCount() == 0) {
            ++points;
            sandy += isSand(shot.At(ScreenOf(point->Object().GetPosition().XY()))) ? 1 : 0;
        }
    }
    // Decorations may stand on a few; the road shows under nearly all.
    EXPECT_GT(sandy, points * 9 / 10);
    // A sample away from the road, so that a picture in one sand tone all over does not pass on
    // the count alone.
    const Color meadow = shot.At(ScreenOf({-6, -4}));
    EXPECT_GT(meadow.G, meadow.R);
}

TEST_F(LevelSceneTest, AWorkerWalksTheRoadToATappedObjectAndCarriesItsGiftHome) {
    // Recording starts before the tap, or the signal that the tap causes would be missed.
    const std::vector<TaskCreatedSignal>& created = Record<TaskCreatedSignal>();
    const int food = Get<IResourceManager>().GetResourceCount(EResourceType::Food);

    Tap("berry_bush");
    ASSERT_EQ(created.size(), 1u);
    const bool isCarriedHome =
        StepUntil([&] { return Get<IResourceManager>().GetResourceCount(EResourceType::Food) > food; }, 40);

    EXPECT_TRUE(isCarriedHome);
    // The wait ends as soon as the count rises at all, so the gift has to arrive whole: from 3 the
    // next value must be 5, and a first step to 4 would fail here.
    EXPECT_EQ(Get<IResourceManager>().GetResourceCount(EResourceType::Food), food + 2);
}

}  // namespace
}  // namespace Game
