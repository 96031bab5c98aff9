/*
 * Drives racks, stumps, trucks and a garden bed through their states with finished interactions
 * and game state changes, then checks the signals sent and the state indexes reached.
 * Announcements link the objects: farm trucks and racks report as play begins, and the counters on
 * stumps and beds form their view of free room from those reports. The order of spawning and of
 * game state changes is therefore part of the set-up. The signal lists from Record keep growing
 * during a test, so their sizes are running totals.
 */
#include <gmock/gmock.h>

#include "engine/animation/figure_player.h"
#include "engine/scene/scene_object.h"
#include "interactables/kinds/farm/garden_bed_grow_state.h"
#include "interactables/kinds/farm/garden_bed_tap_state.h"
#include "interactables/kinds/farm/last_farm_truck_state.h"
#include "interactables/kinds/farm/truck_counter_component.h"
#include "interactables/kinds/farm/truck_state_controller.h"
#include "interactables/kinds/farm/woodpile_counter_component.h"
#include "map/interactables/interactable_signals.h"
#include "map/paths/path_changed_signal.h"
#include "map/resources/i_resource_manager.h"
#include "map/tasks/i_task_manager.h"
#include "map/tasks/task.h"
#include "tests/interactables/kinds/worker_road.h"

namespace Game {
namespace {

class FarmKindsTest : public Testing::KindTest {
protected:
    FarmKindsTest() { Get<GameManager>().ChangeState(GameState::PreGameplay); }

    static void Enter(GameState state) { Get<GameManager>().ChangeState(state); }

    // Each load is a finished interaction of its own with a multiplier of 1, so three loads take a
    // rack or farm truck from state 0 to state 3, its full one.
    static void Load(StateController& target, int times) {
        for (int load = 0; load < times; ++load) {
            target.OnInteractionFinished(1);
        }
    }
};

// Bought extra time enters play again; the full rack announced itself empty a second time and the count grew.
TEST_F(FarmKindsTest, RacksAndTrucksSayTheyAreEmptyOnlyOnTheFirstEntryIntoPlay) {
    const auto& trucks = Record<FarmTruckStateChangedSignal>();
    const auto& racks = Record<WoodpileStateChangedSignal>();
    const auto& checks = Record<CheckFreeWoodpileSignal>();
    Spawn("objects/farm/farm_truck");
    auto& rack = Spawn("objects/farm/log_rack");
    auto& stump = Spawn("objects/farm/stump");
    const auto* counter = stump.Object().GetComponent<WoodpileCounterComponent>();
    ASSERT_NE(counter, nullptr);
    EXPECT_FALSE(counter->IsWoodpileAvailable()) << "before play nothing has room";
    Enter(GameState::BoosterApplying);
    EXPECT_TRUE(racks.empty());

    Enter(GameState::Gameplay);
    ASSERT_EQ(trucks.size(), 1);
    EXPECT_FALSE(trucks[0].IsTruckFull);
    ASSERT_EQ(racks.size(), 1);
    EXPECT_EQ(checks.size(), 1);
    EXPECT_TRUE(counter->IsWoodpileAvailable());

    // The two partial loads send no rack signal: the total goes from 1, for the announcement, to 2
    // with the third load, which fills the rack.
    Load(rack, 3);
    EXPECT_EQ(rack.GetCurrentStateIndex(), 3);
    ASSERT_EQ(racks.size(), 2);
    EXPECT_TRUE(racks[1].IsWoodpileFull);
    EXPECT_EQ(stump.GetCurrentStateIndex(), 2) << "with every rack full the stump crumbles at once";

    // A second entry into play, from GameOver, leaves both totals as they were. A repeated empty
    // announcement would raise the racks to 3 and give the counter room that is not there.
    Enter(GameState::GameOver);
    Enter(GameState::Gameplay);
    EXPECT_EQ(trucks.size(), 1);
    EXPECT_EQ(racks.size(), 2);
    EXPECT_FALSE(counter->IsWoodpileAvailable()) << "the full rack stays counted full";
}

TEST_F(FarmKindsTest, AStumpOfAFieldWithoutRacksCrumblesAtTheNextCheckWhateverItsState) {
    auto& rack = Spawn("objects/farm/log_rack");
    Enter(GameState::Gameplay);
    // Spawned after play began, both stumps missed the rack's report, so their counters know of no
    // rack although an empty one stands there.
    auto& stump = Spawn("objects/farm/stump");
    auto& felled = Spawn("objects/farm/stump");
    stump.SetState(1);
    felled.SafeDestroy(0);
    Step();
    Bus().Fire(CheckFreeWoodpileSignal{});
    EXPECT_EQ(stump.GetCurrentStateIndex(), 2) << "it came after the rack's announcement and counts none";
    EXPECT_EQ(rack.GetCurrentStateIndex(), 0);
    EXPECT_EQ(felled.GetCurrentStateIndex(), 0) << "a stump that is gone hears no more checks";
}

TEST_F(FarmKindsTest, ALoadedFarmTruckSaysSoAndDrivesOffThroughItsClipsInOrder) {
    const auto& trucks = Record<FarmTruckStateChangedSignal>();
    const auto& checks = Record<CheckFreeTruckSignal>();
    auto& truck = Spawn("objects/farm/farm_truck");
    auto& quiet = Spawn("objects/farm/farm_truck");
    auto& last = StateOf<LastFarmTruckState>(truck, 3);
    // The clips are removed before loading, ahead of the entry into state 3 that would play them.
    StateOf<LastFarmTruckState>(quiet, 3).Animations.clear();
    last.LoopLatest = false;
    Enter(GameState::Gameplay);

    Load(truck, 3);
    ASSERT_EQ(truck.GetCurrentStateIndex(), 3);
    // Both trucks announced themselves on entering play, and the third signal is this truck's full
    // report; the free-truck checks add up the same way.
    ASSERT_EQ(trucks.size(), 3);
    EXPECT_TRUE(trucks.back().IsTruckFull);
    EXPECT_EQ(checks.size(), 3);
    ASSERT_NE(last.SkeletonAnimation, nullptr);
    EXPECT_EQ(last.SkeletonAnimation->GetClipName(), "loaded");
    // The clips follow one another by time alone: 0.9 s reaches the second and 4 s more outlast
    // the rest. With LoopLatest off, the last one stays set.
    StepSeconds(0.9f);
    EXPECT_EQ(last.SkeletonAnimation->GetClipName(), "honk");
    StepSeconds(4);
    EXPECT_EQ(last.SkeletonAnimation->GetClipName(), "gone") << "and it stays on the last";

    Load(quiet, 3);
    EXPECT_EQ(trucks.size(), 4) << "a truck with no clips still says it is full";
    EXPECT_TRUE(trucks.back().IsTruckFull);
}

TEST_F(FarmKindsTest, APlainTruckReportsFullOnlyForALoadAtItsLastState) {
    const auto& full = Record<TruckStateChangedSignal>();
    auto& truck = Spawn<TruckStateController>("objects/farm/corn_truck", {}, [](TruckStateController& controller) {
        controller.truckType = ETruckType::Bread;
    });
    Enter(GameState::Gameplay);
    // A multiplier of 3 still moves the truck one state. Had it gone straight to state 2, the next
    // load would have been made at the last state and reported full; instead the states run 0, 1,
    // 2 and the third load reports.
    truck.OnInteractionFinished(3);
    truck.OnInteractionFinished(1);
    EXPECT_EQ(truck.GetCurrentStateIndex(), 2);
    EXPECT_TRUE(full.empty());
    truck.OnInteractionFinished(1);
    EXPECT_EQ(truck.GetCurrentStateIndex(), 2);
    ASSERT_EQ(full.size(), 1);
    EXPECT_EQ(full[0].TruckType, ETruckType::Bread);
    EXPECT_TRUE(full[0].TruckIsFull);
}

/// A road from the workers' home to a garden bed at its end, and three farm trucks that announce themselves as play
/// begins.
class GardenBedTest : public Testing::WorkerRoadTest {
protected:
    // Trucks and bed are spawned before Gameplay, so the bed's counter is present when the three
    // trucks announce their room. The path signal is fired once everything stands in place.
    GardenBedTest() {
        LoadRoad(4);
        Get<GameManager>().ChangeState(GameState::PreGameplay);
        for (int truck = 0; truck < 3; ++truck) {
            Trucks.push_back(&Spawn("objects/farm/farm_truck", {0, 3, 0}));
        }
        Bed = &Spawn("objects/farm/garden_bed", {3, 0, 0});
        Get<GameManager>().ChangeState(GameState::Gameplay);
        Bus().Fire(PathChangedSignal{});
    }

    // Takes a bed from state 1 to state 2. Each wait of 1.7 s outlasts the 1.5 s of growth, during
    // which the second tap would be ignored.
    void Water() {
        Bed->OnInteractionFinished(1);
        StepSeconds(1.7f);
        Bed->OnInteractionFinished(1);
        StepSeconds(1.7f);
    }

    std::vector<StateController*> Trucks;
    StateController* Bed = nullptr;
};

// Three trucks with room, two of them filled: the bed still grows; the third one full cancels its harvest. The
// harvest state heard the trucks only on its first visit, and took work on its second after every truck was full.
TEST_F(GardenBedTest, ItGrowsUnderTwoTapsAndIsHarvestedOnlyWhileSomeTruckHasRoom) {
    auto& watering = StateOf<GardenBedTapState>(*Bed, 1);
    auto& grown = StateOf<GardenBedGrowState>(*Bed, 2);
    const auto* counter = Bed->Object().GetComponent<TruckCounterComponent>();
    const SceneObject* sign = watering.Object().Find("Sign");
    Bed->OnInteractionFinished(1);
    ASSERT_EQ(Bed->GetCurrentStateIndex(), 1) << "weeded";
    for (int truck = 0; truck < 2; ++truck) {
        for (int load = 0; load < 3; ++load) {
            Trucks[truck]->OnInteractionFinished(1);
        }
    }
    EXPECT_TRUE(counter->IsTruckAvailable());

    EXPECT_TRUE(watering.IsInteractable());
    EXPECT_TRUE(sign->IsActiveSelf());
    Bed->OnInteractionFinished(1);
    EXPECT_FALSE(watering.IsInteractable()) << "no tap while the rows grow";
    EXPECT_FALSE(sign->IsActiveSelf());
    Bed->OnInteractionFinished(1);
    EXPECT_EQ(watering.GetTapCount(), 1) << "a tap during the growth does nothing";
    // A clip of 1 s stretched over the 1.5 s of `grow`.
    StepSeconds(1.2f);
    // After 1.2 s the clip would have ended at its own pace, yet the bed still refuses taps; 1.7 s
    // in all is past the stretched growth.
    EXPECT_FALSE(watering.IsInteractable());
    StepSeconds(0.5f);
    EXPECT_TRUE(watering.IsInteractable());
    EXPECT_TRUE(sign->IsActiveSelf());
    Bed->OnInteractionFinished(1);
    EXPECT_EQ(watering.GetAnimator()->GetClipName(), "grow_cabbages");
    StepSeconds(1.7f);
    ASSERT_EQ(Bed->GetCurrentStateIndex(), 2) << "twice watered, it is ripe";
    EXPECT_TRUE(grown.IsInteractable());

    const int food = Stock(EResourceType::Food);
    ASSERT_TRUE(Get<ITaskManager>().TryPushTask(*Bed, false, false));
    ASSERT_TRUE(StepUntil([&] { return Bed->GetCurrentStateIndex() == 1; }, 20)) << "harvested, it wants water";
    ASSERT_TRUE(StepUntil([&] { return Stock(EResourceType::Food) == food + 2; }, 20));
    Water();
    ASSERT_EQ(Bed->GetCurrentStateIndex(), 2);
    ASSERT_TRUE(Get<ITaskManager>().TryPushTask(*Bed, false, false));
    // Holding the pointer keeps the task alive, so its status can be read after the cancellation.
    const std::shared_ptr<Task> harvest = Get<ITaskManager>().GetTaskForTarget(*Bed);
    for (int load = 0; load < 3; ++load) {
        Trucks[2]->OnInteractionFinished(1);
    }
    EXPECT_FALSE(counter->IsTruckAvailable());
    EXPECT_EQ(harvest->GetStatus(), ETaskStatus::Cancelled) << "the last full truck cancels the harvest";
    EXPECT_FALSE(grown.IsInteractable()) << "on its second visit too";

    // The bed is put back to watering while every truck is full: the tap state must see the lack
    // of room too, hide its sign and stand in its idle clip.
    Bed->SetState(1);
    EXPECT_FALSE(watering.IsInteractable());
    EXPECT_FALSE(sign->IsActiveSelf());
    EXPECT_EQ(watering.GetAnimator()->GetClipName(), GardenBedTapState::IdleAnimation);
}

}  // namespace
}  // namespace Game
