/*
 * Checks how the bonus manager loads, changes and saves bonus counts, and how it drives a running
 * bonus through start, suspension, resumption and stop. Tests prepare the save first and then load
 * the manager, since loading is when stored counts are read and converted. There are two sets of
 * bonuses, chosen by a callback: in the older set some kinds hand their counts to a counterpart.
 * Signals on the bus start and stop bonuses, and recorded signals show what the manager answered.
 */
#include "meta/bonuses/bonus_manager.h"

#include "level/states/game_manager.h"
#include "level/states/game_state_signals.h"
#include "meta/bonuses/bonus.h"
#include "meta/bonuses/bonus_signals.h"
#include "save/save_manager.h"
#include "save/storage/save_storage.h"
#include "tests/app/game_test.h"

namespace Game {
namespace {

using namespace testing;
using Testing::GameTest;

class BonusManagerTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        LoadProject();
    }

    // Returns the one manager of the container after reloading it from the save. It can be called
    // again in the same test to see what survives a reload.
    static BonusManager& Manager(bool isRework) {
        BonusManager& manager = Get<BonusManager>();
        manager.SetIsBoostersReworkCallback([isRework] { return isRework; });
        manager.LoadLastState();
        return manager;
    }

    static ISaveStorage& Storage() { return Get<ISaveManager>().GetActiveStorage(); }

    static void SaveBonuses(std::vector<BonusPlayerSettings> bonuses) {
        Storage().SetBonusesSettings(std::optional(std::move(bonuses)));
    }
};

TEST_F(BonusManagerTest, RetiredKindsPassTheirCountsOnAndDropOutAtTheNextSave) {
    // The hammer's 3 join the 1 of the fireworks to make 4, and the 2 of CancelTask go to
    // QuickResources. The -5 of Acceleration also belongs to QuickResources but counts as nothing,
    // or the sum would be -3.
    SaveBonuses({{3, BonusType::MultifunctionalHammer, BonusState::Disable},
                 {1, BonusType::FireworksStrikeBonus, BonusState::Disable},
                 {2, BonusType::CancelTask, BonusState::Disable},
                 {-5, BonusType::Acceleration, BonusState::Disable}});
    BonusManager& manager = Manager(false);

    EXPECT_EQ(manager.GetBonusCount(BonusType::FireworksStrikeBonus), 4);
    EXPECT_EQ(manager.GetBonusCount(BonusType::QuickResources), 2);
    // Changing a count writes the save, which from then on lists just the two kinds of this set.
    manager.IncreaseBonusCount(BonusType::QuickResources, 1);
    EXPECT_THAT(*Storage().GetBonusesSettings(),
                ElementsAre(Field(&BonusPlayerSettings::Type, BonusType::QuickResources),
                            Field(&BonusPlayerSettings::Type, BonusType::FireworksStrikeBonus)));
}

TEST_F(BonusManagerTest, CountChangesGoToTheCounterpart) {
    SaveBonuses({{1, BonusType::QuickResources, BonusState::Disable}});
    BonusManager& manager = Manager(false);
    const auto& acquired = Record<BonusAcquireSignal>();
    const auto& spent = Record<BonusSpentSignal>();

    manager.IncreaseBonusCount(BonusType::Acceleration, 2);
    // The 2 added to Acceleration land on its counterpart: 1 + 2 = 3, while Acceleration itself
    // reads 0.
    EXPECT_EQ(manager.GetBonusCount(BonusType::QuickResources), 3);
    EXPECT_EQ(manager.GetBonusCount(BonusType::Acceleration), 0);
    EXPECT_THAT(acquired, ElementsAre(Field(&BonusAcquireSignal::BonusType, BonusType::QuickResources)));

    manager.DecreaseBonusCount(BonusType::QuickResources, 5);
    // Spending is not stopped at zero: 3 - 5 = -2. The next decrease goes further down and still
    // fires its signal, hence two in total.
    EXPECT_EQ(manager.GetBonusCount(BonusType::QuickResources), -2);
    manager.DecreaseBonusCount(BonusType::QuickResources, 1);
    manager.SetBonusCount(BonusType::SuperWorker, -4);
    // Setting a negative count, unlike spending below zero, leaves 0 and not -4.
    EXPECT_EQ(manager.GetBonusCount(BonusType::FireworksStrikeBonus), 0);
    EXPECT_EQ(spent.size(), 2);

    // Loading again turns the negative count left by the spending into 0.
    Manager(false);
    EXPECT_EQ(manager.GetBonusCount(BonusType::QuickResources), 0);
}

TEST_F(BonusManagerTest, ATimedBonusCountsDownOnlyInUnpausedPlayAndKeepsItsTimeWhenSuspended) {
    SaveBonuses({{2, BonusType::Acceleration, BonusState::Disable}});
    BonusManager& manager = Manager(true);
    // The countdown runs only during play, so without this state the steps below would not move
    // the time.
    Get<GameManager>().ChangeState(GameState::Gameplay);
    const std::shared_ptr<IBonus> bonus = manager.GetBonus(BonusType::Acceleration);
    const auto& stops = Record<StopBonusSignal>();

    Bus().Fire(StartBonusSignal{BonusType::Acceleration});
    EXPECT_EQ(manager.GetBonusCount(BonusType::Acceleration), 1);
    EXPECT_FLOAT_EQ(bonus->GetNormalLastTime(), 0);
    Step(30);
    const float running = bonus->GetLastTime();
    EXPECT_LT(running, bonus->BalanceSettings().Time);

    Bus().Fire(CancelBonusSignal{BonusType::Acceleration});
    Step(30);
    // Thirty more frames pass after the cancel, yet the remaining time is the same as before it.
    EXPECT_FLOAT_EQ(bonus->GetLastTime(), running);
    EXPECT_FALSE(bonus->IsActive());

    Bus().Fire(ResumeBonusSignal{BonusType::Acceleration});
    StepSeconds(bonus->BalanceSettings().Time + 1);
    // Exactly one stop, from the time running out; the earlier cancel did not fire one. Afterwards
    // -1 marks a bonus with no time running.
    EXPECT_THAT(stops, SizeIs(1));
    EXPECT_EQ(bonus->GetLastTime(), -1);
}

TEST_F(BonusManagerTest, LeavingPlaySuspendsEveryKindAndIdlesTheBonuses) {
    BonusManager& manager = Manager(true);
    Bus().Fire(StartBonusSignal{BonusType::SuperWorker});
    const auto& cancels = Record<CancelBonusSignal>();

    Bus().Fire(GameStateChangedSignal{GameState::GameOver, GameState::Gameplay});

    // One cancel is fired for each of the six kinds, although only one bonus had been started.
    EXPECT_EQ(cancels.size(), 6);
    EXPECT_FALSE(manager.GetBonus(BonusType::SuperWorker)->IsActive());
    // Leaving play drops the remaining time altogether, whereas a cancel signal alone keeps it for
    // a later resume.
    EXPECT_EQ(manager.GetBonus(BonusType::SuperWorker)->GetLastTime(), -1);
}

TEST_F(BonusManagerTest, EveryKindOfBothSetsUnlocksEarlyInEveryGroup) {
    for (const GameLevelGroup group : EnumValues<GameLevelGroup>()) {
        Storage().SetLevelGroup(group);
        for (const bool isRework : {false, true}) {
            // Reloaded on each pass, after the group is stored, so that the balance values checked
            // belong to this group and set.
            const BonusManager& manager = Manager(isRework);
            ASSERT_EQ(manager.GetBonuses().size(), 2) << EnumName(group);
            for (const auto& bonus : manager.GetBonuses()) {
                EXPECT_LE(bonus->BalanceSettings().UnlockLevel, 12) << EnumName(group);
                EXPECT_TRUE(bonus->BalanceSettings().IsValid()) << EnumName(group);
            }
        }
    }
}

}  // namespace
}  // namespace Game
