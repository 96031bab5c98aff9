/*
 * Checks that claimed rewards reach the managers that own them, and that lives which do not fit
 * become stored packs. The fixture starts the project, empties the store and then collects the
 * push signals, so a test reads the lives from the energy manager and the stored packs from Packs.
 * PlanLifeRestore gives the split between restored and stored packs as numbers, and ClaimRewards
 * carries a reward out.
 */
#include "meta/rewards/reward_granter.h"

#include "engine/data/enum.h"
#include "engine/data/format.h"
#include "meta/bonuses/bonus_manager.h"
#include "meta/boosters/booster_manager.h"
#include "meta/currency/coin_manager.h"
#include "meta/lives/energy_storage_manager.h"
#include "social/achievements/achievement_signals.h"
#include "tests/meta/lives/lives_test.h"

namespace Game {
namespace {

using namespace testing;
using Source = EnergyStorage::ESourceType;

class RewardGranterTest : public Testing::LivesTest {
protected:
    void SetUp() override {
        Start();
        // No initial packs, so that every pack in the store is one that a reward sent.
        Bus().Fire(PushEnergyToStorageSignal{});
        Get<EnergyStorageManager>().Reset();
        Packs().clear();
        // Subscribed after the push above, so that one does not land in Packs.
        Bus().Subscribe<PushEnergyToStorageSignal>(
            this, [this](const PushEnergyToStorageSignal& signal) { Packs().push_back(signal); });
    }

    static RewardGranter& Granter() { return Get<RewardGranter>(); }
    std::vector<PushEnergyToStorageSignal>& Packs() { return _packs; }

private:
    std::vector<PushEnergyToStorageSignal> _packs;
};

TEST_F(RewardGranterTest, LivesThatDoNotFitAreStoredAndFullLivesKeepOnePackMore) {
    struct Case {
        const char* Name;
        int Missing;
        int Count;
        int LivesAfter;
        size_t Packs;
    };
    // One pack is one level's worth: a life in this project.
    const Case cases[] = {
        {"full lives store every pack", 0, 3, 5, 3},
        {"a restore that fills the lives stores one pack more", 1, 1, 5, 1},
        {"lives still short store nothing", 3, 1, 3, 0},
        {"what is left over and the extra pack", 2, 4, 5, 3},
    };
    // With 2 lives missing and 4 packs, two packs fill the lives, two are left over and one more
    // is added, which gives 3. With full lives nothing is restored, and the 3 packs are stored
    // without an extra one.
    for (const Case& test : cases) {
        // The cases share one running project, so each begins by filling the lives, taking Missing
        // of them away and forgetting earlier packs. A negative amount takes lives.
        Lives().RestoreEnergy(5);
        Lives().RestoreEnergy(-test.Missing);
        Packs().clear();
        Granter().ClaimRewards({{.Type = ChestSetItemType::LifeRestore, .Count = test.Count}}, Source::ChallengeChest);
        EXPECT_EQ(Lives().GetCurrentEnergy(), test.LivesAfter) << test.Name;
        ASSERT_EQ(Packs().size(), test.Packs) << test.Name;
        for (const PushEnergyToStorageSignal& pack : Packs()) {
            EXPECT_EQ(pack.SourceType, Source::ChallengeChest);
            // Several packs arrive as separate signals of one pack each, with an id of its own in
            // every signal, rather than as one signal with a larger count.
            EXPECT_EQ(pack.Count, 1);
            EXPECT_FALSE(pack.Guid.empty());
        }
    }
}

TEST_F(RewardGranterTest, ThePackMoreIsDecidedOnTheLivesAfterTheRestoreOrOnThoseBeforeIt) {
    using enum RewardGranter::EExtraPackLives;
    struct Case {
        int Missing;
        int Count;
        RewardGranter::EExtraPackLives Lives;
        int Restored;
        // For 2 missing and 4 packs both modes restore 2 and have 2 left over. AfterRestore then
        // sees full lives and adds one, giving 3; BeforeRestore looks at the 3 lives there were
        // and stays at 2.
        int Stored;
    };
    // The chests look at the lives after the restore, the daily rewards at those before it: a restore that fills the
    // lives keeps a pack more only for the former.
    const Case cases[] = {
        {0, 3, AfterRestore, 0, 3},  {0, 3, BeforeRestore, 0, 3}, {1, 1, AfterRestore, 1, 1},
        {1, 1, BeforeRestore, 1, 0}, {3, 1, AfterRestore, 1, 0},  {3, 1, BeforeRestore, 1, 0},
        {2, 4, AfterRestore, 2, 3},  {2, 4, BeforeRestore, 2, 2},
    };
    for (const Case& test : cases) {
        Lives().RestoreEnergy(5);
        Lives().RestoreEnergy(-test.Missing);
        // Planned against the lives as they stand now, so the lives have to be set up first.
        const RewardGranter::LifeRestorePlan plan = Granter().PlanLifeRestore(test.Count, test.Lives);
        const std::string name = Format("{0} missing, {1} packs, {2}", test.Missing, test.Count, EnumName(test.Lives));
        EXPECT_EQ(plan.RestoredPacks, test.Restored) << name;
        EXPECT_EQ(plan.StoredPacks, test.Stored) << name;
        EXPECT_EQ(Lives().GetCurrentEnergy(), 5 - test.Missing) << "a plan grants nothing";
    }
}

TEST_F(RewardGranterTest, EveryKindReachesItsManagerAndUnknownKindsAreSkipped) {
    const auto& achievements = Record<AchievementEventSignal>();
    const int coins = Get<CoinManager>().GetCount();
    // A kind of the other set of boosters goes to its counterpart.
    const BoosterType booster = Get<BoosterManager>().ConvertToABTestItem(BoosterType::SuperWorker);
    // Asking the managers for the counterpart keeps the expectation right whichever set of kinds
    // the project uses.
    const BonusType bonus = Get<BonusManager>().ConvertToABTestItem(BonusType::QuickResources);
    // Taken before the claim, because the checks below compare differences and a loaded project
    // need not start at zero.
    const int boosters = Get<BoosterManager>().GetBoosterCount(booster);
    const int bonuses = Get<BonusManager>().GetBonusCount(bonus);
    const int maximum = Lives().GetMaximumEnergy();

    // The unknown RandomBooster stands before LifeInfinity on purpose of order: the infinite lives
    // checked below show that skipping one entry does not end the list.
    Granter().ClaimRewards({{.Type = ChestSetItemType::Coin, .Count = 120},
                            {.Type = ChestSetItemType::SuperWorkerBooster, .Count = 2},
                            {.Type = ChestSetItemType::QuickResourcesBonus, .Count = 3},
                            {.Type = ChestSetItemType::LifeIncreaseMax, .Count = 3},
                            {.Type = ChestSetItemType::RandomBooster, .Count = 1},
                            {.Type = ChestSetItemType::LifeInfinity, .Count = 90}},
                           Source::LevelChest);

    EXPECT_EQ(Get<CoinManager>().GetCount(), coins + 120);
    EXPECT_EQ(Get<BoosterManager>().GetBoosterCount(booster), boosters + 2);
    EXPECT_EQ(Get<BonusManager>().GetBonusCount(bonus), bonuses + 3);
    // One step up, whatever the count.
    EXPECT_EQ(Lives().GetMaximumEnergy(), maximum + 1);
    EXPECT_TRUE(Lives().IsInfinity());
    // The reward counts minutes and the manager seconds, so 90 becomes 5400.
    EXPECT_NEAR(Lives().GetLastInfinityTime(), 90 * 60, 1);
    // Of the six rewards only the coins raise an achievement event, and it carries the amount.
    ASSERT_THAT(achievements, SizeIs(1));
    EXPECT_EQ(achievements[0].EventType, EAchievementEventType::CoinRewardReceived);
    EXPECT_EQ(achievements[0].Count, 120);
    // An unknown kind is reported as a logged error and does not throw.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Unknown ChestSetItemType RandomBooster")));
}

}  // namespace
}  // namespace Game
