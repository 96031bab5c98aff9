/*
 * These tests cover three small scene helpers: the path of an object, a container that switches
 * itself off when no child is active, and the check for test scenes. They build their objects in
 * code.
 */
#include "core/scene/empty_parent_disable_helper.h"
#include "core/scene/scene_object_extensions.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "tests/support/engine_test.h"

namespace Game {
namespace {

using Testing::EngineTest;

using SceneUtilitiesTest = EngineTest;

TEST_F(SceneUtilitiesTest, PathsRunFromTheRootDown) {
    SceneObject& level = SceneObject::Create("Level");
    SceneObject& cottage = SceneObject::Create("Cottage", &SceneObject::Create("Houses", &level));
    EXPECT_EQ(SceneObjectExtensions::GetScenePath(cottage), "/Level/Houses/Cottage");
    EXPECT_EQ(SceneObjectExtensions::GetScenePath(level), "/Level");
}

TEST_F(SceneUtilitiesTest, AContainerWithNothingActiveHidesItself) {
    const auto container = [](std::string name, std::vector<bool> children) -> SceneObject& {
        SceneObject& parent = SceneObject::Create(std::move(name));
        // The parent is inactive while it is filled, so the helper first becomes active with its
        // children already in place. Otherwise it could judge a container that is still empty.
        parent.SetActive(false);
        for (const bool isActive : children) {
            SceneObject::Create("Child", &parent).SetActive(isActive);
        }
        parent.AddComponent<EmptyParentDisableHelper>();
        return parent;
    };
    SceneObject& empty = container("Empty", {false});
    SceneObject& filled = container("Filled", {false, true});

    empty.SetActive(true);
    filled.SetActive(true);
    // The helper gets a frame to act before the result is read. A single active child, as in
    // {false, true}, is enough to keep the container on.
    Step();

    EXPECT_FALSE(empty.IsActiveSelf());
    EXPECT_TRUE(filled.IsActiveSelf());
}

TEST_F(SceneUtilitiesTest, TestScenesAreKnownByTheirName) {
    const auto empty = [](SceneObject* parent) -> SceneObject& { return SceneObject::CreateDormant("Root", parent); };
    Scenes::Load("menu", empty);
    // The answer follows the loaded scene's name and is worked out again after each load; both
    // scenes have the same content.
    EXPECT_FALSE(TestDetector::CheckTestMode());
    Scenes::Load("InitTestPaths", empty);
    EXPECT_TRUE(TestDetector::CheckTestMode());
}

}  // namespace
}  // namespace Game
