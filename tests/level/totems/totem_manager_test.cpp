/*
 * Fires totem signals on the bus and checks how they reach the manager's totals, the workers and
 * the interaction bars. The first fixture loads the totem installer over a map with fake workers,
 * whose Multipliers list shows the factors handed out. The second plays a level, where
 * GetMovementMultiplier shows what a worker makes of those factors. A total starts from 1 and
 * grows by each signal's value, separately for each kind.
 */
#include "level/totems/totem_manager.h"

#include "engine/container/signal_bus.h"
#include "level/totems/totem_signals.h"
#include "map/workers/i_worker_manager.h"
#include "tests/level/authoring/level_test.h"
#include "tests/map/level_map_test.h"
#include "ui/level/bars/interaction_bar_manager.h"

namespace Game {
namespace {

using namespace testing;

class TotemManagerTest : public Fakes::LevelMapTest {
protected:
    TotemManagerTest() { LoadLevel({"TotemManagerInstaller"}); }

    // Picks out the factors of one type that carry the totem id, in the order the worker got them,
    // so factors from other sources cannot upset the checks.
    static std::vector<float> Factors(const Fakes::FakeWorker& worker, WorkerSpeedMultiplierType type) {
        std::vector<float> factors;
        for (const WorkerSpeedMultiplier& multiplier : worker.Multipliers) {
            if (multiplier.type == type && multiplier.id == WorkerSpeedMultiplierIds::Totem) {
                factors.push_back(multiplier.multiplier);
            }
        }
        return factors;
    }
};

TEST_F(TotemManagerTest, EachTotemRaisesTheTeamsTotalOfItsKind) {
    Fakes::FakeWorker& worker = AddWorker(0);
    Fakes::FakeWorker& below = AddWorker(1);
    below.SubLevel = ESubLevelType::SubDown0;

    Bus().Fire(TotemEffectStartedSignal{ETotemType::Speed, 0.5f});
    // The second totem adds to the total and does not multiply it: 1 + 0.5 + 0.5 = 2, not 1.5 *
    // 1.5 = 2.25.
    Bus().Fire(TotemEffectStartedSignal{ETotemType::Speed, 0.5f});
    EXPECT_EQ(Get<TotemManager>().GetTotal(ETotemType::Speed), 2.0f);
    // The first factor is not taken back: a worker, which refuses a second factor of a kind and id, keeps it.
    EXPECT_THAT(Factors(worker, WorkerSpeedMultiplierType::Movement), ElementsAre(1.5f, 2.0f));
    // This worker was moved to SubDown0 before the signals, and the totems leave it out.
    EXPECT_THAT(below.Multipliers, IsEmpty());

    Bus().Fire(TotemEffectStartedSignal{ETotemType::Interact, 0.25f});
    EXPECT_THAT(Factors(worker, WorkerSpeedMultiplierType::Interact), ElementsAre(1.25f));
    EXPECT_THAT(Factors(worker, WorkerSpeedMultiplierType::Movement), ElementsAre(1.5f, 2.0f));
    EXPECT_TRUE(HasLogged("TotemManager: Interact 0.25"));
}

using TotemsInALevelTest = Testing::LevelTest;

TEST_F(TotemsInALevelTest, TheInteractionBarsAreToldTheTotalOfTheWorkTotems) {
    PlayLevel(0);
    Bus().Fire(TotemEffectStartedSignal{ETotemType::Interact, 0.25f});
    Bus().Fire(TotemEffectStartedSignal{ETotemType::Speed, 0.5f});
    // 1 + 0.25 = 1.25: the Speed totem fired afterwards must not leak into the bars' factor.
    EXPECT_EQ(Get<InteractionBarManager>().TotemMultiplier, 1.25f);
}

TEST_F(TotemsInALevelTest, AWorkerKeepsTheBoostOfTheFirstTotemOfAKind) {
    PlayLevel(0);
    Bus().Fire(TotemEffectStartedSignal{ETotemType::Speed, 0.5f});
    Bus().Fire(TotemEffectStartedSignal{ETotemType::Speed, 0.5f});
    EXPECT_EQ(Get<TotemManager>().GetTotal(ETotemType::Speed), 2.0f);
    const std::vector<IWorker*> workers = Get<IWorkerManager>().GetAllWorkers(ESubLevelType::Main);
    ASSERT_FALSE(workers.empty());
    for (const IWorker* worker : workers) {
        EXPECT_FLOAT_EQ(worker->GetMovementMultiplier(), 1.5f);
    }
}

}  // namespace
}  // namespace Game
