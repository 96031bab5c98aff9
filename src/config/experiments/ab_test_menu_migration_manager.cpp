/*
 * Runs from Initialize, which ends early on either saved mark and otherwise hands the kind found
 * by GetMigrationType to TryMigrate. That method either writes the not-required mark and stops, or
 * opens a window whose ok callback runs Migrate and then shows the rewards. State passes between
 * these steps in fields: _additionCoins is worked out before the window opens and used after the
 * ok, and the four item counts are read before the boosters test is switched and written back
 * after it.
 */
#include "config/experiments/ab_test_menu_migration_manager.h"

#include "analytics/analytics_user_properties.h"
#include "analytics/economy_migration_event.h"
#include "analytics/game_analytics.h"
#include "config/experiments/ab_test_manager.h"
#include "config/experiments/ab_test_manager_installer.h"
#include "config/experiments/ab_test_migration_manager.h"
#include "config/experiments/inflation_options.h"
#include "config/experiments/migration_status_changed_signal.h"
#include "core/context/configs.h"
#include "core/text/string_extensions.h"
#include "engine/container/signal_bus.h"
#include "engine/data/enum.h"
#include "engine/data/numbers.h"
#include "engine/data/strings.h"
#include "meta/bonuses/bonus_manager.h"
#include "meta/boosters/booster_manager.h"
#include "meta/chests/chest_types.h"
#include "meta/currency/coin_manager.h"
#include "meta/lives/energy_manager.h"
#include "save/save_manager.h"
#include "save/storage/save_storage.h"
#include "ui/framework/windows/menu_window_manager.h"
#include "ui/menu/migration/migration_window.h"
#include "ui/menu/shop/purchase_result_window.h"

namespace Game {

namespace {

using MigrationType = ABTestMenuMigrationManager::MigrationType;
using ABTests = ABTestManagerInstaller::ABTests;

// Together the two numbers form an exclusive bound: a start version of 2.8 is still old, 2.9 is
// not.
constexpr int OldBoostersLastMajor = 2;
constexpr int OldBoostersLastMinor = 9;
// The same day as InfinityEnergyHours, in minutes: 24 * 60. It feeds the reward list, while the
// hours go to the energy manager, so the two must change together.
constexpr int InfinityLifeMinutes = 1440;

}  // namespace

void ABTestMenuMigrationManager::Initialize() {
    if (IsMigrationHappened() || IsMigrationNotRequired()) {
        return;
    }
    // The flag stands in for the experiment's condition only. The saved marks are tested first, so
    // a player who carries one is not migrated again by setting it.
    const bool isCheat = _saveManager->GetActiveStorage().Read(CheatSkipConditionKey);
    if (!_abTestManager->IsEconomyMigrationRequire() && !isCheat) {
        return;
    }
    TryMigrate(GetMigrationType());
}

bool ABTestMenuMigrationManager::IsMigrationHappened() const {
    return _saveManager->GetActiveStorage().Read(MigrationHappenedSaveKey);
}

bool ABTestMenuMigrationManager::IsMigrationNotRequired() const {
    return _saveManager->GetActiveStorage().Read(MigrationNotRequiredSaveKey);
}

// True for the four kinds with old prices. Of the kinds that reach the window only
// NewBoostNewPrice is left out, which agrees with the test in Migrate, so coins appear in the
// reward list just when they were added.
bool ABTestMenuMigrationManager::IsRequireMigrateMoney(MigrationType type) {
    return type == MigrationType::OldBoostOldPrice || type == MigrationType::NewBoostOldPrice ||
           type == MigrationType::OldBoostOldPriceWithoutInflation ||
           type == MigrationType::NewBoostOldPriceWithoutInflation;
}

// The decision

bool ABTestMenuMigrationManager::IsStartVersionMatchesOldBoosters() const {
    const std::string version = _saveManager->GetActiveStorage().GetAnalyticsStartVersion();
    const std::vector<std::string> parts = Engine::Split(version, ".");
    // An empty version, or one without a dot such as "3", counts as an old start. The size check
    // also has to come before parts[1] is read.
    if (version.empty() || parts.size() < 2) {
        return true;
    }
    // A part that is no whole number counts as 0, the oldest.
    const int major = Engine::ParseInt(parts[0]).value_or(0);
    const int minor = Engine::ParseInt(parts[1]).value_or(0);
    // Compared as numbers, not as text: 1.12 is old by its major, while 2.10 gives 10 < 9 and is
    // not old. Parts after the second play no role.
    return major < OldBoostersLastMajor || (major == OldBoostersLastMajor && minor < OldBoostersLastMinor);
}

// False as well when no Inflation test runs, so GetMigrationType sees such a player as having none
// of the options.
bool ABTestMenuMigrationManager::IsInflationOption(std::string_view option) const {
    const std::shared_ptr<IMultipleTest> test = _abTestManager->GetRunningMultipleTest(EnumName(ABTests::Inflation));
    return test && test->GetOptionValue() == option;
}

// The branches are tried in order and the first match wins, so moving one can change a player's
// kind.
MigrationType ABTestMenuMigrationManager::GetMigrationType() const {
    const bool isReworked = _abTestManager->IsBoostersRework();
    const Configs& configs = Configs::Get();
    // MacOS is left out even when IsAppStore is set. Both kinds returned here lead TryMigrate to
    // write the not-required mark without asking the player.
    if ((!configs.IsGoogle && !configs.IsAppStore) || configs.Platform == RuntimePlatform::MacOS) {
        return isReworked ? MigrationType::NonTargetPlatformNewBoost : MigrationType::NonTargetPlatformOldBoost;
    }
    const bool isOldStart = IsStartVersionMatchesOldBoosters();
    const bool isNewEconomy = IsInflationOption(InflationOptions::InflationNewEconomy);
    // Taken with or without a running Inflation test, as long as its option is not the new
    // economy. An old start with old boosters that already has the new economy falls through to
    // InflationNewEconomy.
    if (isOldStart && !isReworked && !isNewEconomy) {
        return MigrationType::OldBoostOldPrice;
    }
    if (isReworked && !isOldStart && IsInflationOption(InflationOptions::Control)) {
        return MigrationType::NewBoostOldPrice;
    }
    if (isReworked && !isOldStart &&
        (IsInflationOption(InflationOptions::Inflation) || IsInflationOption(InflationOptions::InflationIncreased) ||
         IsInflationOption(InflationOptions::InflationDecreased))) {
        return MigrationType::NewBoostNewPrice;
    }
    if (isNewEconomy) {
        return MigrationType::InflationNewEconomy;
    }
    // Takes whoever is left. A reworked player with an old start lands here even with the Control
    // option, because the branches above for reworked players ask for a newer start.
    return isReworked ? MigrationType::NewBoostOldPriceWithoutInflation
                      : MigrationType::OldBoostOldPriceWithoutInflation;
}

void ABTestMenuMigrationManager::TryMigrate(MigrationType type) {
    // Fixed here, from the coins held before the window opens, so that the window, MigrateMoney
    // and the reward list all use one number. With 100 coins it is 900, which brings the player to
    // 1000.
    _additionCoins = _coinManager->GetCount() * CoinsMultiplier;
    switch (type) {
        // Nothing is converted or given for these kinds. The mark makes later starts return in
        // Initialize, so the event is not sent again at each menu.
        case MigrationType::InflationNewEconomy:
        case MigrationType::NonTargetPlatformOldBoost:
        case MigrationType::NonTargetPlatformNewBoost:
            _saveManager->GetActiveStorage().Write(MigrationNotRequiredSaveKey, true);
            _saveManager->Save(false);
            SendAnalytics(type);
            return;
        // GetMigrationType does not return Unknown, so this serves other callers of the public
        // method. No mark is written, and the next start decides afresh.
        case MigrationType::Unknown:
            return;
        default:
            break;
    }
    // Nothing is kept until the player confirms, so a run that ends before asks again at the next menu.
    _menuWindowManager->Show<MigrationWindow>(
        {MigrationWindow::WindowParams{.WindowType = type,
                                       .OkCallback = [this, type] { MigrationWindowOkCallback(type); },
                                       .MoneyCount = _additionCoins,
                                       .IsReopen = false}});
}

// The migration

void ABTestMenuMigrationManager::MigrationWindowOkCallback(MigrationType type) {
    // Comes before the reward window, so the grants and the mark are already saved when the player
    // sees the list. The list only repeats amounts and has to be kept in step with
    // GiveBoostersCompensation.
    Migrate(type);
    std::vector<ChestRewardItem> items = {{ChestSetItemType::LifeInfinity, InfinityLifeMinutes},
                                          {ChestSetItemType::FireworksStrikeBonus, CompensationCount},
                                          {ChestSetItemType::ProductionVanBooster, CompensationCount},
                                          {ChestSetItemType::SuperWorkerBonus, CompensationCount},
                                          {ChestSetItemType::QuickResourcesBonus, CompensationCount},
                                          {ChestSetItemType::AccelerationBooster, CompensationCount}};
    if (IsRequireMigrateMoney(type)) {
        items.push_back({ChestSetItemType::Coin, _additionCoins});
    }
    _windowManager->Show<PurchaseResultWindow>(
        {PurchaseResultWindow::WindowParams{.State = PurchaseResultWindow::WindowState::Success,
                                            .Items = std::move(items),
                                            .CustomHeaderLocalizationKey = "ui.migration.reward"}});
}

void ABTestMenuMigrationManager::Migrate(MigrationType type) {
    const bool isOldBoosters =
        type == MigrationType::OldBoostOldPrice || type == MigrationType::OldBoostOldPriceWithoutInflation;
    if (isOldBoosters) {
        // These three steps depend on their order: the counts are read under the old boosters,
        // then the test is switched, then the counts are written to the items that replace the old
        // ones.
        GetOldBoostersAndBonusesCounts();
        MigrateBoostersReworkTestToNewBoosters();
        MigrateBoostersAndBonuses();
    }
    // A player already on the new prices keeps their coins as they are; the other kinds that get
    // here receive _additionCoins.
    if (type != MigrationType::NewBoostNewPrice) {
        MigrateMoney();
    }
    // Has to follow the conversion, which sets counts where this adds to them. Five fireworks
    // bonuses first become 5 SuperWorker bonuses and then 8; in the reverse order the set would
    // wipe out the 3.
    GiveBoostersCompensation();
    GiveInfinityEnergyCompensation();
    MigrateInflationToNewEconomy();
    // The mark and the reset counter are written before Save so that the same save holds them. The
    // signal fires after that, so a listener that asks IsMigrationHappened gets the new answer.
    _saveManager->GetActiveStorage().Write(MigrationHappenedSaveKey, true);
    _abTestMigrationManager->ResetCounter();
    _saveManager->Save(false);
    _signalBus->Fire(MigrationStatusChangedSignal{});
    SendAnalytics(type);
}

void ABTestMenuMigrationManager::GetOldBoostersAndBonusesCounts() {
    _boosterManager->LoadLastState();
    _bonusManager->LoadLastState();
    _superWorkerCount = _boosterManager->GetBoosterCount(BoosterType::SuperWorker);
    _acceleratorCount = _boosterManager->GetBoosterCount(BoosterType::Acceleration);
    _fireworksCount = _bonusManager->GetBonusCount(BonusType::FireworksStrikeBonus);
    _resourcesDeliveryCount = _bonusManager->GetBonusCount(BonusType::QuickResources);
}

// Switches a running test on, or tries to start one. The user properties are updated last, so that
// they describe the test after the switch.
void ABTestMenuMigrationManager::MigrateBoostersReworkTestToNewBoosters() {
    const std::string id = EnumName(ABTests::BoostersRework);
    std::shared_ptr<IABTest> test = _abTestManager->GetRunningTest(id);
    if (test) {
        test->Toggle(true, *_container);
    } else {
        test = _abTestManager->TryRunTestById(id, 100);
    }
    ABTestManager::UpdateTestUserProperties(*_analyticsUserProperties, test.get());
}

// Each count stays with its manager but moves to another item. Fireworks bonuses become
// SuperWorker bonuses, and quick resources bonuses become Acceleration bonuses; SuperWorker
// boosters become fireworks boosters, and Acceleration boosters become QuickResources boosters.
// The old counts come from the fields, so overwriting one item cannot disturb another.
void ABTestMenuMigrationManager::MigrateBoostersAndBonuses() {
    _boosterManager->LoadLastState();
    _bonusManager->LoadLastState();
    _bonusManager->SetBonusCount(BonusType::SuperWorker, _fireworksCount);
    _boosterManager->SetBoosterCount(BoosterType::FireworksStrikeBooster, _superWorkerCount);
    _bonusManager->SetBonusCount(BonusType::Acceleration, _resourcesDeliveryCount);
    _boosterManager->SetBoosterCount(BoosterType::QuickResources, _acceleratorCount);
}

void ABTestMenuMigrationManager::MigrateMoney() {
    _coinManager->Increase(_additionCoins, true);
}

void ABTestMenuMigrationManager::GiveBoostersCompensation() {
    // For the kinds that already have the new boosters this is the first load in the migration, as
    // the conversion steps are skipped for them.
    _boosterManager->LoadLastState();
    _bonusManager->LoadLastState();
    _bonusManager->IncreaseBonusCount(BonusType::SuperWorker, CompensationCount);
    _bonusManager->IncreaseBonusCount(BonusType::Acceleration, CompensationCount);
    _boosterManager->IncreaseBoosterCount(BoosterType::FireworksStrikeBooster, CompensationCount);
    _boosterManager->IncreaseBoosterCount(BoosterType::QuickResources, CompensationCount);
    // ProductionVan has no part in the conversion, so its count only grows by the compensation.
    _boosterManager->IncreaseBoosterCount(BoosterType::ProductionVan, CompensationCount);
}

void ABTestMenuMigrationManager::GiveInfinityEnergyCompensation() {
    _energyManager->AddInfinityEnergy(InfinityEnergyHours);
}

void ABTestMenuMigrationManager::MigrateInflationToNewEconomy() {
    const std::string id = EnumName(ABTests::Inflation);
    std::shared_ptr<IMultipleTest> test = _abTestManager->GetRunningMultipleTest(id);
    if (test) {
        _abTestManager->ToggleMultipleTest(id, NewEconomyOption);
    } else {
        test = _abTestManager->TryRunMultipleTestWithOptionById(id, NewEconomyOption);
    }
    // Set whether the test was running or had to be started, so that the saved group goes with the
    // new economy option.
    _saveManager->GetActiveStorage().SetEconomyGroup(EconomyGroup::E5);
    ABTestManager::UpdateTestUserProperties(*_analyticsUserProperties, test.get());
}

// Called from both endings, so players who were only marked are reported too, told apart by their
// kind.
void ABTestMenuMigrationManager::SendAnalytics(MigrationType type) {
    _gameAnalytics->EconomyMigration(
        EconomyMigrationEvent(std::string(MigrationId), StringExtensions::ToUnderscoreCase(EnumName(type))));
}

}  // namespace Game
