/*
 * Chooses the player's experiment options and keeps them in the save. Construction copies the
 * configured tests, then `Run` loads the running ones, drops the retired ones and, if the saved
 * version differs from the game's, starts those that are missing; migration rules follow. A start
 * asks the distribution for an option, toggles the test, calls its start hook, appends it to a
 * running list and saves. The running lists hold the same objects as the configured ones for tests
 * started in this session, but separate objects for tests loaded from the save.
 */
#include "config/experiments/ab_test_manager.h"

#include <algorithm>
#include <stdexcept>

#include "analytics/analytics_global_context.h"
#include "analytics/analytics_user_properties.h"
#include "backend/records/location_description.h"
#include "config/experiments/ab_test_configuration.h"
#include "config/experiments/ab_test_generic.h"
#include "config/experiments/ab_test_manager_installer.h"
#include "config/experiments/ab_test_signals.h"
#include "config/experiments/boosters_rework_migration_rule.h"
#include "config/experiments/inflation_options.h"
#include "config/experiments/multiple_test_generic.h"
#include "core/context/game_version.h"
#include "core/logging/log.h"
#include "core/web/file_prefetcher.h"
#include "devtools/cheats/cheat_system.h"
#include "engine/container/di_container.h"
#include "engine/container/signal_bus.h"
#include "engine/data/format.h"
#include "engine/data/strings.h"
#include "meta/bonuses/bonus_manager.h"
#include "meta/boosters/booster_manager.h"
#include "meta/currency/coin_manager.h"
#include "meta/lives/energy_manager.h"
#include "save/save_manager.h"
#include "save/save_signals.h"

namespace Game {

namespace {

constexpr std::string_view AbConfigFileName = "ab.json";
// Marks a save whose inflation reset is done. With another text here, `DropRetiredTests` would
// find no mark in existing saves and reset them all once more.
constexpr std::string_view ResetInflationKey = "reset_inflation";
constexpr std::string_view SkipConditionCheckKey = "boosters_rework_migration_cheat_skip_condition_check";
constexpr std::string_view UnknownOption = "Unknown";
/// Spelled so by earlier versions on devices of a Turkish culture.
constexpr std::string_view TurkishInflationProperty = "ab_test_ınflation";

// These ids serve to register and to unregister the cheats, and they also end the localisation
// keys of the buttons.
constexpr std::string_view RemoveBoostersReworkCheat = "remove_boosters_rework_test";
constexpr std::string_view SetSkipConditionCheat = "set_skip_boosters_rework_condition";
constexpr std::string_view RemoveSkipConditionCheat = "remove_skip_boosters_rework_condition";

// Leaves the comparison to the test, so an id in the spelling of the configuration is found too.
// The first match wins; null if there is none.
template <class T>
std::shared_ptr<T> FindMatching(const std::vector<std::shared_ptr<T>>& tests, std::string_view id) {
    const auto found = std::ranges::find_if(tests, [id](const auto& test) { return test->CompareId(id); });
    return found == tests.end() ? nullptr : *found;
}

// Compares the text as it stands, so the caller must pass the id in the form that `GetId` returns.
template <class T>
std::shared_ptr<T> FindByNormalizedId(const std::vector<std::shared_ptr<T>>& tests, std::string_view id) {
    const auto found = std::ranges::find_if(tests, [id](const auto& test) { return test->GetId() == id; });
    return found == tests.end() ? nullptr : *found;
}

// Removes every match, not just the first, and does nothing if there is none. It changes the list
// in memory; the save follows with the next `Save`.
template <class T>
void DropMatching(std::vector<std::shared_ptr<T>>& tests, std::string_view id) {
    std::erase_if(tests, [id](const auto& test) { return test->CompareId(id); });
}

// Loops over the running lists dereference their entries without a check, so null entries have to
// go when the lists are loaded.
template <class T>
std::vector<std::shared_ptr<T>> WithoutEmpty(std::vector<std::shared_ptr<T>> tests) {
    std::erase(tests, nullptr);
    return tests;
}

template <class T>
bool Contains(const std::vector<T>& items, const T& item) {
    return std::ranges::find(items, item) != items.end();
}

template <class T>
void AppendOptions(std::vector<std::string>& options, const std::vector<std::shared_ptr<T>>& tests) {
    for (const auto& test : tests) {
        options.push_back(test->GetOptionValue());
    }
}

}  // namespace

void ABTestManager::Construct() {
    // Must exist before `Run`, because each start of a test by chance or percent dereferences it.
    _distribution.emplace(ABTestDistribution::GetDeviceValue());
    _currentTests = _configuration->Tests;
    _currentAbcTests = _configuration->AbcTests;
    _currentMultipleTests = _configuration->MultipleTests;
    if (_boosterManager) {
        // The callback looks the test up at each call, so a later toggle or a reloaded save shows
        // without registering again.
        _boosterManager->SetIsBoostersReworkCallback([this] { return IsBoostersRework(); });
    }
    if (_bonusManager) {
        _bonusManager->SetIsBoostersReworkCallback([this] { return IsBoostersRework(); });
    }
    // Has to be read before `Run`, since `StartTest` takes the coverage from it. If the file was
    // not prefetched, the config stays empty and each test starts with its own chance.
    if (FilePrefetcher::IsPreFetched(std::string(AbConfigFileName))) {
        _jsonConfig = Json::TryParse(FilePrefetcher::GetPreFetched(std::string(AbConfigFileName)));
    }
    _signalBus->Subscribe(this, &ABTestManager::OnSaveReload);
    Run();
    RegisterCheats();
    // Comes after `Run`, because the rules are matched against the running lists that it fills.
    MigrateTests();
}

void ABTestManager::Dispose() {
    UnRegisterCheats();
    _signalBus->Unsubscribe(this, &ABTestManager::OnSaveReload);
}

void ABTestManager::OnSaveReload(const SaveReloadSignal& /*signal*/) {
    // Loads everything again, so the lists of the previous save are replaced. If the reloaded save
    // carries another version, new tests start here too; the migration rules are not applied
    // again.
    Run();
}

ISaveStorage& ABTestManager::Storage() const {
    // Asked for at each call instead of being kept, so no reference to an earlier active storage
    // stays behind.
    return _saveManager->GetActiveStorage();
}

// Start and persistence

void ABTestManager::Run() {
    ISaveStorage& storage = Storage();
    LoadRunningTests(storage);
    const std::optional<std::string> abVersion = storage.GetLatestABVersion();
    // Dropping comes before starting: a configured test with the id of a dropped one no longer
    // counts as running and can be started afresh in the same run.
    DropRetiredTests(storage);
    // An empty optional differs from every string, so a save without a version starts tests as
    // well. The test is for inequality, so going back to an older game version also counts as a
    // change.
    if (abVersion != _gameVersion->Version) {
        StartNewTests(storage);
    }
    // Fired even if no test started, because loading alone may have changed the options.
    _signalBus->Fire(ABTestSettingsChangedSignal{});
}

void ABTestManager::LoadRunningTests(ISaveStorage& storage) {
    _runningTests = WithoutEmpty(storage.GetRunningABTests());
    _runningAbcTests = WithoutEmpty(storage.GetRunningABCTests());
    _runningMultipleTests = WithoutEmpty(storage.GetRunningMultipleTests());
}

void ABTestManager::DropRetiredTests(ISaveStorage& storage) {
    DropMatching(_runningAbcTests, "RateWindow");
    DropMatching(_runningTests, "NewCDN");
    DropMatching(_runningMultipleTests, "BalanceTest");
    DropMatching(_runningMultipleTests, "AdTestEconomy");
    // Prices were raised once for everybody in an earlier version; that is undone once for every save that has it.
    if (!storage.Has(ResetInflationKey)) {
        DropMatching(_runningMultipleTests, "Inflation");
        storage.SetEconomyGroup(EconomyGroup::E1);
    }
    // Set before `StartNewTests` runs. Example: the first run finds no key, drops "Inflation" and
    // sets the key, then may start a configured "Inflation" test; the second run finds the key and
    // leaves that test alone.
    storage.Set(ResetInflationKey, true);
}

void ABTestManager::StartNewTests(ISaveStorage& storage) {
    // Recorded before the starts, since each of them asks for a save and that save should already
    // carry the version.
    storage.SetLatestABVersion(_gameVersion->Version);
    const bool isNewPlayer = storage.GetCurrentLevel() == 0;
    // At level 0 every test may start; at any other level, just those that allow old users.
    const auto mayStart = [isNewPlayer](const IBaseABTest& test) { return isNewPlayer || test.AllowForOldUsers(); };
    for (const std::shared_ptr<IABCTest>& test : _currentAbcTests) {
        // A running test is skipped, so the option stored in the save outlives a change of
        // version.
        if (mayStart(*test) && !IsABCTestRunning(test->GetId())) {
            RunABCTest(test);
        }
    }
    for (const std::shared_ptr<IMultipleTest>& test : _currentMultipleTests) {
        if (mayStart(*test) && !IsMultipleTestRunning(test->GetId())) {
            RunMultipleTestWithChance(test);
        }
    }
    for (const std::shared_ptr<IABTest>& test : _currentTests) {
        if (mayStart(*test) && !IsABTestRunning(test->GetId())) {
            StartTest(storage, test);
        }
    }
    // "Balance" is an on/off test, so the signal has to wait for the loop above. Sent earlier, it
    // would report "Unknown" to a player whose test is only now being started.
    _signalBus->Fire(ABTestBalanceChangedSignal{GetBalanceOption()});
    // Needed even if no test started, so that the new version is saved.
    _saveManager->Save(false);
}

void ABTestManager::StartTest(ISaveStorage& storage, const std::shared_ptr<IABTest>& test) {
    const int percent = GetCoverage(_jsonConfig, *test);
    // Group tests ignore the percent: the level group alone decides, through 100 (always on) or 0
    // (always off). A group in both lists counts as enabled, as that list is checked first. A
    // group in neither list leaves the test unstarted, so it is considered again at the next
    // change of version.
    if (const auto* forGroup = dynamic_cast<const IABTestForGroup*>(test.get())) {
        const GameLevelGroup group = storage.GetLevelGroup();
        if (Contains(forGroup->GetEnabledGroups(), group)) {
            RunTest(test, 100);
        } else if (Contains(forGroup->GetDisabledGroups(), group)) {
            RunTest(test, 0);
        } else {
            Log::TraceFormat(GameLogTag::Manager, "Start AB test {0} skip for group {1}", test->GetId(), group);
        }
        return;
    }
    if (const auto* forCountries = dynamic_cast<const IABTestForCountries*>(test.get())) {
        const std::string country = storage.GetLocationInfo().country;
        if (Contains(forCountries->GetEnabledCountries(), country)) {
            RunTest(test, percent);
            Log::TraceFormat(GameLogTag::Manager, "Try start AB test {0} for country {1} with chance: {2}",
                             test->GetId(), country, percent);
        } else {
            // Started as disabled, not skipped. The test therefore counts as running, and a later
            // version does not choose again, even if the player's country has changed by then.
            RunTest(test, 0);
            Log::Trace(GameLogTag::Manager, "AB test " + test->GetId() + " disabled for country " + country);
        }
        return;
    }
    RunTest(test, percent);
}

int ABTestManager::GetCoverage(const std::optional<Json>& config, const IABTest& test) {
    const int percent = test.GetChance();
    if (!config || !config->IsObject()) {
        return percent;
    }
    try {
        // The entry is looked up by `GetId()`, which for an `ABTestGeneric` is the normalised id
        // and not the spelling of the configuration.
        const Json* entry = config->Find(test.GetId());
        if (!entry || !entry->IsObject()) {
            return percent;
        }
        const Json* option = entry->Find("option");
        const Json* coverage = entry->Find("coverage");
        if (!option || option->IsNull() || !coverage || !coverage->IsNumber()) {
            return percent;
        }
        const int covered = coverage->AsInt();
        // The result is always the share of the enabled option. With the disabled value
        // "DISABLED", an entry with option "disabled" and coverage 30 gives 100 - 30 = 70, while
        // option "ENABLED" and coverage 30 gives 30. Any text other than the disabled value is
        // taken as the enabled option.
        return EqualsIgnoreCase(option->ToText(), test.GetDisabledValue()) ? 100 - covered : covered;
    } catch (const std::exception&) {
        return percent;
    }
}

std::string ABTestManager::GetBalanceOption() const {
    const std::shared_ptr<IABTest> balance = GetRunningTest(EnumName(ABTests::Balance));
    return balance ? balance->GetOptionValue() : std::string(UnknownOption);
}

void ABTestManager::Save() {
    // The running lists are the manager's own copies, so they must be put into the storage first;
    // otherwise the save would miss tests started or dropped since loading.
    ISaveStorage& storage = Storage();
    storage.SetRunningABTests(_runningTests);
    storage.SetRunningABCTests(_runningAbcTests);
    storage.SetRunningMultipleTests(_runningMultipleTests);
    _saveManager->Save(false);
}

void ABTestManager::MigrateTests() {
    using Context = BoostersReworkMigrationRuleDiContext;
    if (_configuration->MigrationRules.empty()) {
        // Saves even without rules, so that tests dropped by `Run` also leave the save when no new
        // test was started.
        Save();
        return;
    }
    // Asked for only now, after the experiments chose: a coin manager made earlier would read its balance in an
    // economy that the experiments have not chosen yet.
    auto* coinManager = _container->TryResolve<CoinManager>();
    auto* energyManager = _container->TryResolve<EnergyManager>();
    auto* analyticsGlobalContext = _container->TryResolve<AnalyticsGlobalContext>();
    // The context is built from dereferenced services, so one missing service means that no rule
    // runs. The lists are still saved at the end.
    const bool hasServices = _boosterManager && _bonusManager && coinManager && energyManager && analyticsGlobalContext;
    for (const std::shared_ptr<MigrationRule>& rule : _configuration->MigrationRules) {
        if (!hasServices) {
            break;
        }
        Context context(*_container, *_saveManager, *coinManager, *energyManager, *analyticsGlobalContext,
                        *_bonusManager, *_boosterManager);
        const std::string id = EnumName(rule->Test);
        // The type of the rule decides which running list is searched for its id. Players without
        // a running test of that id go to `MigratePlayersWithoutTest`.
        if (auto* multiple = dynamic_cast<MigrationRuleFor<IMultipleTest, Context>*>(rule.get())) {
            if (const std::shared_ptr<IMultipleTest> test = GetRunningMultipleTest(id)) {
                // The cast gives null for a running test that is not a `MultipleTestGeneric`, so a
                // rule must be ready for a null test. The same holds for the on/off rules below.
                multiple->Migrate(dynamic_cast<MultipleTestGeneric*>(test.get()), *this, context);
            } else {
                multiple->MigratePlayersWithoutTest(*this, context);
            }
        }
        if (auto* onOff = dynamic_cast<MigrationRuleFor<IABTest, Context>*>(rule.get())) {
            if (const std::shared_ptr<IABTest> test = GetRunningTest(id)) {
                onOff->Migrate(dynamic_cast<ABTestGeneric*>(test.get()), *this, context);
            } else {
                onOff->MigratePlayersWithoutTest(*this, context);
            }
        }
    }
    // Rules receive the manager and can change its tests, so the lists are written after the last
    // rule.
    Save();
}

// Starting tests

void ABTestManager::RunTest(const std::shared_ptr<IABTest>& test, int percent) {
    const bool enabled = _distribution->GetSetDistribution(test->GetDistributionId(), percent);
    // The order matters: the start hook must see the chosen option, so the toggle comes first. The
    // test joins the running list only after the hook, so a lookup by id from inside the hook does
    // not find it yet.
    test->Toggle(enabled, *_container);
    test->OnStart(*_container, *this);
    _runningTests.push_back(test);
    Log::TraceFormat(GameLogTag::Manager, "Start AB test {0} with coverage {1}%, selected option: {2}", test->GetId(),
                     percent, test->GetOptionValue());
    Save();
}

void ABTestManager::RunABCTest(const std::shared_ptr<IABCTest>& test) {
    // The choice depends on the device value, the distribution id and the chances, so starting the
    // same test again with the same chances gives the same option.
    const int option = _distribution->GetABCDistribution(test->GetDistributionId(), test->GetChances());
    test->Toggle(option, *_container);
    test->OnStart(*_container, *this);
    _runningAbcTests.push_back(test);
    Log::Trace(GameLogTag::Manager,
               "Start ABC test " + test->GetId() + " with selected option: " + test->GetOptionValue());
    Save();
}

void ABTestManager::RunMultipleTestWithChance(const std::shared_ptr<IMultipleTest>& test) {
    const int option =
        _distribution->GetMultipleDistribution(test->GetDistributionId(), test->GetOptionCount(), test->GetChances());
    RunMultipleTestWithOption(test, option);
}

void ABTestManager::RunMultipleTest(const std::shared_ptr<IMultipleTest>& test) {
    RunMultipleTestWithOption(
        test, _distribution->GetMultipleDistribution(test->GetDistributionId(), test->GetOptionCount(), {}));
}

void ABTestManager::RunMultipleTestWithRangeOfOptions(const std::shared_ptr<IMultipleTest>& test, int firstOption,
                                                      int lastOption) {
    // `lastOption` itself is never chosen, because the offset ends at last - first - 1. For 2 and
    // 5 the offset is 0, 1 or 2, which gives option 2, 3 or 4.
    const int offset =
        _distribution->GetMultipleDistributionWithRange(test->GetDistributionId(), firstOption, lastOption);
    RunMultipleTestWithOption(test, firstOption + offset);
}

void ABTestManager::RunMultipleTestWithOption(const std::shared_ptr<IMultipleTest>& test, int option) {
    // The option is passed on without a check against `GetOptionCount()`, so callers must give an
    // index that the test knows.
    test->Toggle(option, *_container);
    test->OnStart(*_container, *this);
    _runningMultipleTests.push_back(test);
    Log::Trace(GameLogTag::Manager,
               "Start Multiple test " + test->GetId() + " with selected option: " + test->GetOptionValue());
    Save();
}

std::shared_ptr<IABTest> ABTestManager::TryRunTestById(std::string_view id, int percent) {
    for (const std::shared_ptr<IABTest>& test : _currentTests) {
        const auto* generic = dynamic_cast<const ABTestGeneric*>(test.get());
        // Compares the raw `Id`, without normalising, and passes over tests that are not an
        // `ABTestGeneric`. Each call appends to the running list, so a caller that wants a single
        // entry should ask `IsABTestRunning` first.
        if (generic && generic->Id == id) {
            RunTest(test, percent);
            return test;
        }
    }
    return nullptr;
}

std::shared_ptr<IMultipleTest> ABTestManager::TryRunMultipleTestWithOptionById(std::string_view id, int option) {
    for (const std::shared_ptr<IMultipleTest>& test : _currentMultipleTests) {
        const auto* generic = dynamic_cast<const MultipleTestGeneric*>(test.get());
        if (generic && generic->Id == id) {
            RunMultipleTestWithOption(test, option);
            return test;
        }
    }
    return nullptr;
}

// Questions

std::shared_ptr<IABTest> ABTestManager::GetRunningTest(std::string_view id) const {
    return FindMatching(_runningTests, id);
}

std::shared_ptr<IABCTest> ABTestManager::GetRunningAbcTest(std::string_view id) const {
    return FindMatching(_runningAbcTests, id);
}

std::shared_ptr<IMultipleTest> ABTestManager::GetRunningMultipleTest(std::string_view id) const {
    return FindMatching(_runningMultipleTests, id);
}

ABTestManager::Tests<IABTest> ABTestManager::GetAllTests() const {
    Tests<IABTest> all;
    const auto add = [&all](const std::shared_ptr<IABTest>& test) {
        // The configured tests are added first, so for an id in both lists the configured object
        // is returned. Its state can differ from that of the running test loaded from the save;
        // ask `GetRunningTest` for the player's actual option.
        if (!FindByNormalizedId(all, test->GetId())) {
            all.push_back(test);
        }
    };
    std::ranges::for_each(_currentTests, add);
    std::ranges::for_each(_runningTests, add);
    return all;
}

bool ABTestManager::IsBoostersRework() const {
    const std::shared_ptr<IABTest> test = GetRunningTest(EnumName(ABTests::BoostersRework));
    return test && test->IsEnabled();
}

bool ABTestManager::IsEconomyMigrationRequire() const {
    const std::shared_ptr<IABTest> test = GetRunningTest(EnumName(ABTests::EconomyMigration));
    return test && test->IsEnabled();
}

std::string ABTestManager::GetSupportUrlVersionString() const {
    std::vector<std::string> options;
    // The options carry no ids, so a reader has to rely on the order: on/off tests, then ABC
    // tests, then multiple tests.
    AppendOptions(options, _runningTests);
    AppendOptions(options, _runningAbcTests);
    AppendOptions(options, _runningMultipleTests);
    return options.empty() ? std::string() : "(" + Join(options, ",") + ")";
}

// Developer operations

void ABTestManager::SaveAndAnnounce() {
    Save();
    _saveManager->Save(false);
    // Fired last, so that a listener reading the storage finds the new option there.
    _signalBus->Fire(ABTestSettingsChangedSignal{});
}

void ABTestManager::ToggleTest(std::string_view id, bool enabled) {
    // Needs the normalised id: any other spelling misses the running test here.
    if (const std::shared_ptr<IABTest> running = FindByNormalizedId(_runningTests, id)) {
        running->Toggle(enabled, *_container);
        SaveAndAnnounce();
        return;
    }
    if (const std::shared_ptr<IABTest> configured = FindMatching(_currentTests, id)) {
        RunTest(configured, 100);
        _signalBus->Fire(ABTestSettingsChangedSignal{});
    }
}

void ABTestManager::ToggleABCTest(std::string_view id, int option) {
    // Unlike the on/off version, this does not start a configured test that is not running. The
    // save and the signal follow in either case.
    if (const std::shared_ptr<IABCTest> running = GetRunningAbcTest(id)) {
        running->Toggle(option, *_container);
    }
    SaveAndAnnounce();
}

void ABTestManager::ToggleMultipleTest(std::string_view id, int option) {
    if (const std::shared_ptr<IMultipleTest> running = GetRunningMultipleTest(id)) {
        running->Toggle(option, *_container);
    }
    SaveAndAnnounce();
}

void ABTestManager::ToggleTest(std::string_view id) {
    if (const std::shared_ptr<IABTest> running = FindByNormalizedId(_runningTests, id)) {
        // The other overload finds the same running test, flips it, saves and announces, so
        // nothing is left to do here.
        ToggleTest(id, !running->IsEnabled());
        return;
    }
    if (const std::shared_ptr<IABTest> configured = FindMatching(_currentTests, id)) {
        // 100 is always on, whatever the device's bucket. `RunTest` saves by itself, which leaves
        // just the signal to send.
        RunTest(configured, 100);
        _signalBus->Fire(ABTestSettingsChangedSignal{});
    }
}

void ABTestManager::ToggleABCTest(std::string_view id) {
    if (const std::shared_ptr<IABCTest> running = GetRunningAbcTest(id)) {
        running->Toggle(*_container);
    }
    SaveAndAnnounce();
}

void ABTestManager::ToggleMultipleTest(std::string_view id) {
    if (const std::shared_ptr<IMultipleTest> running = GetRunningMultipleTest(id)) {
        running->Toggle(*_container);
    }
    SaveAndAnnounce();
}

void ABTestManager::SetBoostersReworkMigrationSkipConditionCheckFlag(bool flag) {
    // Writes to the storage without asking for a save.
    Storage().Set(SkipConditionCheckKey, flag);
}

// Cheats

void ABTestManager::RegisterCheats() {
    if (!_cheatSystem) {
        return;
    }
    // Wraps an action without parameters into a cheat and ignores the value that the cheat passes.
    // The label key is made from the id, as in
    // "ui.windows.dev_menu.cheat.remove_boosters_rework_test", so a new button needs a text under
    // such a key.
    const auto button = [this](std::string_view id, std::function<void()> action) {
        _cheatSystem->RegisterCheat({.Actions = {{[action = std::move(action)](const CheatValue&) { action(); }}},
                                     .Id = std::string(id),
                                     .LocalKitId = "ui.windows.dev_menu.cheat." + std::string(id)});
    };
    button(RemoveBoostersReworkCheat, [this] { RemoveBoostersReworkTest(); });
    button(SetSkipConditionCheat, [this] { SetBoostersReworkMigrationSkipConditionCheckFlag(true); });
    button(RemoveSkipConditionCheat, [this] { SetBoostersReworkMigrationSkipConditionCheckFlag(false); });
}

void ABTestManager::UnRegisterCheats() {
    if (!_cheatSystem) {
        return;
    }
    // The registered actions hold `this`, so they must be gone before the manager is. A cheat
    // added to `RegisterCheats` has to be added to this list too.
    for (const std::string_view id : {RemoveBoostersReworkCheat, SetSkipConditionCheat, RemoveSkipConditionCheat}) {
        _cheatSystem->UnregisterCheat(std::string(id));
    }
}

void ABTestManager::RemoveBoostersReworkTest() {
    // From here on `IsBoostersRework` answers false. A `Run` with an unchanged version does not
    // bring the test back.
    DropMatching(_runningTests, EnumName(ABTests::BoostersRework));
    Save();
}

// Analytics

void ABTestManager::InitUserProperties(AnalyticsUserProperties& userProperties) const {
    for (const auto& test : _runningTests) {
        UpdateTestUserProperties(userProperties, test.get());
    }
    for (const auto& test : _runningAbcTests) {
        UpdateTestUserProperties(userProperties, test.get());
    }
    for (const auto& test : _runningMultipleTests) {
        UpdateTestUserProperties(userProperties, test.get());
    }
    // Moves the value to the name with a plain i. This comes after the loops, so the old value
    // replaces one they may have set under that name. It must be read before `Remove`.
    if (userProperties.Has(TurkishInflationProperty)) {
        const std::string value = userProperties.Get(TurkishInflationProperty, InflationOptions::Control);
        userProperties.Remove(TurkishInflationProperty);
        userProperties.Set("ab_test_inflation", value);
    }
}

void ABTestManager::UpdateTestUserProperties(AnalyticsUserProperties& userProperties, const IBaseABTest* test) {
    if (!test) {
        // The exception object is logged and not thrown, so the loops in `InitUserProperties` go
        // on with the next test.
        Log::TraceException(std::runtime_error("UpdateTestUserProperties exception, test is empty."));
        return;
    }
    // A test with the id "BALANCE" and the option "DISABLED" sets "ab_test_balance" to "DISABLED";
    // only the id is put in lower case.
    userProperties.Set("ab_test_" + ToLower(test->GetId()), test->GetOptionValue());
}

}  // namespace Game
