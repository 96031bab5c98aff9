/*
 * Migrates either a player who has the boosters rework test, through Migrate, or one without it,
 * through MigratePlayersWithoutTest. Both take the same path once the player qualifies: old counts
 * are kept in the fields, the test is switched on or started, the counts are written to the new
 * items, and the new economy comes with coins and energy. The counts must be read before the test
 * changes, as the later steps rely on those fields.
 */
#include "config/experiments/boosters_rework_migration_rule.h"

#include "analytics/analytics_global_context.h"
#include "analytics/country_tier.h"
#include "config/experiments/ab_test_manager.h"
#include "engine/data/enum.h"
#include "engine/data/numbers.h"
#include "engine/data/record_type.h"
#include "engine/data/strings.h"
#include "meta/access/in_game_notification.h"
#include "meta/access/in_game_notification_manager.h"
#include "meta/bonuses/bonus_manager.h"
#include "meta/boosters/booster_manager.h"
#include "meta/currency/coin_manager.h"
#include "meta/lives/energy_manager.h"
#include "save/save_manager.h"
#include "save/storage/save_storage.h"

namespace Game {

namespace {

using ABTests = ABTestManagerInstaller::ABTests;

// Inclusive: level 39 gets the test without further conditions, while level 40 has to qualify.
constexpr int LastLevelOfNewPlayers = 39;
constexpr int ExtraCount = 3;
constexpr int CoinsMultiplier = 9;
constexpr float InfinityEnergyHours = 24;
constexpr int NewEconomyOption = 4;
// Exclusive: 2.12 qualifies, 2.13 does not.
constexpr int QualifyingMinorOfVersion2 = 13;

const RecordType<BoostersReworkMigrationRule, MigrationRule> boostersReworkMigrationRuleType;

}  // namespace

void BoostersReworkMigrationRule::Migrate(IABTest* test, ABTestManager& manager,
                                          BoostersReworkMigrationRuleDiContext& context) {
    // A null test or one with another id is left untouched.
    if (!test || !test->CompareId(EnumName(Test))) {
        return;
    }
    const int level = context.SaveManager().GetActiveStorage().GetCurrentLevel();
    // Only the switch is made here. Once the test is on, the next check returns, so these players
    // get no notification, extra items or coins.
    if (level <= LastLevelOfNewPlayers && !test->IsEnabled()) {
        test->Toggle(true, context.DiContainer());
    }
    // IsEnabled has to be asked first, because the second call adds a notification when it
    // succeeds. Swapped, it would announce a migration to players who already have the test.
    if (test->IsEnabled() || !TryAdditionMigrateBoostersWithNotification(context)) {
        return;
    }
    KeepOldCounts(context);
    test->Toggle(true, context.DiContainer());
    BoostersAndBonusesMigration(context);
    ChangeInflationWithCompensation(manager, context);
}

// The level is not looked at here: without a test, even a player at level 5 has to qualify.
void BoostersReworkMigrationRule::MigratePlayersWithoutTest(ABTestManager& manager,
                                                            BoostersReworkMigrationRuleDiContext& context) {
    if (!TryAdditionMigrateBoostersWithNotification(context)) {
        return;
    }
    KeepOldCounts(context);
    manager.TryRunTestById(EnumName(ABTests::BoostersRework), 100);
    BoostersAndBonusesMigration(context);
    ChangeInflationWithCompensation(manager, context);
}

// Both a check and an action: true means that the notification has already been added, so a caller
// asks once and then carries the migration out.
bool BoostersReworkMigrationRule::TryAdditionMigrateBoostersWithNotification(
    BoostersReworkMigrationRuleDiContext& context) const {
    ISaveStorage& save = context.SaveManager().GetActiveStorage();
    const std::vector<std::string> parts = Engine::Split(save.GetAnalyticsStartVersion(), ".");
    // Returns before the cheat flag is read, so the flag has no effect without a start version of
    // at least two parts.
    if (parts.size() < 2 || parts[0].empty()) {
        return false;
    }
    const int major = Engine::ParseInt(parts[0]).value_or(0);
    const int minor = Engine::ParseInt(parts[1]).value_or(0);
    // Every 1.x version is early, and so is 2.12. A major that is no number counts as 0 and is
    // therefore early too.
    const bool isEarlyVersion = major <= 1 || (major == 2 && minor < QualifyingMinorOfVersion2);
    const bool qualifies =
        context.AnalyticsGlobalContext().GetUserCountryTier() == ECountryTier::Tier3 && isEarlyVersion;
    if (!qualifies && !save.Get<bool>(CheatSkipConditionCheckSaveField, false)) {
        return false;
    }
    InGameNotificationManager::AddNotification(
        context.SaveManager(), {.NotificationTypeId = static_cast<int>(
                                    InGameNotificationManager::NotificationType::BoostersReworkEconomyMigration),
                                .NotificationHeaderLoc = "ui.boostersmigrate1.notification.header",
                                .NotificationDescriptionLoc = "ui.boostersmigrate1.notification.description"});
    return true;
}

void BoostersReworkMigrationRule::KeepOldCounts(BoostersReworkMigrationRuleDiContext& context) {
    Game::BoosterManager& boosters = context.BoosterManager();
    Game::BonusManager& bonuses = context.BonusManager();
    boosters.LoadLastState();
    bonuses.LoadLastState();
    _superWorkerBoosters = boosters.GetBoosterCount(BoosterType::SuperWorker);
    _accelerationBoosters = boosters.GetBoosterCount(BoosterType::Acceleration);
    _productionVanBoosters = boosters.GetBoosterCount(BoosterType::ProductionVan);
    _fireworksBonuses = bonuses.GetBonusCount(BonusType::FireworksStrikeBonus);
    _quickResourcesBonuses = bonuses.GetBonusCount(BonusType::QuickResources);
}

// Writes the kept counts to the items that take over, with the extra added in the same sum because
// a set replaces the old value: 4 fireworks bonuses give 7 SuperWorker bonuses. ProductionVan
// boosters stay what they are and only gain the 3.
void BoostersReworkMigrationRule::BoostersAndBonusesMigration(BoostersReworkMigrationRuleDiContext& context) const {
    Game::BoosterManager& boosters = context.BoosterManager();
    Game::BonusManager& bonuses = context.BonusManager();
    boosters.LoadLastState();
    bonuses.LoadLastState();
    bonuses.SetBonusCount(BonusType::SuperWorker, _fireworksBonuses + ExtraCount);
    boosters.SetBoosterCount(BoosterType::FireworksStrikeBooster, _superWorkerBoosters + ExtraCount);
    bonuses.SetBonusCount(BonusType::Acceleration, _quickResourcesBonuses + ExtraCount);
    boosters.SetBoosterCount(BoosterType::QuickResources, _accelerationBoosters + ExtraCount);
    boosters.SetBoosterCount(BoosterType::ProductionVan, _productionVanBoosters + ExtraCount);
}

// The switch to the new economy and its compensation belong together, so both migration paths end
// here, whether or not an Inflation test was running.
void BoostersReworkMigrationRule::ChangeInflationWithCompensation(ABTestManager& manager,
                                                                  BoostersReworkMigrationRuleDiContext& context) const {
    const std::string inflation = EnumName(ABTests::Inflation);
    if (manager.GetRunningMultipleTest(inflation)) {
        manager.ToggleMultipleTest(inflation, NewEconomyOption);
    } else {
        manager.TryRunMultipleTestWithOptionById(inflation, NewEconomyOption);
    }
    context.SaveManager().GetActiveStorage().SetEconomyGroup(EconomyGroup::E5);
    GiveMoneyForMigration(context);
    GiveInfinityEnergyForMigration(context);
}

void BoostersReworkMigrationRule::GiveMoneyForMigration(BoostersReworkMigrationRuleDiContext& context) {
    Game::CoinManager& coins = context.CoinManager();
    // The count is read before the increase: 50 coins add 450 and make 500, and a player with none
    // gets none.
    coins.Increase(coins.GetCount() * CoinsMultiplier, true);
}

void BoostersReworkMigrationRule::GiveInfinityEnergyForMigration(BoostersReworkMigrationRuleDiContext& context) {
    context.EnergyManager().AddInfinityEnergy(InfinityEnergyHours);
}

}  // namespace Game
