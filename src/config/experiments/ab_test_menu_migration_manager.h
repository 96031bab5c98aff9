#pragma once

#include "core/prelude.h"
#include "save/storage/save_key.h"

namespace Game {

class ABTestManager;
class ABTestMigrationManager;
class AnalyticsUserProperties;
class BonusManager;
class BoosterManager;
class CoinManager;
class EnergyManager;
class IGameAnalyticsGroup;
class ISaveManager;
class MenuWindowManager;
class WindowManager;

/// Moves a player of the boosters and price experiments to the reworked boosters and the new economy, once, when the
/// menu starts: it decides the kind of migration, asks the player in `MigrationWindow` and, on the ok, migrates and
/// compensates. Players for whom no migration is meant are only marked.
class ABTestMenuMigrationManager final : public Service, public IInitializable {
public:
    enum class MigrationType {
        Unknown,
        OldBoostOldPrice,
        NewBoostOldPrice,
        NewBoostNewPrice,
        InflationNewEconomy,
        OldBoostOldPriceWithoutInflation,
        NewBoostOldPriceWithoutInflation,
        NonTargetPlatformOldBoost,
        NonTargetPlatformNewBoost,
    };

    static constexpr SaveKey<bool> MigrationHappenedSaveKey{"migration_v4_happened"};
    static constexpr SaveKey<bool> MigrationNotRequiredSaveKey{"migration_v4_not_required"};
    /// Set only by hand, to migrate a player whom the experiment does not select.
    static constexpr SaveKey<bool> CheatSkipConditionKey{"migration_cheat_skip_condition"};
    static constexpr std::string_view MigrationId = "MigrationV4";
    static constexpr int CoinsMultiplier = 9;
    static constexpr int CompensationCount = 3;
    static constexpr float InfinityEnergyHours = 24;
    static constexpr int NewEconomyOption = 4;

    void Initialize() override;

    bool IsMigrationHappened() const;
    bool IsMigrationNotRequired() const;
    static bool IsRequireMigrateMoney(MigrationType type);

    MigrationType GetMigrationType() const;
    void TryMigrate(MigrationType type);
    /// What the ok button of the window runs.
    void MigrationWindowOkCallback(MigrationType type);

private:
    bool IsStartVersionMatchesOldBoosters() const;
    bool IsInflationOption(std::string_view option) const;
    void Migrate(MigrationType type);
    void GetOldBoostersAndBonusesCounts();
    void MigrateBoostersReworkTestToNewBoosters();
    void MigrateBoostersAndBonuses();
    void MigrateMoney();
    void GiveBoostersCompensation();
    void GiveInfinityEnergyCompensation();
    void MigrateInflationToNewEconomy();
    void SendAnalytics(MigrationType type);

    int _superWorkerCount = 0;
    int _fireworksCount = 0;
    int _acceleratorCount = 0;
    int _resourcesDeliveryCount = 0;
    int _additionCoins = 0;

    Inject<ABTestManager> _abTestManager;
    Inject<ABTestMigrationManager> _abTestMigrationManager;
    Inject<AnalyticsUserProperties> _analyticsUserProperties;
    Inject<IGameAnalyticsGroup> _gameAnalytics;
    Inject<BonusManager> _bonusManager;
    Inject<BoosterManager> _boosterManager;
    Inject<CoinManager> _coinManager;
    Inject<EnergyManager> _energyManager;
    Inject<DiContainer> _container;
    Inject<MenuWindowManager> _menuWindowManager;
    Inject<WindowManager> _windowManager;
    Inject<SignalBus> _signalBus;
    Inject<ISaveManager> _saveManager;
};

}  // namespace Game
