/*
 * Moves a chooser with seven states along and checks where each chosen resource leads and which
 * pair is used up by it. AddChooser builds the object dormant, so its states, pairs and first
 * common state are in place before it starts. A test then sets TargetResource, calls NextState and
 * reads the state index and the IsComplete flags. The order matters, because a choice is made from
 * state 0 and a used pair stays used when the chooser returns there.
 */
#include "interactables/framework/handlers/spawn_target_resources_controller.h"

#include <gtest/gtest.h>

#include "engine/container/scope.h"
#include "engine/scene/component_type.h"
#include "interactables/framework/base_state.h"
#include "level/vocabulary/balance_settings.h"
#include "tests/interactables/handlers/object_scene.h"

namespace Game {
namespace {

/// A chooser whose states are: 0 the choice, 1 the wood state, 2 after wood, 3 the food state, 4 after food, 5 the
/// common road, 6 its end.
class SpawnTargetResourcesControllerTest : public ObjectSceneTest {
protected:
    SpawnTargetResourcesController& AddChooser() {
        SceneObject& object = Instantiate(
            [](SceneObject* parent) -> SceneObject& {
                SceneObject& root = SceneObject::CreateDormant("Chooser", parent);
                root.AddComponent<Scope>();
                // Looked up by its registered name, so the name must match the registration
                // exactly; the result is used without a null check.
                ComponentKind::Find("InteractableInstaller")->AddTo(root);
                auto& chooser = root.AddComponent<SpawnTargetResourcesController>();
                std::vector<BaseState*> states;
                for (int index = 0; index < 7; ++index) {
                    // Created in order from 0 to 6, and the pairs below rely on that order when
                    // they name states 1 and 3.
                    auto& state =
                        SceneObject::CreateDormant("State" + std::to_string(index), &root).AddComponent<BaseState>();
                    state.BalanceSettings = BalanceSettings{.WorkerCount = 1};
                    states.push_back(&state);
                }
                // Each choice has its own state and one after it before the common road: wood goes
                // 1, 2 and then 5, while food goes 3, 4 and then 5.
                chooser.FirstNonChoosableState = 5;
                chooser.SpawnResourcesPairs = {{.State = states[1], .ResourceType = EResourceType::Wood},
                                               {.State = states[3], .ResourceType = EResourceType::Food}};
                return root;
            },
            {.Parent = LevelRoot()});
        Step();
        return object.RequireComponent<SpawnTargetResourcesController>();
    }
};

TEST_F(SpawnTargetResourcesControllerTest, EachPairIsChosenOnceAndLeadsThroughOneStateToTheCommonRoad) {
    SpawnTargetResourcesController& chooser = AddChooser();
    std::vector<int> visited;
    const auto next = [&] {
        chooser.NextState();
        visited.push_back(chooser.GetCurrentStateIndex());
    };

    // The first three moves give 3, 4 and 5. Back at 0 the food pair is already complete, so the
    // fourth move goes straight to 5 even though food is still the target.
    chooser.TargetResource = EResourceType::Food;
    next();
    next();
    next();
    chooser.SetState(0);
    next();

    EXPECT_EQ(visited, (std::vector<int>{3, 4, 5, 5}));
    EXPECT_TRUE(chooser.SpawnResourcesPairs[1].IsComplete);
    EXPECT_FALSE(chooser.SpawnResourcesPairs[0].IsComplete);
}

TEST_F(SpawnTargetResourcesControllerTest, APairWithoutAStateStaysOpenAndOneNamingAnotherObjectsStateIsUsedUpInPlace) {
    SpawnTargetResourcesController& chooser = AddChooser();
    // Taken from a second chooser, so it is a valid state but not one of the first chooser's own.
    // The cast is needed because GetStates returns the interface type.
    auto* foreign = dynamic_cast<BaseState*>(AddChooser().GetStates()[1]);
    chooser.SpawnResourcesPairs = {{.State = nullptr, .ResourceType = EResourceType::Wood},
                                   {.State = foreign, .ResourceType = EResourceType::Food}};

    // With no state to go to, the move ends on the common road and the pair is left open.
    chooser.TargetResource = EResourceType::Wood;
    chooser.NextState();
    EXPECT_EQ(chooser.GetCurrentStateIndex(), 5);
    EXPECT_FALSE(chooser.SpawnResourcesPairs[0].IsComplete);

    chooser.SetState(0);
    chooser.TargetResource = EResourceType::Food;
    chooser.NextState();
    // The foreign state cannot be entered, so the index stays at 0, yet the pair is marked
    // complete. The next move therefore finds no open food pair and goes on to 5.
    EXPECT_EQ(chooser.GetCurrentStateIndex(), 0);
    EXPECT_TRUE(chooser.SpawnResourcesPairs[1].IsComplete);
    chooser.NextState();
    EXPECT_EQ(chooser.GetCurrentStateIndex(), 5);
}

}  // namespace
}  // namespace Game
