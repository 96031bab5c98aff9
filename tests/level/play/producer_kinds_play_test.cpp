/*
 * Sets one producer or hut at a time into a running level and works it through taps, checking its
 * state and the stock after each stage. Each test swaps the woodpile for a template, after which
 * the object answers to the name "spawned", and then alternates Order, Finish and plain waiting.
 * What a tap does depends on the object's current state, so the stages have to run in the order
 * written. Give adds to the stock directly, without a worker, so that a refusal is not merely a
 * lack of means.
 */
#include "engine/assets/templates/template.h"
#include "engine/container/di_container.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "interactables/framework/state_controller.h"
#include "interactables/homes/worker_building.h"
#include "map/resources/i_resource_manager.h"
#include "map/tasks/task.h"
#include "tests/level/play/play_test.h"
#include "ui/level/bars/round_bar_manager.h"
#include "workers/additional/additional_worker_facade.h"
#include "workers/i_worker_view.h"

namespace Game {
namespace {

/// Producers and a helper's hut, set down in a real level at the end of one of its roads, in place of
/// what stood there, and worked as a player works them.
class ProducerKindsPlayTest : public Testing::PlayTest {
protected:
    void SetUp() override {
        // The fifth level: two wood in stock, and nothing else that makes or spends wood on its own.
        PlayWithoutTheScript(4);
    }

    /// Where the first woodpile stood.
    StateController& SpawnInPlaceOfTheWoodpile(const std::string& key) { return SpawnInPlaceOf("woodpile", key); }

    static void Give(int count, EResourceType type) { Get<IResourceManager>().Push({{count, type}}); }
};

TEST_F(ProducerKindsPlayTest, TheSpringGivesUntilItIsCappedAndThenShowsItsLid) {
    StateController& spring = SpawnInPlaceOfTheWoodpile("objects/production/spring");
    StepSeconds(5.5);
    EXPECT_EQ(Stock(EResourceType::Food), 1);

    const std::shared_ptr<Task> cap = Order("spawned");
    ASSERT_NE(cap, nullptr);
    ASSERT_TRUE(Finish(cap, 40));
    // Read only once the cap is on, since the open spring may give more food while the worker is
    // on his way.
    const int capped = Stock(EResourceType::Food);
    // Twice the 5.5 seconds in which the open spring gave its first food, so a spring still
    // running would show.
    StepSeconds(11);
    EXPECT_EQ(Stock(EResourceType::Food), capped) << "a capped spring gives no more";
    EXPECT_EQ(StateOf("spawned"), "Capped");
    // Capping used up the 2 wood of the start, so this brings the stock to exactly 2, and the
    // check below shows that none of it was taken.
    Give(2, EResourceType::Wood);
    Tap("spawned");
    StepSeconds(1);
    EXPECT_EQ(Stock(EResourceType::Wood), 2) << "a capped spring takes no second lid";
    EXPECT_EQ(spring.GetCurrentStateIndex(), 1);
}

TEST_F(ProducerKindsPlayTest, TheSawmillWithWorkerTakesWorkersOnItsTopLevelToo) {
    StateController& sawmill = SpawnInPlaceOfTheWoodpile("objects/production/sawmill_with_worker");
    Give(6, EResourceType::Food);
    // State indexes count from 0, so the two upgrades lead to indexes 1 and 2, and 2 is the top.
    for (int level = 1; level <= 2; ++level) {
        const std::shared_ptr<Task> upgrade = Order("spawned");
        ASSERT_NE(upgrade, nullptr) << "level " << level;
        ASSERT_TRUE(Finish(upgrade, 40));
        EXPECT_EQ(sawmill.GetCurrentStateIndex(), level);
    }
    // Taken after the upgrades, so that only wood arriving from here on counts. The same tap that
    // upgraded the sawmill now has to fetch instead.
    const int before = Stock(EResourceType::Wood);
    const std::shared_ptr<Task> fetch = Order("spawned");
    ASSERT_NE(fetch, nullptr) << "its top level lets a worker fetch wood";
    ASSERT_TRUE(Finish(fetch, 40));
    EXPECT_GT(Stock(EResourceType::Wood), before);
    EXPECT_EQ(sawmill.GetCurrentStateIndex(), 2) << "there is no level above the top";
}

TEST_F(ProducerKindsPlayTest, TheSteamPressPressesTheLogsAWorkerBringsIntoPlanksForTheNextToFetch) {
    SpawnInPlaceOfTheWoodpile("objects/production/steam_press");
    const std::shared_ptr<Task> load = Order("spawned");
    ASSERT_NE(load, nullptr);
    ASSERT_TRUE(Finish(load, 40));
    EXPECT_EQ(StateOf("spawned"), "Pressing");
    // The load took both logs of the starting stock, so the 4 wood at the end comes wholly from
    // the press.
    EXPECT_EQ(Stock(EResourceType::Wood), 0);
    EXPECT_EQ(Order("spawned"), nullptr) << "a pressing press takes no worker";

    StepSeconds(10);
    EXPECT_EQ(StateOf("spawned"), "Ready");
    const std::shared_ptr<Task> fetch = Order("spawned");
    ASSERT_NE(fetch, nullptr);
    ASSERT_TRUE(Finish(fetch, 40));
    EXPECT_EQ(Stock(EResourceType::Wood), 4);
    // The press has gone full circle: Waiting, Pressing, Ready and back to Waiting.
    EXPECT_EQ(StateOf("spawned"), "Waiting") << "it waits for its next load";
}

TEST_F(ProducerKindsPlayTest, TheCalledWoodcuttersEatABerryAPeriodAndSplitLogsForTheWorkerWhoBringsOne) {
    SpawnInPlaceOfTheWoodpile("objects/production/woodcutters_camp");
    // Tops the food up to exactly 4, whatever the level already holds, because the sums below
    // depend on it.
    Give(4 - Stock(EResourceType::Food), EResourceType::Food);
    const int wood = Stock(EResourceType::Wood);
    StepSeconds(12);
    EXPECT_EQ(Stock(EResourceType::Food), 4) << "an idle camp eats nothing";

    const std::shared_ptr<Task> call = Order("spawned");
    ASSERT_NE(call, nullptr);
    ASSERT_TRUE(Finish(call, 40));
    EXPECT_EQ(StateOf("spawned"), "Working");
    Step();
    // The call takes 3 of the 4 berries and the first meal takes the last one, in the single step
    // above.
    EXPECT_EQ(Stock(EResourceType::Food), 0) << "the berry left over is eaten at once";
    EXPECT_THAT(Get<RoundBarManager>().Bars().Timeouts(), testing::SizeIs(1)) << "under a round timer";

    Give(2, EResourceType::Food);
    const std::shared_ptr<Task> fetch = Order("spawned");
    ASSERT_NE(fetch, nullptr);
    ASSERT_TRUE(Finish(fetch, 40));
    // Compared with the wood from before the call, so this also shows that neither the call nor
    // the fetch costs wood.
    EXPECT_EQ(Stock(EResourceType::Wood), wood + 3);
    StepSeconds(11);
    EXPECT_EQ(Stock(EResourceType::Food), 0) << "one berry brought, the other eaten once the meal before was done";
    // Long enough for further meals to fall due with nothing in stock; the camp must neither drive
    // the food negative nor leave its working state.
    StepSeconds(30);
    EXPECT_EQ(Stock(EResourceType::Food), 0) << "an empty stock is never eaten below zero";
    EXPECT_EQ(StateOf("spawned"), "Working") << "the camp stays at work";
}

TEST_F(ProducerKindsPlayTest, TheTinkersHutSendsAHelperWhoJoinsTheCrewInsideTheCottage) {
    SpawnInPlaceOfTheWoodpile("objects/homes/tinker_hut");
    Give(4, EResourceType::Food);
    const size_t crew = Workers().size();
    const std::shared_ptr<Task> wake = Order("spawned");
    ASSERT_NE(wake, nullptr);
    ASSERT_TRUE(Finish(wake, 40));
    EXPECT_EQ(StateOf("spawned"), "Empty");
    // Has to hold before the last worker is taken below, which relies on the newcomer standing at
    // the end of the list.
    ASSERT_EQ(Workers().size(), crew + 1);

    // A cast to a reference throws when the worker is of another kind, so the test fails here
    // rather than going on with the wrong one.
    auto& helper = dynamic_cast<AdditionalWorkerFacade&>(*Workers().back());
    auto& cottage = Object("cottage").RequireComponent<WorkerBuilding>();
    EXPECT_EQ(helper.GetWorkerProviderBuilding(), &cottage);
    // The cottage counts the helper along with the whole crew: with one worker before, it must now
    // count two.
    EXPECT_EQ(cottage.WorkerCount(), static_cast<int>(crew) + 1);
    EXPECT_TRUE(helper.IsWorkerInBuilding());
    EXPECT_FALSE(helper.GetWorkerView().GetVisibility()) << "the helper waits inside, out of sight";
    EXPECT_EQ(Order("spawned"), nullptr) << "the empty hut sends nobody else";
}

}  // namespace
}  // namespace Game
