/*
 * Checks what a worker's facade answers and announces: its speed factors, leaving a building, its
 * look and its hint. Factors are added and removed through the facade, and the tests read back the
 * combined multipliers and the WorkerSpeedUpdatedSignal records. Faults are expected as logged
 * errors, after which the worker has to remain usable.
 */
#include "workers/worker_facade.h"

#include "map/workers/worker_signals.h"
#include "tests/interactables/kinds/recording_hint.h"
#include "tests/workers/worker_scene.h"
#include "workers/i_worker_view.h"
#include "workers/worker_model.h"

namespace Game {
namespace {

using namespace testing;
using Type = WorkerSpeedMultiplierType;

// The id is converted explicitly because a string_view does not turn into a std::string by itself.
WorkerSpeedMultiplier Factor(Type type, std::string_view id, float value) {
    return {.type = type, .id = std::string(id), .multiplier = value};
}

class WorkerFacadeTest : public WorkerSceneTest {
protected:
    WorkerFacadeTest() {
        LoadRoad(4);
        Worker = &AddWorker({2, 0, 0});
        Step();
    }

    WorkerFacade* Worker = nullptr;
};

TEST_F(WorkerFacadeTest, FactorsStackUpToTheCapAndRidesOverrideThem) {
    EXPECT_EQ(Worker->GetMovementMultiplier(), 1);
    EXPECT_EQ(Worker->GetInteractMultiplier(), 1);
    Worker->AddSpeedMultiplier(Factor(Type::Movement, "totem", 2));
    Worker->AddSpeedMultiplier(Factor(Type::Movement, "bonus.acceleration", 1.5f));
    // A single factor of 3 comes back as 2.5, which shows the cap.
    Worker->AddSpeedMultiplier(Factor(Type::Interact, "bonus.super_worker", 3));
    EXPECT_EQ(Worker->GetMovementMultiplier(), 2.5f);
    EXPECT_EQ(Worker->GetInteractMultiplier(), 2.5f);
    EXPECT_FLOAT_EQ(Worker->GetSpeed(), 1.8f * 2.5f);

    // The movement factors 2 and 1.5 are still present, yet the result is exactly 50: a ride
    // replaces them and ignores the cap. With the teleport added as well, the result is 100, not a
    // sum or product with 50.
    Worker->AddSpeedMultiplier(Factor(Type::Movement, "staircase", 50));
    EXPECT_EQ(Worker->GetMovementMultiplier(), 50);
    Worker->AddSpeedMultiplier(Factor(Type::Movement, "teleport", 100));
    EXPECT_EQ(Worker->GetMovementMultiplier(), 100);

    // A factor below 1 slows the worker down.
    Worker->RemoveSpeedMultiplier([](const WorkerSpeedMultiplier&) { return true; });
    // All factors had to go first, since the teleport would otherwise still set the result to 100.
    Worker->AddSpeedMultiplier(Factor(Type::Movement, "totem", 0.5f));
    EXPECT_EQ(Worker->GetMovementMultiplier(), 0.5f);
}

TEST_F(WorkerFacadeTest, AFactorIsOnePerKindAndIdAndEachRemovedKindIsAnnounced) {
    const auto& updates = Record<WorkerSpeedUpdatedSignal>();
    EXPECT_TRUE(Worker->AddSpeedMultiplier(Factor(Type::Interact, "totem", 1.2f)));
    EXPECT_TRUE(Worker->AddSpeedMultiplier(Factor(Type::Movement, "totem", 1.2f)));
    // The same kind and id again is refused, not replaced: the factor stays at 1.2 and no signal
    // is fired.
    EXPECT_FALSE(Worker->AddSpeedMultiplier(Factor(Type::Movement, "totem", 2)));
    EXPECT_EQ(updates.size(), 2);
    EXPECT_EQ(Worker->GetMovementMultiplier(), 1.2f);

    EXPECT_FALSE(Worker->RemoveSpeedMultiplier([](const WorkerSpeedMultiplier& m) { return m.id == "none"; }));
    EXPECT_EQ(updates.size(), 2);

    // One removal of both kinds tells the listeners of each kind.
    EXPECT_TRUE(Worker->RemoveSpeedMultiplier([](const WorkerSpeedMultiplier& m) { return m.id == "totem"; }));
    ASSERT_EQ(updates.size(), 4);
    // Entries 0 and 1 came from adding. The removal reports Movement before Interact, although the
    // Interact factor was added first.
    EXPECT_EQ(updates[2].MultiplierType, Type::Movement);
    EXPECT_EQ(updates[3].MultiplierType, Type::Interact);
    EXPECT_EQ(updates[3].Facade, static_cast<IAIFacade*>(Worker));
    EXPECT_THAT(Worker->GetAllSpeedMultipliers(), IsEmpty());
}

TEST_F(WorkerFacadeTest, LeavingWithoutAHomeAndAnUnknownLookAreLoggedAndTheRestStillHappens) {
    // Made by hand, it never entered a home.
    WorkerFacade& stray = Instantiate(Asset<Template>("workers/worker"),
                                      {.Parent = Scenes::GetActive().LoadedRoot, .Position = Vector3{1, 0, 0}})
                              .RequireComponent<WorkerFacade>();
    Step();
    // The worker is put inside and hidden by hand, so that WorkerExit has something to undo even
    // though it finds no building.
    stray.GetWorkerModel().SetWorkerState(EWorkerState::InBuilding);
    stray.GetWorkerView().SetVisibility(false);
    stray.WorkerExit();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("WorkerProviderBuilding for worker [Worker]:[0] is NULL")));
    EXPECT_EQ(stray.GetWorkerState(), EWorkerState::Free);
    EXPECT_TRUE(stray.GetWorkerView().GetVisibility());

    stray.SetSkin(WorkerSkinType::Simple);
    // The value 7 is outside the known looks. A valid look is set just before, so that the name
    // read at the end shows that the refused call left it in place.
    stray.SetSkin(static_cast<WorkerSkinType>(7));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("unknown skin type \"7\"")));
    EXPECT_EQ(stray.GetSkinName(), "chief");
}

TEST_F(WorkerFacadeTest, ItsHintSaysThatItCannotGetThroughAboveItsHead) {
    RecordingHint hint;
    Worker->OnHintShown(hint);
    EXPECT_EQ(hint.Type, UIHint::UIHintType::ErrorNoPath);
    EXPECT_EQ(hint.Rows, 0);
    // The hint is expected 1.8 above the worker's own position, with X and Z unchanged.
    const Vector3 raised = Worker->Object().GetPosition() + Vector3{0, 1.8f, 0};
    EXPECT_EQ(Worker->GetHintPosition(EHintPositionType::Up), raised);
}

}  // namespace
}  // namespace Game
