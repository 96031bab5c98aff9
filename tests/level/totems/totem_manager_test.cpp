#include "level/totems/totem_manager.h"

#include "engine/container/signal_bus.h"
#include "level/totems/totem_signals.h"
#include "tests/level/authoring/level_test.h"
#include "tests/map/level_map_test.h"
#include "ui/level/bars/interaction_bar_manager.h"

namespace Game {
namespace {

using namespace testing;

class TotemManagerTest : public Fakes::LevelMapTest {
protected:
    TotemManagerTest() { LoadLevel({"TotemManagerInstaller"}); }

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
    Bus().Fire(TotemEffectStartedSignal{ETotemType::Speed, 0.5f});
    EXPECT_EQ(Get<TotemManager>().GetTotal(ETotemType::Speed), 2.0f);
    // The worker keeps the factor of the first totem; the total grows all the same.
    EXPECT_THAT(Factors(worker, WorkerSpeedMultiplierType::Movement), ElementsAre(1.5f));
    EXPECT_THAT(below.Multipliers, IsEmpty());

    Bus().Fire(TotemEffectStartedSignal{ETotemType::Interact, 0.25f});
    EXPECT_THAT(Factors(worker, WorkerSpeedMultiplierType::Interact), ElementsAre(1.25f));
    EXPECT_THAT(Factors(worker, WorkerSpeedMultiplierType::Movement), ElementsAre(1.5f));
    EXPECT_TRUE(HasLogged("TotemManager: Interact 0.25"));
}

using TotemsInALevelTest = Testing::LevelTest;

TEST_F(TotemsInALevelTest, TheInteractionBarsAreToldTheTotalOfTheWorkTotems) {
    PlayLevel(0);
    Bus().Fire(TotemEffectStartedSignal{ETotemType::Interact, 0.25f});
    Bus().Fire(TotemEffectStartedSignal{ETotemType::Speed, 0.5f});
    EXPECT_EQ(Get<InteractionBarManager>().TotemMultiplier, 1.25f);
}

}  // namespace
}  // namespace Game
