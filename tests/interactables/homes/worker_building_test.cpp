/*
 * Drives the game's cottage directly through its upgrade, booster and bonus calls, with no task in
 * between, and reads the outcome from the home, its workers and the figures below it. Workers are
 * tied to their home by their provider building, which is how the fixture finds them in the worker
 * manager. An upgrade raises the level and the worker count at once, but the new worker is inside
 * only a moment later. Tests that look at the new worker therefore step 0.1 s first.
 */
#include "interactables/homes/worker_building.h"

#include <gtest/gtest.h>

#include "engine/animation/figure_player.h"
#include "engine/assets/templates/template.h"
#include "engine/scene/scenes.h"
#include "interactables/feedback/worker_icon.h"
#include "interactables/framework/object_signals.h"
#include "map/interactables/interactable_signals.h"
#include "map/workers/worker_manager.h"
#include "map/workers/worker_signals.h"
#include "meta/boosters/booster_scene_settings.h"
#include "tests/interactables/handlers/object_scene.h"
#include "workers/worker.h"

namespace Game {
namespace {

class WorkerBuildingTest : public ObjectSceneTest {
protected:
    /// The cottage of the game, at that level, started.
    WorkerBuilding& AddCottage(int startState, int maximumState = 0) {
        // The levels are set while the object is being prepared, since the home makes its start
        // workers from them when it starts.
        const auto prepare = [&](SceneObject& root) {
            auto& home = root.RequireComponent<WorkerBuilding>();
            home.StartState = startState;
            home.MaximumState = maximumState;
        };
        SceneObject& object =
            Instantiate(Asset<Template>("objects/homes/cottage"), {.Parent = LevelRoot(), .Prepare = prepare});
        Step();
        return object.RequireComponent<WorkerBuilding>();
    }

    // Keeps the manager's order, which the tests rely on: front() is the home's first worker and
    // back() the one made last.
    static std::vector<IWorker*> WorkersOf(const WorkerBuilding& home) {
        std::vector<IWorker*> workers;
        for (IWorker* worker : Get<WorkerManager>().GetAllWorkersOnAllSubLevel()) {
            if (worker->GetWorkerProviderBuilding() == &home) {
                workers.push_back(worker);
            }
        }
        return workers;
    }
};

TEST_F(WorkerBuildingTest, MakesItsStartWorkersInsideAtTheirPlaces) {
    const auto& upgrades = Record<BaseBuildingUpgrade>();

    WorkerBuilding& home = AddCottage(3);

    // The maximum was left at 0, which sets no lower limit, so the top is 6, the index that the
    // production van reaches in the last test.
    EXPECT_EQ(home.GetMaxState(), 6);
    EXPECT_EQ(home.WorkerCount(), 3);
    EXPECT_EQ(home.WorkerInBuildingCount(), 3);
    const std::vector<IWorker*> workers = WorkersOf(home);
    // The loop below indexes up to 2, so a shorter list has to end the test here.
    ASSERT_EQ(workers.size(), 3);
    for (int index = 0; index < 3; ++index) {
        EXPECT_EQ(workers[index]->GetSceneObject()->GetName(), "Worker" + std::to_string(index));
        EXPECT_EQ(home.GetWorkerPosition(*workers[index]), home.GetWorkerPositions()[index]);
    }
    // A home that starts at level 3 announces itself once, with that level, and not once for each
    // level on the way.
    ASSERT_EQ(upgrades.size(), 1);
    EXPECT_EQ(upgrades[0].State, 3);
}

TEST_F(WorkerBuildingTest, AnUpgradeClimbsOneLevelAndWakesOneMoreWorker) {
    WorkerBuilding& home = AddCottage(2, 3);
    // Level 2 of 3 leaves one upgrade to buy. At level 3 the home closes to interaction.
    EXPECT_TRUE(home.IsInteractable());

    home.OnInteractionFinished(1);

    EXPECT_EQ(home.GetCurrentStateIndex(), 3);
    EXPECT_EQ(home.WorkerCount(), 3);
    // Three workers now belong to the home, but only the first two are inside until the step
    // below.
    EXPECT_EQ(home.WorkerInBuildingCount(), 2);
    EXPECT_TRUE(home.IsLastState());
    EXPECT_FALSE(home.IsInteractable());
    StepSeconds(0.1);
    EXPECT_EQ(home.WorkerInBuildingCount(), 3);
}

TEST_F(WorkerBuildingTest, AnUpgradeIsHeardByTheHomeAloneAndShowsTheNewLevel) {
    WorkerBuilding& home = AddCottage(1, 3);
    const auto& global = Record<StateChangedGlobalSignal>();
    int heard = 0;
    // This is the bus of the home's own container, while the record above listens on the test's
    // bus. One hears the change and the other must not.
    home.Object().GetContainer().GetSignalBus().Subscribe<StateChangedSignal>(&home, [&] { ++heard; });

    home.OnInteractionFinished(1);

    EXPECT_EQ(heard, 1);
    EXPECT_TRUE(global.empty());
    EXPECT_TRUE(home.GetCurrentState()->GetSceneObject()->IsActiveSelf());
    // The level just left has to be hidden, or two levels of the cottage would show at once.
    EXPECT_FALSE(home.GetStates()[1]->GetSceneObject()->IsActiveSelf());
}

TEST_F(WorkerBuildingTest, ItsCounterShowsWhoIsInsideAndItsIconsDimWhileTheirWorkersWork) {
    WorkerBuilding& home = AddCottage(2, 3);
    const auto shown = [&] {
        int figures = 0;
        for (const FigurePlayer* figure : home.Object().GetComponentsInChildren<FigurePlayer>(Inactive::Include)) {
            // Only figures directly below "Inside" count, and of those only the ones switched on
            // themselves. The search includes inactive figures, so this check is what leaves out
            // the hidden ones.
            figures += figure->Object().GetParent()->GetName() == "Inside" && figure->Object().IsActiveSelf() ? 1 : 0;
        }
        return figures;
    };
    const auto lit = [&] {
        int icons = 0;
        for (const WorkerIcon* icon : home.Object().GetComponentsInChildren<WorkerIcon>(Inactive::Include)) {
            icons += icon->State == WorkerIcon::EState::Enable ? 1 : 0;
        }
        return icons;
    };
    EXPECT_EQ(shown(), 2);
    EXPECT_EQ(lit(), 2);

    IWorker& first = *WorkersOf(home).front();
    // No task runs here, so both halves are given by hand: the counter follows the worker's exit,
    // and the icons follow the busy signal.
    first.WorkerExit();
    Bus().Fire(WorkerBusySignal{.Worker = &first});
    EXPECT_EQ(shown(), 1);
    EXPECT_EQ(lit(), 1);

    home.OnInteractionFinished(1);
    StepSeconds(0.1);
    // The first worker is still out and busy, so the new one makes up the number: 1 + 1 = 2, for
    // figures and icons alike.
    EXPECT_EQ(shown(), 2);
    EXPECT_EQ(lit(), 2);
}

TEST_F(WorkerBuildingTest, ANewWorkerTakesOnlyTheLastingSpeedUpsOfTheFirst) {
    WorkerBuilding& home = AddCottage(1);
    IWorker& first = *WorkersOf(home).front();
    // With the two added after the loop the first worker carries six speed-ups, each under its own
    // id, so the id that reaches the new worker shows which one was passed on.
    for (const std::string_view id :
         {WorkerSpeedMultiplierIds::Totem, WorkerSpeedMultiplierIds::Teleport, WorkerSpeedMultiplierIds::Staircase,
          WorkerSpeedMultiplierIds::BoosterAcceleration}) {
        first.AddSpeedMultiplier({.id = std::string(id), .multiplier = 2});
    }
    first.AddSpeedMultiplier({.type = WorkerSpeedMultiplierType::Interact,
                              .id = std::string(WorkerSpeedMultiplierIds::BoosterSuperWorker),
                              .multiplier = 2});
    // The only one here with a time limit, so it does not count as lasting.
    first.AddSpeedMultiplier({.id = std::string(WorkerSpeedMultiplierIds::BonusAcceleration),
                              .multiplier = 2,
                              .timeLimited = true,
                              .time = 10});

    home.OnInteractionFinished(1);
    StepSeconds(0.1);

    const IWorker& made = *WorkersOf(home).back();
    ASSERT_EQ(made.GetAllSpeedMultipliers().size(), 1);
    EXPECT_EQ(made.GetAllSpeedMultipliers()[0].id, WorkerSpeedMultiplierIds::Totem);
}

TEST_F(WorkerBuildingTest, TheSuperWorkerDressesEveryWorkerAndItsBonusEndsInTheSimpleLook) {
    WorkerBuilding& home = AddCottage(2);
    const auto looks = [&] {
        std::vector<std::string> names;
        for (const IWorker* worker : WorkersOf(home)) {
            names.push_back(worker->GetSkinName());
        }
        return names;
    };
    // Taken before the booster, as the base for both comparisons. They go by index, so the order
    // of the workers must not change in between.
    const std::vector<std::string> simple = looks();

    home.AppliedBooster({.BoosterType = BoosterType::SuperWorker});
    EXPECT_EQ(home.GetWorkerSkinType(), WorkerSkinType::SuperWorker);
    const std::vector<std::string> super = looks();
    for (size_t index = 0; index < simple.size(); ++index) {
        EXPECT_NE(super[index], simple[index]);
    }

    home.RemoveBonus(BonusType::SuperWorker);
    // The whole lists are compared, so each worker has to get back the very look it had before.
    EXPECT_EQ(looks(), simple);
}

TEST_F(WorkerBuildingTest, TheProductionVanLiftsTheHomeToTheTopOfItsVanRow) {
    WorkerBuilding& home = AddCottage(1, 3);

    home.AppliedBooster({.BoosterType = BoosterType::ProductionVan});

    // The van goes past the maximum of 3 that was set for the home, from level 1 straight to 6.
    EXPECT_EQ(home.GetCurrentStateIndex(), 6);
    EXPECT_TRUE(home.IsLastState());
    // Up to level 3 the index equals the number of workers in these tests. At index 6 it no longer
    // does, and the home has three.
    EXPECT_EQ(home.WorkerCount(), 3);
}

}  // namespace
}  // namespace Game
