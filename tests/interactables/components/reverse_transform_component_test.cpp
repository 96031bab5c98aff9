/*
 * Checks that a component undoes the mirroring of its target by flipping its own object's scale
 * one time, at creation. A sign below a mirrored target is compared with a plain object below an
 * upright one.
 */
#include "interactables/components/reverse_transform_component.h"

#include "tests/app/game_test.h"
#include "tests/map/level_scene.h"

namespace Game {
namespace {

class ReverseTransformComponentTest : public Testing::GameTest {
protected:
    void SetUp() override { LoadInstallers({}); }
};

TEST_F(ReverseTransformComponentTest, ASignUnderAMirroredTargetTurnsBackOnceWhenItIsCreated) {
    SceneObject* target = nullptr;
    SceneObject* sign = nullptr;
    SceneObject* plain = nullptr;
    Testing::LoadLevelScene({}, [&](SceneObject& root) {
        target = &SceneObject::CreateDormant("Trader", &root);
        target->SetLocalScale({-1, 1, 1});
        sign = &SceneObject::CreateDormant("Sign", target);
        sign->SetLocalScale({2, 3, 1});
        sign->AddComponent<ReverseTransformComponent>().TargetTransform = target;
        // The control case: its target has a positive scale, so the object below must keep its
        // scale of 1.
        SceneObject& upright = SceneObject::CreateDormant("Upright", &root);
        plain = &SceneObject::CreateDormant("Plain", &upright);
        plain->AddComponent<ReverseTransformComponent>().TargetTransform = &upright;
    });
    Step();
    // Only X takes the target's sign: 2 becomes -2, while 3 and 1 stay. Under the target's -1 the
    // sign then reads the right way round.
    EXPECT_EQ(sign->GetLocalScale(), (Vector3{-2, 3, 1}));
    EXPECT_EQ(plain->GetLocalScale(), (Vector3{1, 1, 1}));

    // Turning the target upright later must leave the sign at -2, which shows that the scale is
    // not followed from frame to frame.
    target->SetLocalScale({1, 1, 1});
    Step();
    EXPECT_EQ(sign->GetLocalScale(), (Vector3{-2, 3, 1}));
}

}  // namespace
}  // namespace Game
