#pragma once

#include "config/experiments/ab_test.h"
#include "config/experiments/ab_test_distribution.h"
#include "core/prelude.h"
#include "engine/data/json.h"

namespace Game {

class AnalyticsUserProperties;
class BonusManager;
class BoosterManager;
class CheatSystem;
class ISaveManager;
class ISaveStorage;
struct ABTestConfiguration;
struct GameVersion;
struct SaveReloadSignal;

/// Puts the player into the options of the game's experiments and keeps every started test, with its option, in the
/// save. Tests start when the player first runs a game version; a started test never changes its option by itself.
///
///     if (const auto test = _abTestManager->GetRunningMultipleTest("SalesGroup")) { group = test->GetOptionValue(); }
///
/// Its construction starts tests, which write the save and fire signals: a listener of those signals must not ask for
/// this manager while it is being made.
class ABTestManager final : public Service, public IDisposable {
public:
    template <class T>
    using Tests = std::vector<std::shared_ptr<T>>;

    // Start and persistence

    /// Reads the running tests from the save and, on a new game version, starts those that the player may join.
    void Run();
    /// Writes the running tests and asks for a save at the end of the frame.
    void Save();
    void MigrateTests();
    void Dispose() override;

    // Starting tests

    void RunTest(const std::shared_ptr<IABTest>& test, int percent);
    void RunABCTest(const std::shared_ptr<IABCTest>& test);
    void RunMultipleTestWithChance(const std::shared_ptr<IMultipleTest>& test);
    void RunMultipleTestWithOption(const std::shared_ptr<IMultipleTest>& test, int option);
    /// With equal shares for the options.
    void RunMultipleTest(const std::shared_ptr<IMultipleTest>& test);
    void RunMultipleTestWithRangeOfOptions(const std::shared_ptr<IMultipleTest>& test, int firstOption, int lastOption);
    /// The configured generic on/off test of exactly that id, started whether or not it runs already.
    std::shared_ptr<IABTest> TryRunTestById(std::string_view id, int percent);
    std::shared_ptr<IMultipleTest> TryRunMultipleTestWithOptionById(std::string_view id, int option);
    /// The percent at which an on/off test starts: its chance, unless "ab.json" has a valid entry for it, which gives
    /// the coverage of the option that it names.
    static int GetCoverage(const std::optional<Json>& config, const IABTest& test);

    // Questions; a test that does not run is null, and its reader keeps its default

    bool IsABTestRunning(std::string_view id) const { return GetRunningTest(id) != nullptr; }
    bool IsABCTestRunning(std::string_view id) const { return GetRunningAbcTest(id) != nullptr; }
    bool IsMultipleTestRunning(std::string_view id) const { return GetRunningMultipleTest(id) != nullptr; }
    std::shared_ptr<IABTest> GetRunningTest(std::string_view id) const;
    std::shared_ptr<IABCTest> GetRunningAbcTest(std::string_view id) const;
    std::shared_ptr<IMultipleTest> GetRunningMultipleTest(std::string_view id) const;
    const Tests<IABTest>& GetRunningTests() const { return _runningTests; }
    const Tests<IABCTest>& GetRunningABCTests() const { return _runningAbcTests; }
    const Tests<IMultipleTest>& GetRunningMultipleTests() const { return _runningMultipleTests; }
    /// The configured on/off tests, then the running ones, each id once.
    Tests<IABTest> GetAllTests() const;
    bool IsBoostersRework() const;
    bool IsEconomyMigrationRequire() const;
    /// "(BOOSTERS_NEW,S4,B)": every running option; empty when none runs.
    std::string GetSupportUrlVersionString() const;

    // Developer operations, by normalised id

    void ToggleTest(std::string_view id, bool enabled);
    void ToggleABCTest(std::string_view id, int option);
    void ToggleMultipleTest(std::string_view id, int option);
    /// Flips a running test, or else starts the configured one, enabled.
    void ToggleTest(std::string_view id);
    void ToggleABCTest(std::string_view id);
    void ToggleMultipleTest(std::string_view id);
    void SetBoostersReworkMigrationSkipConditionCheckFlag(bool flag);

    // Analytics

    void InitUserProperties(AnalyticsUserProperties& userProperties) const;
    /// "ab_test_" and the test's id, with its option.
    static void UpdateTestUserProperties(AnalyticsUserProperties& userProperties, const IBaseABTest* test);

private:
    void Construct() override;
    void OnSaveReload(const SaveReloadSignal& signal);
    ISaveStorage& Storage() const;

    void LoadRunningTests(ISaveStorage& storage);
    void DropRetiredTests(ISaveStorage& storage);
    void StartNewTests(ISaveStorage& storage);
    void StartTest(ISaveStorage& storage, const std::shared_ptr<IABTest>& test);
    std::string GetBalanceOption() const;
    void SaveAndAnnounce();

    void RegisterCheats();
    void UnRegisterCheats();
    void RemoveBoostersReworkTest();

    std::optional<ABTestDistribution> _distribution;
    std::optional<Json> _jsonConfig;
    /// The configured tests; one becomes a running test when it starts.
    Tests<IABTest> _currentTests;
    Tests<IABCTest> _currentAbcTests;
    Tests<IMultipleTest> _currentMultipleTests;
    Tests<IABTest> _runningTests;
    Tests<IABCTest> _runningAbcTests;
    Tests<IMultipleTest> _runningMultipleTests;

    Inject<ISaveManager> _saveManager;
    Inject<GameVersion> _gameVersion;
    Inject<SignalBus> _signalBus;
    Inject<ABTestConfiguration> _configuration;
    Inject<DiContainer> _container;
    InjectOptional<CheatSystem> _cheatSystem;
    InjectOptional<BoosterManager> _boosterManager;
    InjectOptional<BonusManager> _bonusManager;
};

}  // namespace Game
