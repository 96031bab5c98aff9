/*
 * Puts one strength tester through its strike event, its finished work, its worker's stand and the
 * steps it queues for a worker. SetUp spawns the object and takes the game into gameplay, and the
 * tests then reach the state under test through Striker(). Pay-outs are read as a difference in
 * the shared Food stock, so what lay there before does not matter.
 */
#include "interactables/kinds/tickets/restoreable_ticket_state.h"

#include "engine/animation/figure_player.h"
#include "engine/assets/templates/template.h"
#include "engine/container/scope.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "level/feedback/restoreable_signals.h"
#include "map/tasks/task.h"
#include "tests/interactables/kinds/kind_test.h"
#include "workers/ai/ai_controller.h"
#include "workers/worker_facade.h"

namespace Game {
namespace {

/// The strength tester, which gives 2 Food a serving and is covered for 10 s after.
class RestoreableTicketStateTest : public Testing::KindTest {
protected:
    void SetUp() override {
        // The object has to exist before the two phase changes, so that it goes through them like
        // an object placed in a level.
        _striker = &Spawn("objects/tickets/high_striker", {2, 0, 0});
        Get<GameManager>().ChangeState(GameState::PreGameplay);
        Get<GameManager>().ChangeState(GameState::Gameplay);
    }

    RestoreableTicketState& Striker() const { return StateOf<RestoreableTicketState>(*_striker, 0); }

    StateController* _striker = nullptr;
};

TEST_F(RestoreableTicketStateTest, TheStrikesEventPaysByTheMultiplierIntoTheStockAndShowsThatPayOut) {
    // The smallest and the largest multiplier: with 2 Food a serving they pay 2 and 6.
    for (const int multiplier : {1, 3}) {
        const int before = Stock(EResourceType::Food);
        Striker().SetMultiplier(multiplier);

        _striker->OnInteractionProcessed("hit");

        EXPECT_EQ(Stock(EResourceType::Food) - before, 2 * multiplier);
        for (int index = 0; index < 3; ++index) {
            // The pay-outs are indexed from 0, so multiplier 3 shows index 2 and leaves 0 and 1
            // hidden.
            EXPECT_EQ(Striker().InteractAnimation[index]->Object().IsActiveSelf(), index == multiplier - 1)
                << "pay-out " << index << " for " << multiplier;
        }
        EXPECT_FALSE(Striker().ReadyState->Object().IsActiveSelf());
        EXPECT_FALSE(Striker().EmptyState->Object().IsActiveSelf());
        // Hidden by hand for the next round, which expects just its own pay-out to be active:
        // index 0 left on would fail the check for multiplier 3.
        Striker().InteractAnimation[multiplier - 1]->Object().SetActive(false);
    }
}

TEST_F(RestoreableTicketStateTest, TheWorkerCarriesNothingHomeAndTheFinishRestoresForTheFullTime) {
    const std::optional<DropResources> drop = Striker().GetDropResources();
    ASSERT_TRUE(drop.has_value());
    EXPECT_TRUE(drop->ResourceStacks.empty());
    EXPECT_FALSE(drop->AdditionalResources);
    // Recording starts before the finish that fires the signal. The list is held by reference, so
    // it can be read after the signal has come.
    const auto& started = Record<RestoreableStartRestoreSignal>();
    const int before = Stock(EResourceType::Food);

    _striker->OnInteractionFinished(1);

    EXPECT_EQ(Stock(EResourceType::Food), before) << "with return home on, the event's pay-out is the only one";
    ASSERT_TRUE(Striker().IsRestore());
    ASSERT_EQ(started.size(), 1);
    EXPECT_EQ(started[0].CurrentValue, 10);
    EXPECT_EQ(started[0].MaxValue, 10);
    // The cover lasts 10 s; the extra 0.2 s keeps the check clear of the frame in which it ends.
    StepSeconds(10.2);
    EXPECT_TRUE(Striker().IsReady());
    EXPECT_TRUE(Striker().ReadyState->Object().IsActiveInHierarchy());
    EXPECT_FALSE(Striker().EmptyState->Object().IsActiveSelf());
}

TEST_F(RestoreableTicketStateTest, TheStandIsBesideTheStateAndMirroredWithTheObject) {
    const Vector3 position = Striker().GetPosition();
    EXPECT_EQ(Striker().GetWorkerPosition(), position + Striker().WorkerPoint);
    EXPECT_LT(Striker().WorkerPoint.X, 0);
}

TEST_F(RestoreableTicketStateTest, ABoothWithoutABalanceStillLinesUpTheWholeServing) {
    // The balance goes only after the spawn and the phase changes, so it is just the queueing that
    // has to do without it.
    Striker().BalanceSettings.reset();
    SceneObject& worker = Instantiate(Asset<Template>("workers/worker"), {.Parent = Scenes::GetActive().LoadedRoot});
    Step();
    auto& steps = worker.RequireComponent<Scope>().GetContainer().Resolve<AIController>();
    // The worker may hold steps of its own by now, so the test counts what the call adds and not
    // the length of the queue.
    const int queued = steps.GetTaskCount();
    const auto task = std::make_shared<Task>(_striker, ResourceStacks{}, 0, ETaskPriority::Low, false, ETaskType::Sync);

    Striker().ProvisionCustomPipeline(steps, task, worker.RequireComponent<WorkerFacade>(), true);

    // Shown, walk, status, wait for the others, the booth's look, the tap, its sound, the strike and the look back.
    EXPECT_EQ(steps.GetTaskCount() - queued, 9);
}

}  // namespace
}  // namespace Game
