/*
 * Runs the migration from the old boosters to the new ones on a fully loaded project. SetUp gives
 * the player known amounts and makes sure that the rework test runs and is off. Each test then
 * sets the level, calls Migrate and reads the services and the save to see what moved. Level,
 * start version and the skip flag decide between no change, the new boosters alone and the full
 * exchange.
 */
#include "config/experiments/boosters_rework_migration_rule.h"

#include "analytics/analytics_global_context.h"
#include "config/experiments/ab_test_manager.h"
#include "meta/access/in_game_notification.h"
#include "meta/bonuses/bonus_manager.h"
#include "meta/boosters/booster_manager.h"
#include "meta/currency/coin_manager.h"
#include "meta/lives/energy_manager.h"
#include "save/save_manager.h"
#include "save/storage/save_storage.h"
#include "tests/app/game_test.h"

namespace Game {
namespace {

using ABTests = ABTestManagerInstaller::ABTests;

/// The rule that moves the players of the old boosters, run on the game's own services as the A/B test manager runs
/// it, for a player of the old boosters with a few of each.
class BoostersReworkMigrationRuleTest : public Testing::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        LoadProject();
        // Twice, so that the test runs, whichever option the device drew, and is off.
        Tests().ToggleTest("boosters_rework", false);
        Tests().ToggleTest("boosters_rework", false);
        // The start version is part of what decides whether an older player is moved, so it is
        // fixed here and not left to the project.
        Storage().SetAnalyticsStartVersion("2.14.0");
        Get<CoinManager>().SetCoins(100);
        // The amounts of the boosters and bonuses all differ, so a count that ends up under the
        // wrong type shows in the results.
        Get<BoosterManager>().SetBoosterCount(BoosterType::SuperWorker, 2);
        Get<BoosterManager>().SetBoosterCount(BoosterType::Acceleration, 1);
        Get<BoosterManager>().SetBoosterCount(BoosterType::ProductionVan, 4);
        Get<BonusManager>().SetBonusCount(BonusType::FireworksStrikeBonus, 5);
        Get<BonusManager>().SetBonusCount(BonusType::QuickResources, 6);
        // The rule needs to know which experiment it belongs to before Migrate is called.
        Rule.Test = ABTests::BoostersRework;
    }

    static ABTestManager& Tests() { return Get<ABTestManager>(); }
    static ISaveStorage& Storage() { return Get<ISaveManager>().GetActiveStorage(); }

    void Migrate() {
        // The context is built anew for each call from the loaded services, so the rule changes
        // the same objects that the tests read afterwards.
        BoostersReworkMigrationRuleDiContext context(Get<DiContainer>(), Get<ISaveManager>(), Get<CoinManager>(),
                                                     Get<EnergyManager>(), Get<AnalyticsGlobalContext>(),
                                                     Get<BonusManager>(), Get<BoosterManager>());
        Rule.Migrate(Tests().GetRunningTest("BoostersRework").get(), Tests(), context);
    }

    BoostersReworkMigrationRule Rule;
};

TEST_F(BoostersReworkMigrationRuleTest, APlayerBelowLevelFortyOnlyGetsTheNewBoosters) {
    Storage().SetCurrentLevel(12);
    Storage().SetEconomyGroup(EconomyGroup::E2);

    // At level 12 only the experiment is switched on. Coins, economy group and notification must
    // stay untouched, since there is no exchange to pay for or explain.
    Migrate();

    EXPECT_TRUE(Tests().IsBoostersRework());
    EXPECT_EQ(Get<CoinManager>().GetCount(), 100);
    EXPECT_EQ(Storage().GetEconomyGroup(), EconomyGroup::E2);
    EXPECT_FALSE(Storage().GetInGameNotification().has_value());
}

TEST_F(BoostersReworkMigrationRuleTest, AnOlderPlayerKeepsTheWorthOfTheOldBoostersWithThreeMoreOfEach) {
    Storage().SetCurrentLevel(45);
    Migrate();
    EXPECT_FALSE(Tests().IsBoostersRework()) << "an old player of a late version in a rich country is left alone";

    // The flag skips the condition that held the first call back, so the second call migrates the
    // same player with the same amounts.
    Tests().SetBoostersReworkMigrationSkipConditionCheckFlag(true);
    Migrate();

    EXPECT_TRUE(Tests().IsBoostersRework());
    const BoosterManager& boosters = Get<BoosterManager>();
    const BonusManager& bonuses = Get<BonusManager>();
    // The amounts change places between boosters and bonuses. The 5 fireworks bonuses become
    // SuperWorker bonuses, and the 2 SuperWorker boosters become fireworks boosters; the other
    // pair is exchanged likewise. Three are added to each, so 5 becomes 8 and 2 becomes 5.
    // ProductionVan keeps its type and goes from 4 to 7.
    EXPECT_EQ(bonuses.GetBonusCount(BonusType::SuperWorker), 5 + 3);
    EXPECT_EQ(boosters.GetBoosterCount(BoosterType::FireworksStrikeBooster), 2 + 3);
    EXPECT_EQ(bonuses.GetBonusCount(BonusType::Acceleration), 6 + 3);
    EXPECT_EQ(boosters.GetBoosterCount(BoosterType::QuickResources), 1 + 3);
    EXPECT_EQ(boosters.GetBoosterCount(BoosterType::ProductionVan), 4 + 3);
    // Coins are multiplied by ten along with the move to the new economy, here from 100 to 1000.
    EXPECT_EQ(Get<CoinManager>().GetCount(), 100 * 10);
    EXPECT_EQ(Storage().GetEconomyGroup(), EconomyGroup::E5);
    // The Inflation test has to show the same economy as the save, or the two would disagree about
    // the player's group.
    EXPECT_EQ(Tests().GetRunningMultipleTest("Inflation")->GetOptionValue(), "Inflation_new_economy");
    EXPECT_TRUE(Get<EnergyManager>().IsInfinity());
    EXPECT_TRUE(Storage().GetInGameNotification().has_value()) << "the player is told why";
}

}  // namespace
}  // namespace Game
