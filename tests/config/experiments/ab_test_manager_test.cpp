/*
 * Follows the A/B test manager from its start through later launches, updates, developer toggles
 * and cheats. A start sets the device and version, loads the installers and lets the manager make
 * its first pass, which draws options from the device value and stores the running tests in the
 * save. Later passes compare the stored version with the current one to decide whether tests may
 * start. Tests that need an older profile first save one under a lower version and restart.
 */
#include "config/experiments/ab_test_manager.h"

#include "analytics/analytics_user_properties.h"
#include "backend/records/location_description.h"
#include "config/experiments/ab_test_generic.h"
#include "config/experiments/ab_test_manager_installer.h"
#include "config/experiments/ab_test_signals.h"
#include "config/experiments/targeted_ab_tests.h"
#include "core/context/configs.h"
#include "devtools/cheats/cheat_system.h"
#include "engine/container/scope.h"
#include "engine/scene/component_type.h"
#include "engine/scene/world.h"
#include "engine/storage/credentials.h"
#include "save/save_manager.h"
#include "save/save_signals.h"
#include "tests/app/game_test.h"

namespace Game {
namespace {

using namespace testing;

/// The device "a1b2c3" has the value 7828, whose buckets are 50 for the distribution id 13, 86 for 11, 5 for 10, 24 for
/// 9, 26 for 12, 64 for 5 and 89 for 14.
class ABTestManagerTest : public Testing::GameTest {
protected:
    // Higher than the version used by SaveEarlierProfile, so that a start with this default counts
    // as an update of that profile.
    static constexpr std::string_view Version = "2.14.0.5";

    void SetUp() override {
        GameTest::SetUp();
        UseDevice();
    }

    // Has to run before the manager starts, because the options are drawn from this identifier.
    static void UseDevice() { Credentials::Set("device_id", "a1b2c3"); }

    static ABTestManager& Start(std::string_view version = Version) {
        // The version is set before the installers load, since the manager compares it with the
        // saved one during its first pass.
        Configs::Edit().Version.Version = std::string(version);
        return LoadInstallers({"SaveManagerInstaller", "SaveNeighboursInstaller", "VersionManagerInstaller",
                               "CheatSystemInstaller", "ABTestManagerInstaller"})
            .Resolve<ABTestManager>();
    }

    /// A profile of an earlier version, as the next start finds it.
    void SaveEarlierProfile(int currentLevel, const std::function<void(ISaveStorage&)>& change = {}) {
        // Starts the game once under the lower version, which also draws that version's tests; the
        // change callback can then replace them.
        Start("2.13.0.0");
        Storage().SetCurrentLevel(currentLevel);
        // The callback is optional, and calling an empty std::function would throw.
        if (change) {
            change(Storage());
        }
        // The profile must be written before the restart, or the next start would not see the
        // level and the changes.
        Get<ISaveManager>().Save(true);
        Restart();
        // The device is set again so that the next start draws for the same identifier.
        UseDevice();
    }

    static ISaveStorage& Storage() { return Get<ISaveManager>().GetActiveStorage(); }

    template <class T>
    static std::vector<std::string> Options(const std::vector<std::shared_ptr<T>>& tests) {
        // Gives "id=option" texts in running order, so one comparison covers which tests run,
        // their order and their options.
        std::vector<std::string> options;
        for (const auto& test : tests) {
            options.push_back(test->GetId() + "=" + test->GetOptionValue());
        }
        return options;
    }
};

TEST_F(ABTestManagerTest, ANewInstallJoinsEveryExperimentAndKeepsItsOptionsAcrossARestart) {
    LoadProject();
    ABTestManager* manager = &Get<ABTestManager>();
    // These options follow from the buckets of the device "a1b2c3"; another identifier or another
    // configuration gives other texts.
    const std::vector<std::string> onOff{"boosters_rework=BOOSTERS_NEW", "level_performance=PERFORMANCE_DISABLED",
                                         "economy_migration=Enable"};
    const std::vector<std::string> multiple{"rate_window_v5=native_window", "challenge_time=CL2", "sales_group=S4",
                                            "balance=C", "inflation=Inflation_new_economy"};
    EXPECT_EQ(Options(manager->GetRunningTests()), onOff);
    EXPECT_EQ(Options(manager->GetRunningMultipleTests()), multiple);
    EXPECT_EQ(Storage().GetLatestABVersion(), Configs::Get().Version.Version);
    // The drawn options also take effect in the save: balance "C" sets the level group and the new
    // economy sets group E5.
    EXPECT_EQ(Storage().GetLevelGroup(), GameLevelGroup::C);
    EXPECT_EQ(Storage().GetEconomyGroup(), EconomyGroup::E5);
    EXPECT_TRUE(manager->IsBoostersRework());
    EXPECT_TRUE(manager->IsEconomyMigrationRequire());
    Step();

    Restart();
    Credentials::Set("device_id", "another device");  // It would draw other options for three of the tests.
    LoadProject();
    manager = &Get<ABTestManager>();

    // The same options as before show that they come from the save and are not drawn again for the
    // new device.
    EXPECT_EQ(Options(manager->GetRunningTests()), onOff);
    EXPECT_EQ(Options(manager->GetRunningMultipleTests()), multiple);
    EXPECT_EQ(Storage().GetLevelGroup(), GameLevelGroup::C);
}

TEST_F(ABTestManagerTest, APassOnANewVersionStartsTestsAndAnnouncesTheBalanceThenTheSettings) {
    ABTestManager& manager = Start();
    // Both handlers write into one list, so the order between the two signals can be checked as
    // well as their number.
    std::vector<std::string> heard;
    Bus().Subscribe<ABTestBalanceChangedSignal>(
        this, [&](const ABTestBalanceChangedSignal& signal) { heard.push_back("balance " + signal.BalanceOption); });
    Bus().Subscribe<ABTestSettingsChangedSignal>(
        this, [&](const ABTestSettingsChangedSignal&) { heard.push_back("settings"); });

    // Start has already made a pass for this version, so another pass starts nothing and reports
    // only the settings.
    manager.Run();
    EXPECT_THAT(heard, ElementsAre("settings"));

    // Putting the stored version back makes the next pass count as the first one on a new version.
    Storage().SetLatestABVersion("2.13.0.0");
    // With the list of on and off tests emptied, the pass has to start all three again.
    Storage().SetRunningABTests({});
    manager.Run();
    EXPECT_THAT(heard, ElementsAre("settings", "balance Unknown", "settings"));
    EXPECT_EQ(manager.GetRunningTests().size(), 3);
    EXPECT_EQ(manager.GetRunningMultipleTests().size(), 5);
}

TEST_F(ABTestManagerTest, AnUpdateStartsOnlyTheTestsForOldPlayers) {
    SaveEarlierProfile(5, [](ISaveStorage& storage) {
        // Both lists are emptied, so any test found running later was started by the update
        // itself.
        storage.SetRunningABTests({});
        storage.SetRunningMultipleTests({});
    });

    const ABTestManager& manager = Start();

    // Of the three on and off tests, boosters_rework does not start for this player; among the
    // multiple tests, Inflation stays out while Balance starts.
    EXPECT_EQ(Options(manager.GetRunningTests()),
              (std::vector<std::string>{"level_performance=PERFORMANCE_DISABLED", "economy_migration=Enable"}));
    EXPECT_FALSE(manager.IsMultipleTestRunning("Inflation"));
    EXPECT_TRUE(manager.IsMultipleTestRunning("Balance"));
    EXPECT_FALSE(manager.IsBoostersRework());
}

TEST_F(ABTestManagerTest, RetiredTestsAndTheOldInflationAreDroppedOnce) {
    SaveEarlierProfile(5, [](ISaveStorage& storage) {
        auto cdn = std::make_shared<ABTestGeneric>();
        cdn->Id = "NewCDN";
        storage.SetRunningABTests({cdn});
        // This flag marks the reset as done. Without it the start runs the reset, which takes the
        // economy from E5 to E1 and sets the flag.
        storage.Remove("reset_inflation");
        storage.SetEconomyGroup(EconomyGroup::E5);
    });

    ABTestManager& manager = Start();

    EXPECT_FALSE(manager.IsABTestRunning("NewCDN"));
    EXPECT_FALSE(manager.IsMultipleTestRunning("Inflation"));
    EXPECT_EQ(Storage().GetEconomyGroup(), EconomyGroup::E1);
    EXPECT_TRUE(Storage().Get<bool>("reset_inflation"));
    // The retired test must be gone from the save too, or a later start would load it again.
    for (const auto& test : Storage().GetRunningABTests()) {
        EXPECT_NE(test->GetId(), "new_cdn");
    }

    // A new group is set after the reset. It survives the next pass because the flag is now
    // present.
    Storage().SetEconomyGroup(EconomyGroup::E3);
    manager.Run();
    EXPECT_EQ(Storage().GetEconomyGroup(), EconomyGroup::E3);
}

TEST_F(ABTestManagerTest, TheOverridesOfTheAbFileChangeOnlyAValidEntry) {
    ABTestGeneric test;
    test.Id = "BoostersRework";
    test.Chance = 100;
    test.DisabledOption = "BOOSTERS_OLD";
    // Coverage counts for the named option. With 30 for the disabled option, the enabled one gets
    // 100 - 30 = 70, and the option's case does not matter. The key must be the normalized id. A
    // coverage given as text, a null option or an entry of the wrong shape leaves the test's own
    // chance of 100.
    const std::vector<std::pair<std::string, int>> cases{
        {R"({"boosters_rework": {"option": "boosters_old", "coverage": 30}})", 70},
        {R"({"boosters_rework": {"option": "BOOSTERS_NEW", "coverage": 30}})", 30},
        {R"({"BoostersRework": {"option": "BOOSTERS_NEW", "coverage": 30}})", 100},
        {R"({"boosters_rework": {"option": "BOOSTERS_NEW", "coverage": "30"}})", 100},
        {R"({"boosters_rework": {"option": null, "coverage": 30}})", 100},
        {R"({"boosters_rework": [1]})", 100},
        {R"([1, 2])", 100},
    };
    for (const auto& [text, percent] : cases) {
        EXPECT_EQ(ABTestManager::GetCoverage(Json::Parse(text), test), percent) << text;
    }
    // Having no file at all also leaves the test's own chance.
    EXPECT_EQ(ABTestManager::GetCoverage(std::nullopt, test), 100);
}

TEST_F(ABTestManagerTest, DeveloperTogglesChangeAndSaveTheRunningOption) {
    ABTestManager& manager = Start();
    // Recorded after Start, so the signal of the first pass is not among those counted.
    const auto& changes = Record<ABTestSettingsChangedSignal>();

    manager.ToggleTest("boosters_rework", false);
    manager.ToggleMultipleTest("sales_group", 1);
    // Without an index the test moves to its next option, from "C" to "D", and the level group in
    // the save follows.
    manager.ToggleMultipleTest("balance");
    manager.ToggleABCTest("absent", 1);

    EXPECT_FALSE(manager.IsBoostersRework());
    EXPECT_EQ(manager.GetRunningMultipleTest("SalesGroup")->GetOptionValue(), "S2");
    EXPECT_EQ(Storage().GetLevelGroup(), GameLevelGroup::D);
    // Four signals match the four calls, one of which names a test that does not run.
    EXPECT_EQ(changes.size(), 4);
    // The options appear in running order, the on and off tests first and then the multiple tests.
    EXPECT_EQ(manager.GetSupportUrlVersionString(),
              "(BOOSTERS_OLD,PERFORMANCE_DISABLED,Enable,native_window,CL2,S2,D,Inflation_new_economy)");
    // Reads the save and not the manager, to show that a toggle is stored and not just held in
    // memory.
    const auto saved = Storage().GetRunningABTests();
    ASSERT_FALSE(saved.empty());
    EXPECT_FALSE(saved[0]->IsEnabled());

    manager.ToggleTest("boosters_rework");
    EXPECT_TRUE(manager.IsBoostersRework());
}

TEST_F(ABTestManagerTest, ToggleStartsAConfiguredTestThatDoesNotRun) {
    SaveEarlierProfile(5, [](ISaveStorage& storage) { storage.SetRunningABTests({}); });
    ABTestManager& manager = Start();
    ASSERT_FALSE(manager.IsABTestRunning("BoostersRework"));

    // The update has not started this test for an older player, so the toggle has to start it, and
    // it begins switched on.
    manager.ToggleTest("boosters_rework");

    EXPECT_TRUE(manager.IsBoostersRework());
    EXPECT_EQ(manager.GetAllTests().size(), 3);
    // A test that already runs is not started a second time, even with a chance of 100; the result
    // is null.
    EXPECT_EQ(manager.TryRunTestById("boosters_rework", 100), nullptr);
    // Inflation does not run for this player, so it can be started with a chosen option; index 2
    // is the third one.
    EXPECT_EQ(manager.TryRunMultipleTestWithOptionById("Inflation", 2)->GetOptionValue(), "Inflation_increased");
}

TEST_F(ABTestManagerTest, CheatsRemoveTheReworkTestAndSetTheMigrationFlag) {
    ABTestManager& manager = Start();
    CheatSystem& cheats = Get<CheatSystem>();

    EXPECT_TRUE(cheats.TryCheatAction("remove_boosters_rework_test", 0, 0));
    EXPECT_TRUE(cheats.TryCheatAction("set_skip_boosters_rework_condition", 0, 0));

    EXPECT_FALSE(manager.IsABTestRunning("BoostersRework"));
    // Only the rework test may go. The next one, level_performance, moves to the front of the
    // saved list.
    EXPECT_FALSE(Storage().GetRunningABTests().empty());
    EXPECT_EQ(Storage().GetRunningABTests()[0]->GetId(), "level_performance");
    EXPECT_TRUE(Storage().Get<bool>("boosters_rework_migration_cheat_skip_condition_check"));

    // Disposing of the manager has to take its cheats out again, so that none stays behind to call
    // it.
    manager.Dispose();
    EXPECT_THAT(cheats.GetCheats(), IsEmpty());
}

TEST_F(ABTestManagerTest, ASaveReloadReadsTheRunningTestsAgain) {
    ABTestManager& manager = Start();
    // The list is changed directly in the storage, past the manager. The reload signal makes the
    // manager read it again.
    Storage().SetRunningABTests({});

    Bus().Fire(SaveReloadSignal{});

    EXPECT_FALSE(manager.IsABTestRunning("BoostersRework"));
}

TEST_F(ABTestManagerTest, UserPropertiesNameEachRunningTest) {
    const ABTestManager& manager = Start();
    AnalyticsUserProperties properties;
    // The name contains a dotless i, which Turkish lowercasing makes of a capital I. Such a
    // leftover property has to be removed, while the one with the plain i is set.
    properties.Set("ab_test_\u0131nflation", "Inflation");

    manager.InitUserProperties(properties);

    EXPECT_EQ(properties.Get("ab_test_boosters_rework"), "BOOSTERS_NEW");
    EXPECT_EQ(properties.Get("ab_test_rate_window_v5"), "native_window");
    EXPECT_EQ(properties.Get("ab_test_inflation"), "Inflation");
    EXPECT_FALSE(properties.Has("ab_test_\u0131nflation"));

    // A null test is reported as an error and does not throw, so the calling code goes on.
    ABTestManager::UpdateTestUserProperties(properties, nullptr);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("UpdateTestUserProperties exception, test is empty.")));
}

}  // namespace
}  // namespace Game

namespace Game {
namespace {

/// A project whose only experiments are a test for level groups and one for countries.
class TargetedABTestTest : public ABTestManagerTest {
protected:
    static ABTestManager& StartTargeted(std::string_view version) {
        Configs::Edit().Version.Version = std::string(version);
        Scenes::LoadProject([](SceneObject* parent) -> SceneObject& {
            // The root is created dormant, so components can be added and the installer's
            // configuration filled in before the scene uses it.
            SceneObject& root = SceneObject::CreateDormant("ProjectContext", parent);
            root.AddComponent<Scope>();
            for (const char* type : {"SaveManagerInstaller", "SaveNeighboursInstaller", "VersionManagerInstaller"}) {
                ComponentKind::Find(type)->AddTo(root);
            }
            auto& installer = root.AddComponent<ABTestManagerInstaller>();
            auto group = std::make_shared<ABTestForConcreteGroup>();
            group->Id = "Hints";
            group->EnabledGroups = {GameLevelGroup::B};
            group->DisabledGroups = {GameLevelGroup::C};
            auto country = std::make_shared<ABTestForCountry>();
            country->Id = "RussianAds";
            country->Chance = 100;
            country->EnabledCountries = {"RU"};
            // Replaces the whole set of experiments, so no other test of the game can run beside
            // these two.
            installer.Configuration = {.Tests = {group, country}};
            return root;
        });
        return Get<ABTestManager>();
    }
};

TEST_F(TargetedABTestTest, GroupsAndCountriesDecideWhetherAndHowTheTestsStart) {
    const ABTestManager* manager = &StartTargeted("2.14.0.0");
    EXPECT_FALSE(manager->IsABTestRunning("Hints"));  // Group A is in neither list.
    ASSERT_TRUE(manager->IsABTestRunning("RussianAds"));
    // The test runs even though no country is known, but it is off: a chance of 100 does not
    // outweigh the list of countries.
    EXPECT_FALSE(manager->GetRunningTest("RussianAds")->IsEnabled());

    Storage().SetLevelGroup(GameLevelGroup::B);
    // Emptied so that the next start decides about both tests afresh and does not load the earlier
    // result for RussianAds.
    Storage().SetRunningABTests({});
    Storage().SetLocationInfo(LocationDescription{.country = "RU"});
    Get<ISaveManager>().Save(true);
    Restart();
    // The version is raised again because a start on the stored version would not start new tests.
    manager = &StartTargeted("2.15.0.0");

    ASSERT_TRUE(manager->IsABTestRunning("Hints"));
    EXPECT_TRUE(manager->GetRunningTest("Hints")->IsEnabled());
    EXPECT_TRUE(manager->GetRunningTest("RussianAds")->IsEnabled());
}

}  // namespace
}  // namespace Game
