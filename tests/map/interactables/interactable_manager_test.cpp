/*
 * Announces objects as created or destroyed over the signal bus and checks the manager's list and
 * its one-time signal for droppable objects. The tests own the objects, and the manager lists them
 * by address, so identity and order are what is compared.
 */
#include "map/interactables/interactable_manager.h"

#include "engine/container/signal_bus.h"
#include "interactables/framework/interactable_target.h"
#include "interactables/framework/providers/droppable_target.h"
#include "map/interactables/interactable_signals.h"
#include "tests/app/game_test.h"
#include "tests/map/level_doubles.h"
#include "tests/map/level_scene.h"

namespace Game {
namespace {

using namespace testing;

using Target = Fakes::IdleInteractable;

// Adds the droppable side to an idle object and is droppable at any time.
class Cart final : public Target, public IDroppableTarget {
public:
    bool IsDroppableState() const override { return true; }
};

class InteractableManagerTest : public Testing::GameTest {
protected:
    void SetUp() override {
        LoadInstallers({});
        Testing::LoadLevelScene({"InteractableManagerInstaller"});
    }

    // Gives the manager's own list by reference, so each call shows its present state.
    static const std::vector<IInteractableTarget*>& Listed() {
        return Get<IInteractableManager>().GetInteractableTargets();
    }
    static void Create(IInteractableTarget& target) { Bus().Fire(InteractableCreatedSignal{&target}); }
    static void Destroy(IInteractableTarget& target) { Bus().Fire(InteractableDestroyedSignal{&target}); }
};

TEST_F(InteractableManagerTest, KeepsTheLiveObjectsInTheOrderTheyAnnouncedThemselves) {
    Target tree;
    Target rock;
    Target bush;
    Target never;
    Create(tree);
    Create(rock);
    Create(bush);

    // Destroying an object that was not announced leaves the list as it is.
    Destroy(never);
    EXPECT_THAT(Listed(), ElementsAre(&tree, &rock, &bush));
    Destroy(rock);
    EXPECT_THAT(Listed(), ElementsAre(&tree, &bush));
}

TEST_F(InteractableManagerTest, AnnouncesOnlyTheFirstDroppableObjectOfTheLevel) {
    const auto& announced = Record<DroppableTargetCreatedSignal>();
    Target tree;
    Cart first;
    Cart second;

    Create(tree);
    EXPECT_FALSE(Get<IInteractableManager>().IsDroppableTargets());
    Create(first);
    // The first cart is gone before the second comes, so a second announcement would show that the
    // manager only looks at what is listed now, not at what the level has already had.
    Destroy(first);
    Create(second);

    EXPECT_TRUE(Get<IInteractableManager>().IsDroppableTargets());
    ASSERT_EQ(announced.size(), 1);
    // The signal still names the first cart, although it has been destroyed since.
    EXPECT_EQ(announced[0].InteractableTarget, &first);
}

TEST_F(InteractableManagerTest, DeclaresTheLevelWideSignalsOfLevelObjects) {
    EXPECT_TRUE(Bus().IsDeclared<BaseBuildingUpgrade>());
    EXPECT_TRUE(Bus().IsDeclared<StateChangedGlobalSignal>());
    EXPECT_TRUE(Bus().IsDeclared<InteractionFinishedGlobalSignal>());
}

}  // namespace
}  // namespace Game
