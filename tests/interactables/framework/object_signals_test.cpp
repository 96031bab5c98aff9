/*
 * Checks how signals travel between two nested buses, and that some enum values and an empty
 * capability set keep what their readers rely on. The fixture declares two signals on an outer bus
 * and two on an inner bus that has the outer one as its parent. The bus test subscribes on both,
 * fires everything at the inner one and counts what arrives where. The other test uses no bus. The
 * long list of includes also makes all those headers compile together in one translation unit.
 */
#include "interactables/framework/object_signals.h"

#include "engine/container/signal_bus.h"
#include "engine/data/enum.h"
#include "interactables/framework/homes/worker_created_signal.h"
#include "interactables/framework/i_aviability_handler.h"
#include "interactables/framework/i_input_handler.h"
#include "interactables/framework/i_state_controller.h"
#include "interactables/framework/interactable_target.h"
#include "interactables/framework/path_controller.h"
#include "interactables/framework/providers/additional_resources_provider.h"
#include "interactables/framework/providers/additional_target.h"
#include "interactables/framework/providers/bonus_effect_provider.h"
#include "interactables/framework/providers/droppable_target.h"
#include "interactables/framework/providers/event_item_provider.h"
#include "interactables/framework/providers/fireworks_strike_provider.h"
#include "interactables/framework/providers/fx_settings_provider.h"
#include "interactables/framework/providers/goal_attention_settings_provider.h"
#include "interactables/framework/providers/hammer_bonus_provider.h"
#include "interactables/framework/providers/hint_tutorial_provider.h"
#include "interactables/framework/providers/ignore_bonus_provider.h"
#include "interactables/framework/providers/outline_provider.h"
#include "interactables/framework/providers/path_settings_provider.h"
#include "interactables/framework/providers/player_notify_controller.h"
#include "interactables/framework/providers/progress_bar_settings_provider.h"
#include "interactables/framework/providers/recovery_bonus_provider.h"
#include "interactables/framework/providers/resource_attention_provider.h"
#include "interactables/framework/providers/resource_consumer.h"
#include "interactables/framework/providers/resource_provider.h"
#include "interactables/framework/providers/tapable.h"
#include "interactables/framework/providers/task_marker_position_provider.h"
#include "interactables/framework/providers/upgrade_provider.h"
#include "interactables/framework/providers/win_provider.h"
#include "interactables/framework/providers/worker_handler_provider.h"
#include "interactables/framework/providers/worker_icon_provider.h"
#include "interactables/framework/state.h"
#include "interactables/framework/state_capabilities.h"
#include "interactables/framework/sub_level_provider.h"
#include "level/vocabulary/alignable_entity.h"
#include "level/vocabulary/bounds.h"
#include "level/vocabulary/hint_provider.h"
#include "map/interactables/i_interactable_manager.h"
#include "map/interactables/interactable_signals.h"
#include "map/view/i_align_manager.h"
#include "map/view/i_light_system.h"
#include "map/view/view_signals.h"
#include "map/workers/worker_signals.h"
#include "tests/support/engine_test.h"

namespace Game {
namespace {

class ObjectSignalsTest : public Testing::EngineTest {
protected:
    // The two WorkerCreatedSignal names are different types: the one from Interactables is
    // declared on Home, the other on Scene. The bus that declares a signal is the one where its
    // subscribers sit.
    ObjectSignalsTest() {
        Scene.Declare<WorkerCreatedSignal, StateChangedGlobalSignal>();
        Home.Declare<Interactables::WorkerCreatedSignal, StateChangedSignal>();
    }

    // Must stay above Home: members are built in order of declaration and destroyed in reverse, so
    // the parent is there before Home takes its address and outlives it.
    SignalBus Scene;
    SignalBus Home{&Scene};
};

TEST_F(ObjectSignalsTest, AHomesOwnSignalsStayOnItsBusAndTheLevelWideOnesPassUp) {
    int registry = 0;
    int icons = 0;
    int stateChanges = 0;
    Scene.Subscribe<WorkerCreatedSignal>(this, [&] { ++registry; });
    Scene.Subscribe<StateChangedGlobalSignal>(this, [&] { ++stateChanges; });
    Home.Subscribe<Interactables::WorkerCreatedSignal>(this, [&] { ++icons; });

    Home.Fire(Interactables::WorkerCreatedSignal{});
    // Nobody subscribes to this one. The fire must pass quietly and leave stateChanges to the
    // global signal alone.
    Home.Fire(StateChangedSignal{});
    // Declared only on Scene, so it reaches its subscriber by going up from Home.
    Home.Fire(WorkerCreatedSignal{});
    Home.Fire(StateChangedGlobalSignal{});

    // Four fires leave each counter at exactly 1. A 2 in icons would mean that the two worker
    // signals were mixed up, a 0 in registry that the fire never left Home.
    EXPECT_EQ(icons, 1);
    EXPECT_EQ(registry, 1);
    EXPECT_EQ(stateChanges, 1);
}

// One value is pinned by number and three by name. A reason inserted before PathBlocked without
// explicit values would move it from 3 to 4, and a renamed enumerator would change its string.
TEST_F(ObjectSignalsTest, FailureReasonsAndTruckKindsKeepTheirNumbers) {
    EXPECT_EQ(static_cast<int>(ETaskFailedReason::PathBlocked), 3);
    EXPECT_EQ(EnumName(ETaskFailedReason::NotEnoughResources), "NotEnoughResources");
    EXPECT_EQ(Engine::EnumName(ETruckType::Bread), "Bread");
    EXPECT_EQ(Engine::EnumName(ESwipe::Right), "Right");
    // Null is how a capability says that it is absent, so a set that nobody has filled must start
    // out null.
    EXPECT_EQ(StateCapabilities{}.Interactable, nullptr);
}

}  // namespace
}  // namespace Game
