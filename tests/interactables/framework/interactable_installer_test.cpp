/*
 * Builds small level objects through installers chosen by name and checks what each object's
 * container then holds. Most tests hand AddObject an installer name and a lambda that adds the
 * controller and states, then look services up through TryResolve on the object's own Scope. A
 * null from TryResolve counts as an answer, so the same lookup proves both that a service is bound
 * and that it is absent. AddObject steps the scene before it returns, so the lookups see an object
 * that has started.
 */
#include "interactables/framework/interactable_installer.h"

#include <gtest/gtest.h>

#include "engine/container/scope.h"
#include "engine/graphics/renderers/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "interactables/framework/handlers/additional_tutorial_handler.h"
#include "interactables/framework/handlers/booster_effect_handler.h"
#include "interactables/framework/handlers/clamped_button_input_handler.h"
#include "interactables/framework/handlers/custom_return_outline_handler.h"
#include "interactables/framework/handlers/droppable_custom_input_handler.h"
#include "interactables/framework/handlers/droppable_input_handler.h"
#include "interactables/framework/handlers/droppable_outline_handler.h"
#include "interactables/framework/handlers/droppable_producing_outline_handler.h"
#include "interactables/framework/handlers/high_striker_input_handler.h"
#include "interactables/framework/handlers/input_handler.h"
#include "interactables/framework/handlers/multiclick_outline_handler.h"
#include "interactables/framework/handlers/need_water_hint_handler.h"
#include "interactables/framework/handlers/select_input_handler.h"
#include "interactables/framework/handlers/several_worker_outline_handler.h"
#include "interactables/framework/i_input_handler.h"
#include "interactables/framework/portable_state_controller.h"
#include "interactables/framework/providers/movement_provider.h"
#include "interactables/framework/several_worker_state_controller.h"
#include "interactables/framework/skeleton_animation_pause_controller.h"
#include "interactables/kinds/droppable/droppable_state_controller.h"
#include "interactables/kinds/movers/moving_state_controller.h"
#include "interactables/kinds/trade/trader_hammer_handler.h"
#include "save/save_manager.h"
#include "save/storage/save_storage.h"
#include "tests/interactables/framework/object_test.h"
#include "workers/ai/ai_interact_task.h"
#include "workers/ai/ai_move_to_ticket_task.h"
#include "workers/view/worker_view.h"

namespace Game::Fakes {
namespace {

using InteractableInstallerTest = ObjectTest;

// A component type can't be stored as a value in a table row, so a row names one of these and
// AddController turns it into the component.
enum class Controller { Forward, Portable, SeveralWorker, Droppable };

// The component type is a template argument, fixed at compile time, hence one call for each value.
// There is no default branch: an enumerator added without a case would leave the root with no
// controller.
void AddController(SceneObject& root, Controller controller) {
    switch (controller) {
        case Controller::Forward:
            root.AddComponent<ForwardStateController>();
            break;
        case Controller::Portable:
            root.AddComponent<PortableStateController>();
            break;
        case Controller::SeveralWorker:
            root.AddComponent<SeveralWorkerStateController>();
            break;
        case Controller::Droppable:
            root.AddComponent<DroppableStateController>();
            break;
    }
}

// Gives each lookup the same signature whatever the service, so that &Has<T> can sit in a table as
// a plain function pointer.
template <class Service>
bool Has(DiContainer& container) {
    return container.TryResolve<Service>() != nullptr;
}

TEST_F(InteractableInstallerTest, EveryInstallerComposesItsObjectWithItsOutline) {
    /// The outline handler, and any other handler that the installer adds.
    using HasOutline = bool (*)(DiContainer&);
    // A row that names only its installer, such as CustomPipelineInstaller, takes the defaults
    // below: the multiclick outline, a forward controller, the pause controller and the step
    // factories.
    struct Case {
        std::string Installer;
        HasOutline Outline = &Has<MulticlickOutlineHandler>;
        Controller Controller = Controller::Forward;
        bool PausesAnimations = true;
        // Judged by AIInteractTask::Factory alone; no other factory is looked up for this flag.
        bool HasStepFactories = true;
    };
    const Case cases[] = {
        {"InteractableInstaller", &Has<MulticlickOutlineHandler>, Controller::Forward, true, false},
        {"CustomPipelineInstaller"},
        {"ClampedButtonInstaller"},
        {"HighStrikerInstaller"},
        {"PortableInstaller", &Has<MulticlickOutlineHandler>, Controller::Portable},
        // The outlines that were made for the plain queue serve in either mode.
        {"SeveralWorkerInstaller", &Has<SeveralWorkerOutlineHandler>, Controller::SeveralWorker},
        {"DroppableInstaller", &Has<DroppableProducingOutlineHandler>, Controller::Droppable},
        {"DroppableHiddenInstaller",
         [](DiContainer& container) {
             // A lambda without captures converts to the HasOutline pointer, which lets one row
             // demand two handlers together. Adding a capture would stop the table from compiling.
             return Has<DroppableOutlineHandler>(container) && Has<NeedWaterHintHandler>(container);
         },
         Controller::Droppable},
        {"CustomReturnOutlineInstaller", &Has<CustomReturnOutlineHandler>},
        {"SelectInstaller", &Has<MulticlickOutlineHandler>, Controller::Forward, true, false},
        {"FishingTraderInstaller",
         [](DiContainer& container) {
             // The hammer handler shares the outline check, so its absence is reported as a
             // failure of the outline expectation.
             return Has<MulticlickOutlineHandler>(container) && Has<TraderHammerHandler>(container);
         },
         Controller::Forward, true, false},
        {"RuneStonesInstaller", &Has<MulticlickOutlineHandler>, Controller::Forward, false, false},
        {"ToothyPlantInstaller", &Has<MulticlickOutlineHandler>, Controller::Forward, false, false},
    };
    for (const Case& each : cases) {
        // Each row adds one more object at way point 2 in the same level. The lambda may capture
        // the row by reference because AddObject runs it before returning.
        SceneObject& object = AddObject(
            2,
            [&](SceneObject& root) {
                AddController(root, each.Controller);
                AddState(root, "Work");
            },
            each.Installer);
        DiContainer& container = object.RequireComponent<Scope>().GetContainer();

        // The installer's name is streamed into each expectation, since a failure in the loop
        // wouldn't otherwise tell which row caused it.
        EXPECT_TRUE(each.Outline(container)) << each.Installer;
        EXPECT_TRUE(Has<BoosterEffectHandler>(container)) << each.Installer;
        EXPECT_NE(container.TryResolve<IInputHandler>(), nullptr) << each.Installer;
        // Compared for equality, so a false in the row is a demand too: RuneStonesInstaller fails
        // if the pause controller can be resolved, while SelectInstaller must have it and yet lack
        // the factories.
        EXPECT_EQ(Has<SkeletonAnimationPauseController>(container), each.PausesAnimations) << each.Installer;
        EXPECT_EQ(Has<AIInteractTask::Factory>(container), each.HasStepFactories) << each.Installer;
    }
}

// A dynamic_cast of null is null, so each check fails both when no IInputHandler is bound and when
// the bound one is of another class.
TEST_F(InteractableInstallerTest, InstallersThatChangeTheTapHandlerAddTheirOwn) {
    const auto handlerOf = [this](const std::string& installer, Controller controller = Controller::Forward) {
        SceneObject& object = AddObject(
            2,
            [controller](SceneObject& root) {
                AddController(root, controller);
                AddState(root, "Work");
            },
            installer);
        // The pointer belongs to the object's container; the object stays in the scene after the
        // lambda ends, so the caller can still cast it.
        return object.RequireComponent<Scope>().GetContainer().TryResolve<IInputHandler>();
    };

    EXPECT_NE(dynamic_cast<ClampedButtonInputHandler*>(handlerOf("ClampedButtonInstaller")), nullptr);
    EXPECT_NE(dynamic_cast<SelectInputHandler*>(handlerOf("SelectInstaller")), nullptr);
    EXPECT_NE(dynamic_cast<DroppableInputHandler*>(handlerOf("DroppableInstaller", Controller::Droppable)), nullptr);
    EXPECT_NE(dynamic_cast<DroppableCustomInputHandler*>(handlerOf("DroppableHiddenInstaller", Controller::Droppable)),
              nullptr);
    EXPECT_NE(dynamic_cast<HighStrikerInputHandler*>(handlerOf("HighStrikerInstaller")), nullptr);
    // AddForward uses the default InteractableInstaller. Here the concrete InputHandler is itself
    // the key of the lookup, not the interface followed by a cast.
    EXPECT_NE(ContainerOf(AddForward(3)).TryResolve<InputHandler>(), nullptr);
}

// The order matters: the first object is composed while the flag still has its initial value, the
// second after it has been raised.
TEST_F(InteractableInstallerTest, OnlyHintTutorialLevelsGiveObjectsATutorialHandler) {
    EXPECT_EQ(ContainerOf(AddForward(2)).TryResolve<AdditionalTutorialHandler>(), nullptr);

    // The flag sits in the active save storage and not on an object, so it must be set before the
    // object that should react to it is composed.
    Get<ISaveManager>().GetActiveStorage().SetIsCurrentLevelWithHintTutorial(true);

    EXPECT_NE(ContainerOf(AddForward(3)).TryResolve<AdditionalTutorialHandler>(), nullptr);
}

TEST_F(InteractableInstallerTest, TheHighStrikerAloneWalksItsWorkersToTheTicket) {
    // Only the presence of the factory is tested; no worker is sent anywhere.
    // CustomPipelineInstaller serves as the counterexample.
    const auto ticketStepIn = [this](const std::string& installer) {
        SceneObject& object = AddObject(
            2,
            [](SceneObject& root) {
                root.AddComponent<ForwardStateController>();
                AddState(root, "Work");
            },
            installer);
        return object.RequireComponent<Scope>().GetContainer().TryResolve<AIMoveToTicketTask::Factory>() != nullptr;
    };

    EXPECT_TRUE(ticketStepIn("HighStrikerInstaller"));
    EXPECT_FALSE(ticketStepIn("CustomPipelineInstaller"));
}

// The movers once declared a walking interface of their own under the framework's name, so that the installer of
// walking objects found no walker on a mover.
TEST_F(InteractableInstallerTest, TheInstallerOfWalkingObjectsBindsAWayPointMoverAsTheirWalker) {
    // Filled by the lambda, because AddObject hands back the root object and not the components
    // made on it.
    MovingStateController* mover = nullptr;
    SceneObject& object = AddObject(
        2,
        [&](SceneObject& root) {
            mover = &root.AddComponent<MovingStateController>();
            AddState(root, "Stand");
            SceneObject::Create("Figure", &root).AddComponent<WorkerView>();
        },
        "EnemyMovingInstaller");

    // Comparing against this very mover rules out some other walker. The cast compiles only while
    // MovingStateController derives from this IMovementProvider, and the lookup of StateController
    // finds the mover through its base class.
    EXPECT_EQ(ContainerOf(object.RequireComponent<StateController>()).TryResolve<IMovementProvider>(),
              static_cast<IMovementProvider*>(mover));
}

TEST_F(InteractableInstallerTest, AnObjectWithAWorkersFigureTurnsItByItsFacings) {
    WorkerView* view = nullptr;
    SpriteRenderer* up = nullptr;
    SpriteRenderer* down = nullptr;
    SceneObject& object = AddObject(
        2,
        [&](SceneObject& root) {
            root.AddComponent<ForwardStateController>();
            AddState(root, "Work");
            SceneObject& figure = SceneObject::Create("Figure", &root);
            view = &figure.AddComponent<WorkerView>();
            // The two renderers hang below the figure, not below the root, and exist before the
            // object starts.
            up = &SceneObject::Create("up_right", &figure).AddComponent<SpriteRenderer>();
            down = &SceneObject::Create("down", &figure).AddComponent<SpriteRenderer>();
        },
        "InteractableWithViewInstaller");

    EXPECT_EQ(ContainerOf(object.RequireComponent<StateController>()).TryResolve<IWorkerView>(), view);
    // Both renderers are checked after each turn, so one left enabled from the previous facing
    // would fail.
    view->SetDirection(eDirection::Bottom);
    EXPECT_FALSE(up->IsEnabled());
    EXPECT_TRUE(down->IsEnabled());
    // No child is made for the left side: TopLeft must show up_right.
    view->SetDirection(eDirection::TopLeft);
    EXPECT_TRUE(up->IsEnabled());
    EXPECT_FALSE(down->IsEnabled());
}

}  // namespace
}  // namespace Game::Fakes
