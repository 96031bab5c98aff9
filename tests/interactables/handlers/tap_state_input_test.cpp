/*
 * Builds a dormant object with two tapable states in code, fires the input-down signal at it, and
 * checks that its controller reaches the second state while the task manager holds no task.
 */
#include <gtest/gtest.h>

#include "engine/container/scope.h"
#include "engine/scene/component_type.h"
#include "interactables/framework/forward_state_controller.h"
#include "interactables/kinds/taps/tapable_state.h"
#include "level/vocabulary/balance_settings.h"
#include "map/input/input_signals.h"
#include "map/tasks/task_manager.h"
#include "tests/interactables/handlers/object_scene.h"

namespace Game {
namespace {

using TapStateInputTest = ObjectSceneTest;

TEST_F(TapStateInputTest, ATapFinishesATapStateWithoutATask) {
    SceneObject& object = Instantiate(
        [](SceneObject* parent) -> SceneObject& {
            SceneObject& root = SceneObject::CreateDormant("Bell", parent);
            root.AddComponent<Scope>();
            ComponentKind::Find("InteractableInstaller")->AddTo(root);
            root.AddComponent<ForwardStateController>();
            // Two states, so that the tap has a next one to move to: afterwards the index must
            // read 1, the second.
            for (const char* name : {"Ring", "Rung"}) {
                auto& state = SceneObject::CreateDormant(name, &root).AddComponent<TapableState>();
                // Each state asks for a worker, yet the tap must go through without a task being
                // made for one.
                state.BalanceSettings = BalanceSettings{.WorkerCount = 1};
            }
            return root;
        },
        {.Parent = LevelRoot()});
    // The object gets a frame between its making and the signal.
    Step();
    auto& controller = object.RequireComponent<ForwardStateController>();

    Bus().Fire(InputDownSignal{.Target = &object});

    EXPECT_EQ(controller.GetCurrentStateIndex(), 1);
    EXPECT_TRUE(Get<TaskManager>().GetCurrentTasks().empty());
}

}  // namespace
}  // namespace Game
