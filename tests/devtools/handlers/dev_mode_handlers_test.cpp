/*
 * Runs level 1 with developer mode switched on, fires developer commands and pointer presses over
 * the bus, and reads the result back from the canvas, the resource stock and the task signals. The
 * commands take the same signal route as a button's would, so the handlers are exercised without
 * being called, apart from one direct call to show the interface. The hammer test also depends on
 * global state, a held key and an editor flag, which it sets and puts back itself.
 */
#include <gmock/gmock.h>

#include "core/context/configs.h"
#include "devtools/handlers/dev_mode_ui_handler.h"
#include "devtools/mode/dev_mode_signals.h"
#include "devtools/overlays/ui_fps_counter.h"
#include "engine/input/input_queue.h"
#include "engine/input/key.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "interactables/framework/portable_state_controller.h"
#include "interactables/framework/state_controller.h"
#include "interactables/homes/worker_building.h"
#include "interactables/kinds/queue/queue_accumulate_controller.h"
#include "map/input/input_signals.h"
#include "map/interactables/i_interactable_manager.h"
#include "map/resources/resource_manager.h"
#include "map/tasks/task_signals.h"
#include "tests/ui/level/level_window_test.h"
#include "ui/framework/windows/game_window_manager.h"
#include "ui/level/canvas/ui_game_canvas.h"
#include "ui/level/hud/game_play_panel.h"
#include "ui/level/hud/game_play_pause_panel.h"
#include "ui/level/pause/pause_window.h"

namespace Game {
namespace {

using namespace testing;

/// The developer's commands that act on a running level.
class DevModeHandlersTest : public Testing::LevelWindowTest {
protected:
    void SetUp() override {
        PlayLevel(1);
        Bus().Fire(DevModeChangedSignal{true});
    }

    // Leaving out the arguments sends an empty optional, which differs from a list with no items
    // in it, so a handler has to cope with having no list at all.
    static void Send(ECommand command, std::optional<std::vector<std::any>> args = {}) {
        Bus().Fire(DevModeCommandSignal{command, std::move(args)});
    }
    // The threshold sits just under 1 so that a fade ending a hair short of full still counts as
    // shown.
    static bool IsCanvasShown() {
        return Get<UIGameCanvas>().Object().RequireComponent<Engine::CanvasGroup>().GetAlpha() > 0.99f;
    }
    static bool IsFpsShown() { return Get<UIFpsCounter>().Object().IsActiveSelf(); }
    static PauseWindow& Pause() { return Get<GameWindowManager>().GetWindow<PauseWindow>(); }
};

TEST_F(DevModeHandlersTest, TheInterfaceHidesUntilTheNextPauseBringsItBack) {
    // The pause window is opened first, and given a second to appear, so that hiding the interface
    // has something to close as well as the canvas to fade.
    Get<GameWindowManager>().Show<PauseWindow>();
    StepSeconds(1);

    Send(ECommand::HideUI);
    // Sending the command twice shows that it sets the hidden state rather than flipping it; a
    // toggle would have the interface back by the checks below.
    Send(ECommand::HideUI, std::vector<std::any>{1});
    StepSeconds(1);

    EXPECT_FALSE(Pause().IsShowing());
    EXPECT_FALSE(IsCanvasShown());
    EXPECT_FALSE(IsFpsShown());
    EXPECT_TRUE(Get<DevModeUIHandler>().IsUIHidden());

    // The pause button sits inside the canvas that was just hidden, so hiding must leave it able
    // to answer a click, or the player would have no way back.
    ClickOn(*Get<UIGameCanvas>().GetGamePlayPanel().PausePanel().Object().Find("Button"));
    EXPECT_TRUE(Pause().IsShowing());
    EXPECT_TRUE(IsCanvasShown());
    EXPECT_TRUE(IsFpsShown());
    EXPECT_FALSE(Get<DevModeUIHandler>().IsUIHidden());
}

TEST_F(DevModeHandlersTest, ShowingAnInterfaceThatIsNotHiddenChangesNothing) {
    // SetUp switched the mode on, so it is switched off here before the call.
    Bus().Fire(DevModeChangedSignal{false});

    Get<DevModeUIHandler>().ShowUI();

    // The readout keeps to developer mode, which is off.
    EXPECT_FALSE(IsFpsShown());
    EXPECT_TRUE(IsCanvasShown());
}

TEST_F(DevModeHandlersTest, FoodAndMaterialsComeFifteenAtATimeWhateverTheArguments) {
    ResourceManager& stock = Get<ResourceManager>();
    // The level's starting stock is taken as the baseline, so the checks hold whatever amount it
    // begins with.
    const int food = stock.GetResourceCount(EResourceType::Food);
    const int wood = stock.GetResourceCount(EResourceType::Wood);

    Send(ECommand::AddFood);
    Send(ECommand::AddFood, std::vector<std::any>{100});
    Send(ECommand::AddMaterials);

    // Two sends add 15 + 15 = 30. Had the argument of 100 been used, the second alone would have
    // pushed the gain past that.
    EXPECT_EQ(stock.GetResourceCount(EResourceType::Food), food + 30);
    EXPECT_EQ(stock.GetResourceCount(EResourceType::Wood), wood + 15);
}

/// The first object of the level that the hammer plays through task by task.
StateController& PlainObject(const IInteractableManager& objects) {
    for (IInteractableTarget* target : objects.GetInteractableTargets()) {
        auto* controller = dynamic_cast<StateController*>(target);
        // Portable objects, worker buildings and queue accumulators are state controllers too, so
        // they must be ruled out by type. One already in its last state is skipped because its
        // state index could not rise.
        if (controller && !dynamic_cast<PortableStateController*>(controller) &&
            !dynamic_cast<WorkerBuilding*>(controller) && !dynamic_cast<QueueAccumulateController*>(controller) &&
            !controller->IsLastState()) {
            return *controller;
        }
    }
    // Throwing fails the test with a clear message, as a reference return leaves no way to say
    // that nothing was found.
    throw std::logic_error("The level has no object to hammer");
}

TEST_F(DevModeHandlersTest, TheHammerPlaysAPressedObjectThroughOnlyInTheEditorsRunWithControlHeld) {
    // Both recordings start before any press, and the references keep filling as signals fire.
    const auto& created = Record<TaskCreatedSignal>();
    const auto& removed = Record<TaskRemovedSignal>();
    StateController& controller = PlainObject(Get<IInteractableManager>());
    // First half of the condition: control is held, but the run is not marked as the editor's.
    InputQueue::PressKey(Key::LeftControl);
    Step();

    // The object's own input handler queues tasks for the workers; only the hammer's is over at once.
    Bus().Fire(InputDownSignal{.Target = &controller.Object()});
    EXPECT_THAT(removed, IsEmpty());

    // Second half: the editor flag is set, but control is up.
    Configs::Edit().IsEditor = true;
    InputQueue::ReleaseKey(Key::LeftControl);
    Step();
    Bus().Fire(InputDownSignal{.Target = &controller.Object()});
    EXPECT_THAT(removed, IsEmpty());
    // Read after the two ordinary presses, so that the rise checked at the end belongs to the
    // hammer's press.
    const int state = controller.GetCurrentStateIndex();

    InputQueue::PressKey(Key::LeftControl);
    Step();
    Bus().Fire(InputDownSignal{.Target = &controller.Object()});
    // The key and the flag are put back before the assertions, because a failing ASSERT returns at
    // once and would leave both set.
    InputQueue::ReleaseKey(Key::LeftControl);
    Configs::Edit().IsEditor = false;

    ASSERT_THAT(removed, SizeIs(1));
    // The removed task must be one that was announced as created, so the hammer goes through the
    // normal task signals.
    EXPECT_THAT(created, Contains(Field(&TaskCreatedSignal::Task, removed[0].Task)));
    EXPECT_GT(controller.GetCurrentStateIndex(), state);
}

}  // namespace
}  // namespace Game
