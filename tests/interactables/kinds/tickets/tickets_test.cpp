/*
 * Runs the ticket objects through whole cycles: incubators that share the feed a level can give, a
 * booth that pays by the moment of the tap, and a gate and a rocket whose workers carry nothing
 * home. The incubator tests build their level with SetUpLevel, which sets the supply on a third
 * object and then changes the game's phase. The booth, gate and rocket tests spawn what they need
 * themselves and read the result from the Food stock. The last test loads way points first and
 * checks that the objects stand on them at the moments a worker is due.
 */
#include <gmock/gmock.h>

#include "engine/animation/figure_player.h"
#include "engine/scene/scene_object.h"
#include "interactables/kinds/tickets/incubator_controller.h"
#include "interactables/kinds/tickets/ticket_base_state.h"
#include "interactables/kinds/tickets/ticket_tap_state.h"
#include "level/states/game_pause_manager.h"
#include "map/paths/i_path_graph.h"
#include "save/save_manager.h"
#include "save/storage/save_storage.h"
#include "tests/interactables/kinds/kind_test.h"

namespace Game {
namespace {

// Both pointers are null until SetUpLevel has run, so a test calls it before it touches an
// incubator.
class IncubatorTest : public Testing::KindTest {
protected:
    /// Two incubators, and an object of the level that can give `supply` of their feed.
    void SetUpLevel(int supply) {
        _first = &Spawn<IncubatorController>("objects/tickets/incubator", {0, 0, 0});
        _second = &Spawn<IncubatorController>("objects/tickets/incubator", {3, 0, 0});
        // The supply is written in the spawn callback, so it is in place before the phase changes
        // that follow.
        Spawn<StateController>("objects/base", {6, 0, 0}, [supply](StateController& source) {
            source.Object().GetComponentInChildren<BaseState>(Inactive::Include)->BalanceSettings->Give = {
                {supply, EResourceType::Food}};
        });
        Get<GameManager>().ChangeState(GameState::PreGameplay);
        Get<GameManager>().ChangeState(GameState::Gameplay);
    }

    /// Fed, warmed, and its hatchling fetched.
    void RunCycle(IncubatorController& incubator) {
        // The first finish feeds it and moves state 0 to 1, the 1.7 s cover the warming into state
        // 2, and the second finish fetches the hatchling and returns it to state 0. Without the
        // wait, the second finish would fall into the warming.
        incubator.OnInteractionFinished(1);
        StepSeconds(1.7);
        incubator.OnInteractionFinished(1);
    }

    IncubatorController* _first = nullptr;
    IncubatorController* _second = nullptr;
};

TEST_F(IncubatorTest, EveryFinishedCycleUsesUpOneUnitOfTheLevelsFeedForEveryIncubator) {
    SetUpLevel(3);
    EXPECT_EQ(_first->GetCountRes(), 3);
    EXPECT_EQ(_second->GetCountRes(), 3);

    RunCycle(*_first);
    EXPECT_EQ(_first->GetCurrentStateIndex(), 0) << "a finished cycle did not start again";
    EXPECT_EQ(_second->GetCountRes(), 2) << "another incubator's cycle did not count here";
    // The supply of 3 is now down to 1 and the next cycle takes the last unit, whichever incubator
    // runs it.
    RunCycle(*_second);
    RunCycle(*_first);
    for (const IncubatorController* incubator : {_first, _second}) {
        EXPECT_EQ(incubator->GetCountRes(), 0);
        // The second incubator ran just one cycle itself, yet it closes too, because the count
        // belongs to the level.
        EXPECT_FALSE(incubator->IsInteractable());
        EXPECT_FALSE(incubator->IsShowingOutline());
    }
}

TEST_F(IncubatorTest, TheWarmingHoldsInAPauseAndAFirstStateWithoutCostGivesNoSupply) {
    SetUpLevel(2);
    _first->OnInteractionFinished(1);
    Get<GamePauseManager>().SetGamePaused(true);
    // The warming needs no more than 1.6 s of running time, so 3 s would be ample to end it if the
    // pause did not hold.
    StepSeconds(3);
    EXPECT_EQ(_first->GetCurrentStateIndex(), 1) << "the warming ran on in a pause";
    Get<GamePauseManager>().SetGamePaused(false);
    StepSeconds(1.6);
    EXPECT_EQ(_first->GetCurrentStateIndex(), 2);

    auto& free = Spawn<IncubatorController>("objects/tickets/incubator", {9, 0, 0}, [](IncubatorController& bare) {
        // With the cost cleared, the first state names no feed to look for, so the count is 0
        // although the level still has its source.
        bare.Object().GetComponentInChildren<BaseState>(Inactive::Include)->BalanceSettings->Cost.clear();
    });
    // This incubator was spawned after SetUpLevel had changed the phases, so it needs a phase
    // change of its own before its count is read.
    Get<GameManager>().ChangeState(GameState::PreGameplay);
    EXPECT_EQ(free.GetCountRes(), 0);
    EXPECT_FALSE(free.IsInteractable());
}

class TicketTest : public Testing::KindTest {};

TEST_F(TicketTest, ATapInTheMiddleOfTheSwingPaysThreeTimesNearItTwiceElseOnce) {
    // The swing lasts 3 s: its middle third is 1 to 2 s, its middle two thirds 0.5 to 2.5 s.
    struct Case {
        float At;
        int Paid;
    };
    // One tap for each band: 1.5 s is in the middle third, 0.7 s only in the middle two thirds,
    // and 0.2 s and 2.7 s lie outside on either side.
    for (const Case tap : {Case{1.5f, 3}, Case{0.7f, 2}, Case{0.2f, 1}, Case{2.7f, 1}}) {
        StateController& booth = Spawn("objects/tickets/ticket_booth");
        auto& ticket = dynamic_cast<TicketTapState&>(*booth.GetCurrentState());
        const int before = Stock(EResourceType::Food);
        // Setting the clip's time puts the tap at an exact point of the swing, free of frame
        // lengths.
        ticket.GetAnimator()->GetCurrent(0)->SetTime(tap.At);
        booth.OnInteractionFinished(1);
        // A second tap at once must be ignored; if it counted, the stock would grow by more than
        // one pay-out.
        booth.OnInteractionFinished(1);
        EXPECT_FALSE(ticket.IsTapAllowed());
        StepSeconds(1.2);
        EXPECT_EQ(Stock(EResourceType::Food) - before, tap.Paid) << "a tap at " << tap.At << " s";
        EXPECT_TRUE(ticket.IsTapAllowed()) << "the booth takes no tap after a pay-out";
        // The multiplier may only touch a copy: if a triple pay-out were written back, the next
        // tap would multiply 3 instead of 1.
        EXPECT_EQ(ticket.GetStack()->front().ResourceCount, 1) << "the pay-out changed the booth's own stack";
        EXPECT_EQ(ticket.GetAnimator()->GetClipName(), "swing");
        booth.SafeDestroy(0);
    }
}

TEST_F(TicketTest, TicketJobsSendTheirWorkersHomeEmptyHandedAndTheRocketGivesAtOnce) {
    StateController& gate = Spawn("objects/tickets/ticket_gate");
    StateController& rocket = Spawn("objects/tickets/ticket_rocket");
    EXPECT_TRUE(gate.GetDropResources()->ResourceStacks.empty());
    EXPECT_TRUE(rocket.GetDropResources()->ResourceStacks.empty());

    gate.OnInteractionFinished(1);
    rocket.OnInteractionFinished(1);
    EXPECT_EQ(gate.GetCurrentStateIndex(), 1);
    EXPECT_EQ(rocket.GetCurrentStateIndex(), 0) << "the rocket stand moved on";
    // An absolute count, so it relies on a stock that starts without Food, and it would also show
    // the gate paying in.
    EXPECT_EQ(Stock(EResourceType::Food), 2) << "the rocket's gift did not fly into the stock";
}

// A worker is sent to the way point that holds the object: one that stands on none is out of every worker's reach.
TEST_F(IncubatorTest, TheIncubatorAndTheRocketStandOnTheirWayPointsWhereverAWorkerComes) {
    // The way points must be loaded before the objects are spawned on them. The two positions are
    // those that SetUpLevel gives its incubators, and the rocket shares the second one.
    LoadLevel({{0, 0, 0}, {3, 0, 0}}, {{0, 1}, {1, 0}});
    SetUpLevel(3);
    StateController& rocket = Spawn("objects/tickets/ticket_rocket", {3, 0, 0});
    const auto standsOnItsPoint = [](const StateController& object) {
        // The index is negative for an object that stands on no way point.
        return Get<IPathGraph>().GetWayPointIndex(object.Object()) >= 0;
    };
    EXPECT_TRUE(standsOnItsPoint(*_first)) << "empty, waiting for its feed";
    _first->OnInteractionFinished(1);
    StepSeconds(1.7);
    ASSERT_EQ(_first->GetCurrentStateIndex(), 2);
    EXPECT_TRUE(standsOnItsPoint(*_first)) << "hatched, waiting to be fetched";
    EXPECT_TRUE(standsOnItsPoint(rocket));
    rocket.OnInteractionFinished(1);
    EXPECT_TRUE(standsOnItsPoint(rocket)) << "ready for the next loading";
}

}  // namespace
}  // namespace Game
