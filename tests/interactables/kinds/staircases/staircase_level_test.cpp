#include <gmock/gmock.h>

#include "content/transitions/transition_manager.h"
#include "engine/assets/templates/template.h"
#include "engine/runtime/time.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
#include "interactables/framework/state_controller.h"
#include "interactables/kinds/staircases/staircase_entity.h"
#include "interactables/kinds/staircases/staircase_state.h"
#include "interactables/kinds/trolleys/trolley_state.h"
#include "interactables/kinds/trolleys/trolley_worker_animation_handler.h"
#include "level/sublevels/sub_level_manager.h"
#include "map/buildings/worker_provider_building.h"
#include "map/cameras/i_main_camera.h"
#include "map/paths/path.h"
#include "map/paths/way_point.h"
#include "map/tasks/i_task_manager.h"
#include "map/tasks/task.h"
#include "map/tasks/task_target.h"
#include "tests/level/play/play_test.h"
#include "tests/support/screenshot.h"
#include "ui/framework/dialogs/fast_message_window.h"
#include "ui/framework/windows/window_manager.h"
#include "ui/level/attention/goal_attention_manager.h"
#include "ui/level/canvas/ui_game_canvas.h"
#include "ui/level/floors/floor_tag.h"
#include "ui/level/hud/game_play_panel.h"
#include "workers/ai/ai_movement_controller.h"
#include "workers/citizens/flooded_controller.h"
#include "workers/i_worker_view.h"
#include "workers/movement/worker_movement_controller.h"
#include "workers/worker_facade.h"
#include "workers/worker_speed_multiplier.h"

namespace Game {
namespace {

using namespace testing;

/// The test map of two floors: a choked stair down from the cottage's floor, its foot below, and a pair of trolleys.
constexpr int TwoFloors = 39;

class StaircaseLevelTest : public Testing::PlayTest {
protected:
    void SetUp() override {
        Group = GameLevelGroup::E;
        Play(TwoFloors);
    }

    static StaircaseEntity& Staircase(const std::string& name) {
        return Object(name).RequireComponent<StaircaseEntity>();
    }
    static std::vector<WorkerFacade*> Crew() {
        std::vector<WorkerFacade*> crew;
        for (IWorker* worker : Workers()) {
            crew.push_back(dynamic_cast<WorkerFacade*>(worker));
        }
        return crew;
    }
    static bool IsShown(const WorkerFacade& worker) { return worker.GetWorkerView().GetVisibility(); }
    static bool HasStaircaseSpeed(const WorkerFacade& worker) {
        return std::ranges::any_of(worker.GetAllSpeedMultipliers(), [](const WorkerSpeedMultiplier& multiplier) {
            return multiplier.id == WorkerSpeedMultiplierIds::Staircase;
        });
    }
    static ESubLevelType Shown() { return Get<SubLevelManager>().GetSubLevelType(); }
    /// What a floor tag reads: its number and the way its arrow points, or nothing while it is hidden.
    static std::string Reading(const FloorTag* tag) {
        if (tag == nullptr || !tag->Object().IsActiveInHierarchy()) {
            return "";
        }
        const std::string number = tag->Object().Find("Number")->RequireComponent<Engine::Text>().GetText();
        const bool isDown = tag->Object().Find("Down")->IsActiveSelf();
        const bool isUp = tag->Object().Find("Up")->IsActiveSelf();
        return number + (isDown ? " down" : "") + (isUp ? " up" : "");
    }
    static std::string HudFloor(std::string_view goalId) {
        const GamePlayPanelItem* item = Get<UIGameCanvas>().GetGamePlayPanel().GetItem(goalId);
        return item != nullptr ? Reading(item->Object().Find("Floor")->GetComponent<FloorTag>()) : "no item";
    }
    static std::string PinFloor(const std::string& name) {
        const GoalAttentionIcon* pin = Get<GoalAttentionManager>().FindIcon(Staircase(name));
        return pin != nullptr ? Reading(pin->GetFloorTag()) : "no pin";
    }

    /// Clears the stair's head, sets down a handcart for two in place of the berry bush, and orders it and the stair
    /// in one frame while both workers are free, so that one pass of the queue hands out both workers. The handcart's
    /// task and the trip.
    std::pair<std::shared_ptr<Task>, std::shared_ptr<Task>> OrderTheHandcartAndTheStairTogether(bool isHandcartFirst) {
        EXPECT_TRUE(Finish(Order("stair")));
        StateController& cart = SpawnInPlaceOf("berry_bush", "objects/spawn/loaded_cart");
        ITaskManager& tasks = Get<ITaskManager>();
        StaircaseEntity& stair = Staircase("stair");
        for (ITaskTarget* target :
             isHandcartFirst ? std::vector<ITaskTarget*>{&cart, &stair} : std::vector<ITaskTarget*>{&stair, &cart}) {
            EXPECT_TRUE(tasks.TryPushTask(*target, false, false));
        }
        return {tasks.GetTaskForTarget(cart), tasks.GetTaskForTarget(stair)};
    }

    /// Clears the stair's head and sends the crew down it, to the end of the trip.
    void GoDown() {
        ASSERT_TRUE(Finish(Order("stair")));
        ASSERT_NE(Staircase("stair").GetStaircaseState(), nullptr) << "the stair is still choked";
        ASSERT_TRUE(Finish(Order("stair")));
        StepSeconds(2);
    }
};

TEST_F(StaircaseLevelTest, ATinkererOnAnotherFloorDoesNotHoldTheCrewsTrip) {
    ASSERT_TRUE(Finish(Order("stair")));
    // One of the crew stands on the floor below, as a tinkerer does who was left there or woken up here meanwhile.
    Crew()[1]->SetSubLevelType(ESubLevelType::SubDown0);
    const std::shared_ptr<Task> trip = Order("stair");
    ASSERT_NE(trip, nullptr);
    EXPECT_EQ(trip->GetTarget()->GetWorkerCount(), 1) << "the trip takes those who can come to it";
    EXPECT_TRUE(StepUntil([&] { return Shown() == ESubLevelType::SubDown0; }, 20)) << "and it goes";
}

TEST_F(StaircaseLevelTest, AHandcartForTwoOrderedWithTheStairGetsItsWholeCrewBeforeTheTrip) {
    const auto [push, trip] = OrderTheHandcartAndTheStairTogether(true);
    // Neither keeps one of the two while it waits for the other: the crew first in the queue is made whole first.
    ASSERT_TRUE(Finish(push, 60)) << "the handcart is left with " << push->GetAssignedWorkersCount() << " of two";
    ASSERT_TRUE(Finish(trip, 60)) << "the stair is left with " << trip->GetAssignedWorkersCount() << " of two";
    EXPECT_EQ(Shown(), ESubLevelType::SubDown0);
    EXPECT_EQ(StateOf("spawned"), "Gone") << "the handcart rolled off before the crew went down";
}

TEST_F(StaircaseLevelTest, AStairOrderedWithAHandcartForTwoTakesTheWholeCrewAndTheHandcartIsCalledOff) {
    const auto [push, trip] = OrderTheHandcartAndTheStairTogether(false);
    ASSERT_TRUE(Finish(trip, 60)) << "the stair is left with " << trip->GetAssignedWorkersCount() << " of two";
    EXPECT_EQ(Shown(), ESubLevelType::SubDown0);
    // Nobody is left on the handcart's floor to push it.
    ASSERT_TRUE(Finish(push, 5));
    EXPECT_EQ(push->GetStatus(), ETaskStatus::Cancelled);
}

TEST_F(StaircaseLevelTest, TheWholeCrewGoesDownComesOutOneAfterAnotherAndLivesAtTheFoot) {
    ASSERT_TRUE(Finish(Order("stair")));
    const std::shared_ptr<Task> trip = Order("stair");
    ASSERT_NE(trip, nullptr);
    EXPECT_EQ(trip->GetTarget()->GetWorkerCount(), 2) << "a tap sends every worker of the cottage";

    // Inside: hidden, between the floors, hurried, and the trip can no longer be called back.
    const std::vector<WorkerFacade*> crew = Crew();
    ASSERT_TRUE(StepUntil([&] { return !IsShown(*crew[0]) && !IsShown(*crew[1]); }));
    EXPECT_TRUE(trip->IsIgnoreCancel());
    for (const WorkerFacade* worker : crew) {
        EXPECT_TRUE(worker->GetWorkerMovementController().IsBetweenSubLevel());
        EXPECT_TRUE(HasStaircaseSpeed(*worker));
    }

    // Out below, the first to join first, the next 0.15 s later.
    std::vector<std::pair<const WorkerFacade*, double>> comingOut;
    const double start = Time::Scaled();
    ASSERT_TRUE(StepUntil([&] {
        for (const WorkerFacade* worker : crew) {
            const bool isRecorded =
                std::ranges::find(comingOut, worker, &std::pair<const WorkerFacade*, double>::first) != comingOut.end();
            if (IsShown(*worker) && !isRecorded) {
                comingOut.emplace_back(worker, Time::Scaled() - start);
            }
        }
        return comingOut.size() == crew.size();
    }));
    EXPECT_EQ(comingOut[0].first, trip->GetAssignedWorkers()[0]);
    EXPECT_NEAR(comingOut[1].second - comingOut[0].second, 0.15, 0.05);

    ASSERT_TRUE(Finish(trip));
    EXPECT_EQ(Shown(), ESubLevelType::SubDown0);
    StepSeconds(1);
    EXPECT_EQ(Get<IMainCamera>().GetPosition().Y, SubLevelManager::GetCameraPosition(ESubLevelType::SubDown0).Y);
    const auto* foot = dynamic_cast<IWorkerProviderBuilding*>(&Staircase("stair_foot"));
    for (const WorkerFacade* worker : crew) {
        EXPECT_EQ(worker->GetSubLevelType(), ESubLevelType::SubDown0);
        EXPECT_EQ(worker->GetWorkerProviderBuilding(), foot);
        EXPECT_FALSE(worker->GetWorkerMovementController().IsBetweenSubLevel());
        EXPECT_FALSE(HasStaircaseSpeed(*worker));
    }
    EXPECT_EQ(foot->WorkerCount(), 2);
    EXPECT_FALSE(Object("berry_bush").IsActiveSelf()) << "the floor above is out of sight";
    EXPECT_EQ(StateOf("stair"), "Open") << "a finished trip does not move the stair on";
}

// Below, a give that nobody there wants goes up the way the crew came: the worker leaves it at the foot of the stair.
TEST_F(StaircaseLevelTest, LogsThatNobodyBelowWantsAreLeftAtTheFootOfTheStair) {
    GoDown();
    StateController& pile = SpawnInPlaceOf("woodpile", "objects/delivery/log_pile");
    const int wood = Stock(EResourceType::Wood);
    const std::shared_ptr<Task> task = Order("spawned");
    ASSERT_NE(task, nullptr);
    ASSERT_TRUE(StepUntil([&] { return !task->GetAssignedWorkers().empty(); }));
    IWorker* worker = task->GetAssignedWorkers().front();
    ASSERT_TRUE(StepUntil([&] { return Stock(EResourceType::Wood) == wood + 2; }, 40));
    const auto& foot = dynamic_cast<IWorkerProviderBuilding&>(Staircase("stair_foot"));
    const Vector3 at = dynamic_cast<WorkerFacade&>(*worker).Object().GetPosition();
    EXPECT_LT(PlaneDistance(at, foot.GetWorkerPosition(*worker)), 2.0f) << "not up at the cottage";
    EXPECT_EQ(pile.GetCurrentStateIndex(), 1);
}

// The floor change reads at once: a circle closes over the stair's head, and opens on its foot below.
TEST_F(StaircaseLevelTest, TheScreenClosesOverTheStairAndOpensOnItsFoot) {
    ASSERT_TRUE(Finish(Order("stair")));
    StepSeconds(2);
    const Vector2 corner{40, 40};
    const Engine::Color daylight = Testing::Screenshot("stair_before").At(corner);
    const std::shared_ptr<Task> trip = Order("stair");
    auto& transitions = Get<TransitionManager>();
    ASSERT_TRUE(StepUntil([&] { return !transitions.IsTransitionsCompleted(); }));
    StepSeconds(0.3);
    const Testing::Screenshot closing("stair_closing");
    EXPECT_NE(closing.At(corner), daylight) << "the corner stayed in sight while the circle closed";
    ASSERT_TRUE(StepUntil([&] { return Shown() == ESubLevelType::SubDown0; }));
    StepSeconds(0.4);
    Testing::Screenshot("stair_opening");
    ASSERT_TRUE(Finish(trip));
    ASSERT_TRUE(StepUntil([&] { return transitions.IsTransitionsCompleted(); }));
    StepSeconds(2);
    const Testing::Screenshot below("stair_below");
    EXPECT_NE(below.At(corner), closing.At(corner)) << "the floor below stayed covered";
}

TEST_F(StaircaseLevelTest, TheTrolleyCarriesTheCrewUpSeatByAndTheOtherEndWaitsForThem) {
    GoDown();
    auto& ride = dynamic_cast<TrolleyState&>(*Staircase("trolley_below").GetCurrentState());
    const auto& above = dynamic_cast<TrolleyState&>(*Staircase("trolley").GetCurrentState());
    EXPECT_TRUE(ride.GetSeat(0)->Object().IsActiveSelf());
    EXPECT_TRUE(ride.GetSeat(1)->Object().IsActiveSelf());
    EXPECT_FALSE(ride.GetSeat(2)->Object().IsActiveSelf()) << "the trolley shows a seat for each of its crew";

    const std::shared_ptr<Task> trip = Order("trolley_below");
    ASSERT_NE(trip, nullptr);
    ASSERT_TRUE(StepUntil([&] { return trip->IsIgnoreCancel(); }));
    EXPECT_FALSE(above.Interactable) << "the trolley above took a tap while the crew was on its way";
    ASSERT_TRUE(Finish(trip));
    StepSeconds(3);
    EXPECT_TRUE(above.Interactable);
    EXPECT_EQ(Shown(), ESubLevelType::Main);
    const auto* cottage =
        dynamic_cast<IWorkerProviderBuilding*>(&Object("cottage").RequireComponent<StateController>());
    for (const WorkerFacade* worker : Crew()) {
        EXPECT_EQ(worker->GetSubLevelType(), ESubLevelType::Main);
        EXPECT_EQ(worker->GetWorkerProviderBuilding(), cottage);
        EXPECT_TRUE(IsShown(*worker));
    }
    // Handed to the cottage on arrival and walking in after, each counts inside once.
    StepSeconds(5);
    EXPECT_EQ(cottage->WorkerInBuildingCount(), 2);
}

// A rider who climbs in late is still in sight of the trolley when the floor changes: the trip leaves once the whole
// crew is aboard, or the late one's clip stops with its floor out of sight and it stays inside for good.
TEST_F(StaircaseLevelTest, TheTrolleyLeavesOnlyOnceTheWholeCrewIsAboard) {
    GoDown();
    const std::shared_ptr<Task> trip = Order("trolley_below");
    ASSERT_NE(trip, nullptr);
    // Gathered beside the trolley, the second to join dawdles on the last steps to its seat.
    ASSERT_TRUE(StepUntil([&] { return trip->IsIgnoreCancel(); }, 60));
    IWorker& late = *trip->GetAssignedWorkers()[1];
    late.AddSpeedMultiplier({.type = WorkerSpeedMultiplierType::Movement, .id = "late", .multiplier = 0.1f});

    const std::vector<WorkerFacade*> crew = Crew();
    EXPECT_TRUE(StepUntil(
        [&] {
            return std::ranges::all_of(crew, [](const WorkerFacade* worker) {
                return worker->GetSubLevelType() == ESubLevelType::Main &&
                       !worker->GetWorkerMovementController().IsBetweenSubLevel();
            });
        },
        120))
        << "a rider is still between the floors";
    EXPECT_EQ(Shown(), ESubLevelType::Main);
}

// The shut stair lies a floor below the one that the level starts on; it must still hear that its floor is done.
TEST_F(StaircaseLevelTest, AShutStairOpensOnceTheGoalsOfItsFloorAreDoneAndSaysWhyBefore) {
    const auto& shut = Staircase("stair_shut");
    EXPECT_FALSE(shut.IsInteractable());
    GoDown();
    Tap("stair_shut");
    StepSeconds(0.3);
    auto& toast = Get<WindowManager>().GetWindow<FastMessageWindow>().Object();
    ASSERT_TRUE(toast.IsActiveSelf());
    EXPECT_EQ(toast.Find("Background/Message")->RequireComponent<Engine::Text>().GetText(),
              "Finish the goals on this floor first");

    // The goals' objects of its floor: the woodpile, which the wood goal counts on, and the rubble.
    ASSERT_TRUE(Finish(Order("woodpile")));
    ASSERT_TRUE(Finish(Order("woodpile")));
    EXPECT_FALSE(shut.IsInteractable());
    ASSERT_TRUE(Finish(Order("rubble")));
    Step();
    EXPECT_TRUE(shut.IsInteractable());
}

// On a tall map the HUD says on which floor a goal waits, and the stairs that lead there wear a pin naming that floor:
// from the top floor the rubble waits on the second, down; there it is this floor's, and nothing points anywhere.
TEST_F(StaircaseLevelTest, TheHudAndThePinsOnTheStairsSayOnWhichFloorAGoalWaits) {
    StepSeconds(1);
    Testing::Screenshot("floors_top");
    EXPECT_EQ(HudFloor("rockfalls"), "2 down");
    EXPECT_EQ(HudFloor("Wood"), "") << "a count of the stock lies on no floor";
    EXPECT_EQ(PinFloor("stair"), "2 down");
    EXPECT_EQ(PinFloor("trolley"), "2 down");

    GoDown();
    StepSeconds(1);
    Testing::Screenshot("floors_below");
    EXPECT_EQ(HudFloor("rockfalls"), "2");
    EXPECT_EQ(PinFloor("stair_foot"), "no pin") << "no goal waits above";
    EXPECT_EQ(PinFloor("stair_shut"), "no pin") << "no goal waits below";
    EXPECT_NE(Get<GoalAttentionManager>().FindIcon(Object("rubble").RequireComponent<StateController>()), nullptr);

    ASSERT_TRUE(Finish(Order("woodpile"))) << "the rubble costs wood";
    ASSERT_TRUE(Finish(Order("rubble")));
    StepSeconds(1);
    EXPECT_EQ(HudFloor("rockfalls"), "") << "a goal met waits nowhere";
}

// A flooded citizen takes the route of its own floor and those below, by the "Wait" marker of each that lies nearest to
// it; with the way to its boat barred it waits beside that marker, and boards only once the boat is ready.
TEST_F(StaircaseLevelTest, AFloodedCitizenGoesByTheNearestMarkersOfItsFloorAndWaitsBesideOneWhileItsBoatIsBarred) {
    GoDown();
    SceneObject& made = Level().GetContainer().Instantiate(Asset<Template>("workers/flooded_citizen"),
                                                           {.Position = Vector3{-5, -18.4f, 0}});
    Step();
    auto& citizen = made.RequireComponent<WorkerFacade>();
    citizen.SetSubLevelType(ESubLevelType::SubDown0);
    auto& route = dynamic_cast<FloodedController&>(citizen.GetWorkerController());
    // The rubble stands on its way point: the way to it is barred, and it is not in the state that takes passengers.
    route.TargetController = &Object("rubble").RequireComponent<StateController>();
    route.GoHomeTask(0);
    EXPECT_THAT(TakeErrors(), IsEmpty());

    const auto distanceTo = [&](const std::string& marker) {
        const Vector3 apart = made.GetPosition() - Level().Find("Scenery/" + marker)->GetPosition();
        return Vector2{apart.X, apart.Y}.Length();
    };
    ASSERT_TRUE(StepUntil([&] { return distanceTo("resolve_below") < 0.3f; }, 30))
        << "it never reached the \"Resolve\" marker of its floor";
    ASSERT_TRUE(StepUntil([&] { return std::abs(distanceTo("wait_near") - 0.5f) < 0.05f; }, 30));
    StepSeconds(3);
    EXPECT_NEAR(distanceTo("wait_near"), 0.5f, 0.05f) << "it left before its boat was ready";
    EXPECT_FALSE(made.IsDestroyed());
}

// A worker whose index lies past the seats rides without climbing clips instead of waiting for a seat it has not got.
TEST_F(StaircaseLevelTest, AWorkerPastTheSeatsRidesWithoutThem) {
    GoDown();
    Crew()[1]->SetWorkerIndex(7);
    const std::shared_ptr<Task> trip = Order("trolley_below");
    ASSERT_NE(trip, nullptr);
    ASSERT_TRUE(Finish(trip, 30));
    EXPECT_EQ(Crew()[1]->GetSubLevelType(), ESubLevelType::Main);
}

// A trip may take more workers than the stair has places: the latecomers share the last place.
TEST_F(StaircaseLevelTest, PlacesPastTheListAreTheLastPlace) {
    ASSERT_TRUE(Finish(Order("stair")));
    const StaircaseState& open = *Staircase("stair").GetStaircaseState();
    const std::vector<Vector3> places = open.GetWorkerPositions();
    ASSERT_EQ(places.size(), 5);
    EXPECT_EQ(open.GetWorkerPosition(0), places[0]);
    EXPECT_EQ(open.GetWorkerPosition(4), places[4]);
    EXPECT_EQ(open.GetWorkerPosition(9), places[4]);
}

// The movement reports a passage over a hooked way point twice, on turning toward it and on arriving; a worker of
// another kind is hidden by the first report and stays hidden, and shown again only on its next passage.
TEST_F(StaircaseLevelTest, AWorkerOfAnotherKindVanishesOnceAPassageOverTheStair) {
    ASSERT_TRUE(Finish(Order("stair")));
    StepSeconds(3);
    WorkerFacade& visitor = *Crew()[0];
    visitor.WorkerType = EWorkerType::Dinosaur;
    IAIMovementController& movement = visitor.GetMovementController();
    const auto walkTo = [&](SceneObject& target) {
        movement.MoveTo(target, true);
        return StepUntil([&] { return !movement.IsMoving(); }, 20);
    };

    // From the way point beside the stair, the walk onto it turns toward it at once and then arrives.
    SceneObject& beside = Staircase("stair").GetWayPoint()->ConnectedWayPoints.front()->Object();
    ASSERT_TRUE(walkTo(beside));
    ASSERT_TRUE(walkTo(Object("stair")));
    EXPECT_FALSE(IsShown(visitor));
    EXPECT_TRUE(HasStaircaseSpeed(visitor));
    ASSERT_TRUE(walkTo(beside));
    ASSERT_TRUE(walkTo(Object("stair")));
    EXPECT_TRUE(IsShown(visitor));
    EXPECT_FALSE(HasStaircaseSpeed(visitor));

    // Its own kind walks over it as over any way point.
    WorkerFacade& tinker = *Crew()[1];
    tinker.GetMovementController().MoveTo(Object("stair"), true);
    ASSERT_TRUE(StepUntil([&] { return !tinker.GetMovementController().IsMoving(); }, 20));
    EXPECT_TRUE(IsShown(tinker));
    // On its way it passes under the skin switcher's arch, which has no colours for its kind and says so.
    EXPECT_THAT(TakeErrors(), Each(HasSubstr("[SkinSwitcherEntity] Skin for type Dinosaur no found!!!")));
}

}  // namespace
}  // namespace Game
