/*
 * Places colliders on moved, turned and scaled objects and asks which points and circles touch
 * them, first of each shape, then through the queries of `Physics`.
 */
#include "engine/physics/physics.h"

#include "engine/scene/scene_object.h"
#include "tests/support/engine_test.h"

namespace Testing {

using namespace Engine;
using testing::ElementsAre;
using testing::IsEmpty;

using PhysicsTest = EngineTest;

TEST_F(PhysicsTest, ShapesFollowTheirObjects) {
    SceneObject& object = SceneObject::Create("Shapes");
    object.SetPosition({10, 0});
    object.SetRotation(90);
    // Scale, then rotation, then position take a local {x, y} to {10 + y, 2x}. The box so spans x
    // 9.5 to 10.5 and y 1 to 3, and {10.8, 3.4} is 0.5 from its corner. The circle stays round
    // with a radius of 1, from the larger scale. {12, 3} lies in the polygon's notch, 1 from
    // either side.
    object.SetLocalScale({2, -1, 1});
    auto& box = object.AddComponent<BoxCollider>();
    box.Offset = {1, 0};
    auto& circle = object.AddComponent<CircleCollider>();
    auto& corner = object.AddComponent<PolygonCollider>();
    corner.Points = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 3}, {0, 3}};

    const struct {
        const Collider& Shape;
        Vector2 Center;
        float Radius;
        bool IsHit;
    } cases[] = {
        {box, {10.4f, 2.9f}, 0, true},      {box, {10.6f, 2}, 0, false},   {box, {10.8f, 3.4f}, 0.51f, true},
        {box, {10.8f, 3.4f}, 0.49f, false}, {circle, {10.9f, 0}, 0, true}, {circle, {12, 0}, 0.9f, false},
        {corner, {12.5f, 1}, 0, true},      {corner, {12, 3}, 0, false},   {corner, {12, 3}, 1.01f, true},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(test.Shape.Overlaps(test.Center, test.Radius), test.IsHit) << "case " << &test - cases;
    }
    EXPECT_NEAR(box.GetBounds().Height(), 2, 1e-4);
}

TEST_F(PhysicsTest, QueriesGiveRunningCollidersOfTheMaskNearestFirst) {
    Collider& far = SceneObject::Create("Far").AddComponent<BoxCollider>();
    Collider& near = SceneObject::Create("Near").AddComponent<CircleCollider>();
    far.Object().SetPosition({0, 0, 5});
    far.Object().SetLayer(3);

    EXPECT_THAT(Physics::OverlapPoint({}), ElementsAre(&near, &far));
    // The circle touches both colliders, and only the mask leaves out the near one.
    EXPECT_THAT(Physics::OverlapCircle({1, 0}, 0.6f, 1 << 3), ElementsAre(&far));

    // Being disabled or destroyed takes a collider out of the queries at once, without a step.
    near.SetEnabled(false);
    far.Object().DestroyNow();
    EXPECT_THAT(Physics::OverlapPoint({}), IsEmpty());
}

}  // namespace Testing
