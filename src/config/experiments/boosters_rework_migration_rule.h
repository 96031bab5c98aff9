#pragma once

#include "config/experiments/ab_test.h"
#include "config/experiments/migration_rule.h"

namespace Game {

class AnalyticsGlobalContext;
class BonusManager;
class BoosterManager;
class CoinManager;
class EnergyManager;
class ISaveManager;

/// What the boosters rework rules are given, made by the A/B test manager for each rule.
class BoostersReworkMigrationRuleDiContext {
public:
    BoostersReworkMigrationRuleDiContext(DiContainer& container, ISaveManager& saveManager, CoinManager& coinManager,
                                         EnergyManager& energyManager, AnalyticsGlobalContext& analyticsGlobalContext,
                                         BonusManager& bonusManager, BoosterManager& boosterManager)
        : _container(container),
          _saveManager(saveManager),
          _coinManager(coinManager),
          _energyManager(energyManager),
          _analyticsGlobalContext(analyticsGlobalContext),
          _bonusManager(bonusManager),
          _boosterManager(boosterManager) {}

    DiContainer& DiContainer() const { return _container; }
    ISaveManager& SaveManager() const { return _saveManager; }
    CoinManager& CoinManager() const { return _coinManager; }
    EnergyManager& EnergyManager() const { return _energyManager; }
    AnalyticsGlobalContext& AnalyticsGlobalContext() const { return _analyticsGlobalContext; }
    BonusManager& BonusManager() const { return _bonusManager; }
    BoosterManager& BoosterManager() const { return _boosterManager; }

private:
    Engine::DiContainer& _container;
    Game::ISaveManager& _saveManager;
    Game::CoinManager& _coinManager;
    Game::EnergyManager& _energyManager;
    Game::AnalyticsGlobalContext& _analyticsGlobalContext;
    Game::BonusManager& _bonusManager;
    Game::BoosterManager& _boosterManager;
};

/// Moves players of the old boosters to the reworked ones: a player below level 40 simply gets them; an older player
/// of an early version in a tier-3 country keeps the worth of their boosters and bonuses, three more of each, the
/// new economy, nine times their coins and a day of unlimited lives, and is told so.
class BoostersReworkMigrationRule final : public MigrationRuleFor<IABTest, BoostersReworkMigrationRuleDiContext> {
public:
    /// Set only by hand, to migrate a player whom the conditions leave out.
    static constexpr std::string_view CheatSkipConditionCheckSaveField =
        "boosters_rework_migration_cheat_skip_condition_check";

    void Migrate(IABTest* test, ABTestManager& manager, BoostersReworkMigrationRuleDiContext& context) override;
    void MigratePlayersWithoutTest(ABTestManager& manager, BoostersReworkMigrationRuleDiContext& context) override;

private:
    bool TryAdditionMigrateBoostersWithNotification(BoostersReworkMigrationRuleDiContext& context) const;
    void KeepOldCounts(BoostersReworkMigrationRuleDiContext& context);
    void BoostersAndBonusesMigration(BoostersReworkMigrationRuleDiContext& context) const;
    void ChangeInflationWithCompensation(ABTestManager& manager, BoostersReworkMigrationRuleDiContext& context) const;
    static void GiveMoneyForMigration(BoostersReworkMigrationRuleDiContext& context);
    static void GiveInfinityEnergyForMigration(BoostersReworkMigrationRuleDiContext& context);

    int _superWorkerBoosters = 0;
    int _productionVanBoosters = 0;
    int _accelerationBoosters = 0;
    int _fireworksBonuses = 0;
    int _quickResourcesBonuses = 0;
};

}  // namespace Game
