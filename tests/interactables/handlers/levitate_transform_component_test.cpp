/*
 * Takes a floating, swinging balloon through a pause and checks that its height stands still while
 * its rotation goes on, and that the height moves again after the pause.
 */
#include "interactables/framework/handlers/levitate_transform_component.h"

#include <gtest/gtest.h>

#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "level/states/game_pause_manager.h"
#include "tests/interactables/handlers/handler_test.h"

namespace Game::Fakes {
namespace {

using LevitateTransformComponentTest = HandlerTest;

TEST_F(LevitateTransformComponentTest, APauseHoldsTheFloatButNotTheSwing) {
    SceneObject& balloon = Instantiate([](SceneObject* parent) -> SceneObject& {
        SceneObject& object = SceneObject::CreateDormant("Balloon", parent);
        auto& levitate = object.AddComponent<LevitateTransformComponent>();
        // With the delay range closed to zero the swing has no wait to sit out, so it can show
        // within the half seconds stepped.
        levitate.MinShakeDelay = 0;
        levitate.MaxShakeDelay = 0;
        levitate.ShakeSpeed = 1;
        return object;
    });
    StepSeconds(0.5);

    Get<GamePauseManager>().SetGamePaused(true);
    // Sampled after the pause has begun, so the exact comparison fails if even one paused frame
    // moves the height.
    const float height = balloon.GetLocalPosition().Y;
    const float angle = balloon.GetLocalRotation();
    StepSeconds(0.5);

    EXPECT_EQ(balloon.GetLocalPosition().Y, height);
    EXPECT_NE(balloon.GetLocalRotation(), angle);
    Get<GamePauseManager>().SetGamePaused(false);
    StepSeconds(0.5);
    EXPECT_NE(balloon.GetLocalPosition().Y, height);
}

}  // namespace
}  // namespace Game::Fakes
