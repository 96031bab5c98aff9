/*
 * Checks that the object templates hold the kinds of state they are meant for, and that one of
 * them, the spring, behaves as its kind should. A table pairs each template key with a place in
 * the object's state list and a type test for the state expected there. One loop spawns every
 * template and runs its test, so a row is all that a further template needs. The errors logged on
 * the way are checked at the end, which makes the loop a test of clean spawning too.
 */
#include <gmock/gmock.h>

#include "interactables/kinds/accumulators/accumulator_state.h"
#include "interactables/kinds/accumulators/accumulator_with_goal_state.h"
#include "interactables/kinds/boats/ship_boat_state.h"
#include "interactables/kinds/chains/finished_target_object_state.h"
#include "interactables/kinds/choice/switch_restoreable_state.h"
#include "interactables/kinds/crews/big_object_custom_return_state.h"
#include "interactables/kinds/fetch/go_and_get_it_state.h"
#include "interactables/kinds/ladders/ladder_base_state.h"
#include "interactables/kinds/ladders/ladder_place_base_state.h"
#include "interactables/kinds/portable/portable_state.h"
#include "interactables/kinds/production/building/wait_resource_state.h"
#include "interactables/kinds/production/production_state.h"
#include "interactables/kinds/production/resource_building_with_worker.h"
#include "interactables/kinds/production/resource_generator_state.h"
#include "interactables/kinds/production/resource_with_worker_provider_state.h"
#include "interactables/kinds/runners/occupied_state.h"
#include "interactables/kinds/runners/spawn_runner_worker_state.h"
#include "interactables/kinds/runners/spawn_worker_with_found_state.h"
#include "interactables/kinds/sources/restoreable_platform_state.h"
#include "interactables/kinds/sources/storage_restoreable_state.h"
#include "interactables/kinds/spawn/spawn_and_move_big_object_state.h"
#include "interactables/kinds/spawn/spawn_and_move_object_state.h"
#include "interactables/kinds/spawn/spawn_enemy_state.h"
#include "interactables/kinds/spawn/spawn_flooded_state.h"
#include "interactables/kinds/spawn/spawn_many_enemy_state.h"
#include "interactables/kinds/spawn/spawn_worker_state.h"
#include "interactables/kinds/taps/effect_foreach_tap_state.h"
#include "interactables/kinds/taps/finish_target_tap_state.h"
#include "interactables/kinds/taps/many_tap_state.h"
#include "interactables/kinds/taps/meteor_state.h"
#include "interactables/kinds/taps/pickups/meta_resources_base_state.h"
#include "interactables/kinds/taps/pickups/resource_attach_tap_state.h"
#include "interactables/kinds/taps/pickups/resource_attach_tap_to_next_state.h"
#include "interactables/kinds/taps/pickups/resource_tap_provider_state_switchable.h"
#include "interactables/kinds/taps/switchable_state.h"
#include "interactables/kinds/taps/switching_building.h"
#include "interactables/kinds/taps/tap_shake_objects_state.h"
#include "interactables/kinds/taps/tapable_switch_state.h"
#include "interactables/kinds/taps/tapable_switchable_state.h"
#include "interactables/kinds/tickets/restoreable_ticket_state.h"
#include "tests/interactables/kinds/kind_test.h"

namespace Game {
namespace {

// Adds nothing to the shared fixture; it only gives these tests a suite name of their own.
class KindTemplatesTest : public Testing::KindTest {};

// Turns a type into a plain function that can be stored. Every instance has the same signature, so
// tests for unrelated kinds fit into one table. A kind must be a complete type here, which is why
// its header has to be included for a row to compile.
template <class Kind>
bool IsOf(const IState* state) {
    // The cast also accepts classes derived from the kind, so a template may use a more special
    // state than the one named. A null state gives false and not a crash.
    return dynamic_cast<const Kind*>(state) != nullptr;
}

TEST_F(KindTemplatesTest, EveryKindHasATemplateThatStartsInItsState) {
    // Each row holds the template key, an index and the type test. The index is a place in the
    // object's list of states: the hoist's 2 means its third state, whatever state the object is
    // in at that moment. Several rows may name the same kind, as the three boats do, because each
    // template is checked for itself.
    const std::vector<std::tuple<const char*, int, bool (*)(const IState*)>> kinds = {
        {"objects/production/steam_press", 0, &IsOf<Buildings::WaitResourceState>},
        {"objects/homes/tinker_hut", 0, &IsOf<SpawnWorkerState>},
        {"objects/production/spring", 0, &IsOf<ResourceGeneratorState>},
        {"objects/production/sawmill_with_worker", 0, &IsOf<ResourceProviderState>},
        {"objects/sources/cistern", 0, &IsOf<StorageRestoreableState>},
        {"objects/sources/apple_tree", 0, &IsOf<ResourceAttachTapToNextState>},
        {"objects/taps/raft", 1, &IsOf<SwitchableState>},
        {"objects/taps/dial", 0, &IsOf<TapableSwitchableState>},
        {"objects/taps/two_set_pump", 1, &IsOf<ResourceTapProviderStateSwitchable>},
        {"objects/production/busy_mill", 0, &IsOf<ResourceWithWorkerProviderState>},
        {"objects/production/drink_crate", 0, &IsOf<MetaResourcesBaseState>},
        {"objects/sources/platform", 0, &IsOf<RestoreablePlatformState>},
        {"objects/choice/forest_larder", 0, &IsOf<SwitchRestoreableState>},
        {"objects/tickets/high_striker", 0, &IsOf<RestoreableTicketState>},
        {"objects/sources/berry_sprig", 0, &IsOf<ResourceAttachTapState>},
        {"objects/taps/turnstile", 1, &IsOf<TapableSwitchState>},
        {"objects/taps/meteor", 1, &IsOf<MeteorState>},
        {"objects/taps/rattle", 0, &IsOf<TapShakeObjectsState>},
        {"objects/taps/lantern_row", 0, &IsOf<EffectForeachTapState>},
        {"objects/taps/spawn_rounds", 0, &IsOf<FinishTargetTapState>},
        {"objects/taps/hoist", 2, &IsOf<FinishedTargetObjectState>},
        {"objects/production/woodcutters_camp", 1, &IsOf<Converter::ProductionState>},
        {"objects/accumulators/building_site", 0, &IsOf<AccumulatorState>},
        {"objects/delivery/log_pile", 0, &IsOf<CustomReturnState>},
        {"objects/crews/crate", 1, &IsOf<BigObjectCustomReturnState>},
        {"objects/spawn/wasp_nest", 0, &IsOf<SpawnEnemyState>},
        {"objects/spawn/bramble_root", 0, &IsOf<SpawnManyEnemyState>},
        {"objects/queue/soup_queue", 1, &IsOf<AccumulatorWithGoalState>},
        {"objects/spawn/felled_pine", 0, &IsOf<SpawnAndMoveObjectState>},
        {"objects/spawn/loaded_cart", 0, &IsOf<SpawnAndMoveBigObjectState>},
        {"objects/runners/messenger_hut", 0, &IsOf<SpawnRunnerWorkerState>},
        {"objects/runners/signal_post", 0, &IsOf<OccupiedState>},
        {"objects/runners/messenger_cage", 1, &IsOf<SpawnWorkerWithFoundState>},
        {"objects/portable/minecart", 0, &IsOf<PortableState>},
        {"objects/ladders/ladder_shed", 0, &IsOf<LadderBaseState>},
        {"objects/ladders/ladder_place", 0, &IsOf<LadderPlaceBaseState>},
        {"objects/fetch/key_chest", 0, &IsOf<GoAndGetItState>},
        {"objects/boats/ship_boat", 0, &IsOf<ShipBoatState>},
        {"objects/boats/rescue_boat", 0, &IsOf<ShipBoatState>},
        {"objects/boats/swamped_boat", 1, &IsOf<ShipBoatState>},
        {"objects/homes/flooded_house", 0, &IsOf<SpawnFloodedState>},
    };
    // The objects are not destroyed between rounds, so they come to stand in the scene together.
    // The check after the loop expects exactly one error, the raft's, so another template that
    // logs an error while spawning fails the test even when its state is of the right kind.
    for (const auto& [key, index, isOfKind] : kinds) {
        const StateController& object = Spawn(key);
        // Guards the access below: an index of 2 needs at least three states. A template that is
        // too short ends the whole test here, and the key in the message says which one it was.
        ASSERT_GT(object.GetStatesCount(), index) << key;
        // Only an expectation, so a wrong kind is reported with its key and the remaining rows are
        // still checked.
        EXPECT_TRUE(isOfKind(object.GetStates()[index])) << key;
    }
    // Spawned off any road, the raft says that it has nowhere to stand.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("SwitchingBuilding raft: needs two way points")));
}

TEST_F(KindTemplatesTest, TheSpringStopsForAWorker) {
    StateController& spring = Spawn("objects/production/spring");
    // The spring works without a tap or a worker, so letting time pass is enough. After 5.5
    // seconds exactly one food has come, which means that a round takes no longer than that.
    StepSeconds(5.5);
    EXPECT_EQ(Stock(EResourceType::Food), 1);

    // From here on a worker is busy at the spring, and the interaction is deliberately left
    // unfinished.
    spring.OnInteractionStarted();
    // Eleven seconds is twice the time that brought the first food, so a spring that kept running
    // would have given at least two more. The stock staying at 1 therefore shows a real stop and
    // not just a round that was not over yet.
    StepSeconds(11);
    EXPECT_EQ(Stock(EResourceType::Food), 1);
}

}  // namespace
}  // namespace Game
