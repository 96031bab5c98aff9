/*
 * Checks how completed levels are recorded, by driving the manager through calls and bus signals
 * and reading the result back from it and from the active save storage. The fixture loads the
 * installers and resolves the manager before each test's body, so both sides share one container.
 */
#include "level/records/level_completed_manager.h"

#include "devtools/mode/dev_mode_signals.h"
#include "engine/container/installer.h"
#include "level/settings/level_settings_signals.h"
#include "save/save_manager.h"
#include "save/save_signals.h"
#include "tests/app/game_test.h"

namespace Game {

/// The level-settings change, which the project's windows declare.
class LevelCompletedTestInstaller final : public Installer {
public:
    void InstallBindings(DiContainer& container) override { container.DeclareSignal<LevelSettingsUpdatedSignal>(); }
};

// Makes the installer known by its type's name, by which `Load` asks for it.
const ComponentType<LevelCompletedTestInstaller> levelCompletedTestInstallerType;

namespace {

using namespace testing;

struct LevelCompletedManagerTest : Testing::GameTest {
    static LevelCompletedManager& Load() {
        return LoadInstallers({"VersionManagerInstaller", "DevModeManagerInstaller", "LevelCompletedTestInstaller",
                               "SaveManagerInstaller", "SaveNeighboursInstaller", "LevelCompletedManagerInstaller"})
            .Resolve<LevelCompletedManager>();
    }

    static ISaveStorage& Storage() { return Get<ISaveManager>().GetActiveStorage(); }

    LevelCompletedManager& Manager = Load();
};

TEST_F(LevelCompletedManagerTest, FlagsAreOnlyEverSetAndTheEntriesStayOneALevel) {
    Manager.LevelCompleted(3, false, false);
    // The star comes with the second call and the gem with the third, whose false for the star
    // must not take it back.
    Manager.LevelCompleted(3, true, false);
    Manager.LevelCompleted(3, false, true);

    ASSERT_NE(Manager.GetLevelInfo(3), nullptr);
    EXPECT_TRUE(Manager.IsLevelGetStar(3));
    EXPECT_TRUE(Manager.IsLevelGetHardGem(3));
    EXPECT_THAT(Storage().GetLevelCompletedSettings().CompletedLevel, SizeIs(1));
}

TEST_F(LevelCompletedManagerTest, TheCountFollowsTheHighestLevelAndUnknownLevelsHaveNoFlags) {
    EXPECT_EQ(Manager.GetLevelCompletedCount(), 0);
    EXPECT_FALSE(Manager.IsLevelGetStar(0));
    EXPECT_FALSE(Manager.IsLevelGetHardGem(0));

    // Completed out of order on purpose: the count is the highest number plus one, 5 + 1 = 6,
    // although only three levels are stored, and the entries must come out sorted.
    Manager.LevelCompleted(5, false, false);
    Manager.LevelCompleted(0, false, false);
    Manager.LevelCompleted(1, false, false);

    EXPECT_EQ(Manager.GetLevelCompletedCount(), 6);
    EXPECT_THAT(Storage().GetLevelCompletedSettings().CompletedLevel,
                ElementsAre(Field(&LevelCompletedInfo::Number, 0), Field(&LevelCompletedInfo::Number, 1),
                            Field(&LevelCompletedInfo::Number, 5)));
}

TEST_F(LevelCompletedManagerTest, ReadsTheSaveAgainAfterACloudSaveAndEmptiesItOnAReset) {
    // Written past the manager, straight into the storage, so the star can be seen only if the
    // signal makes the manager read again.
    Storage().SetLevelCompletedSettings(LevelCompletedSettings{{{7, true, false}}});
    Bus().Fire(SaveReloadSignal{});
    EXPECT_TRUE(Manager.IsLevelGetStar(7));

    Bus().Fire(ResetProgressSignal{});

    EXPECT_EQ(Manager.GetLevelCompletedCount(), 0);
    EXPECT_THAT(Storage().GetLevelCompletedSettings().CompletedLevel, IsEmpty());
}

TEST_F(LevelCompletedManagerTest, LeavingDeveloperModeTakesBackTheLevelsSkippedInIt) {
    const auto& updates = Record<LevelSettingsUpdatedSignal>();
    Manager.LevelCompleted(3, false, false);

    // Completing level 3 makes the count 4. A current level of 3 is not beyond it, so leaving the
    // mode changes nothing and sends no update.
    Storage().SetCurrentLevel(3);
    Bus().Fire(DevModeChangedSignal{false});
    EXPECT_THAT(updates, IsEmpty());

    // Level 10 is beyond the count; entering the mode leaves it alone, and only leaving brings it
    // back to 4, with a single update.
    Storage().SetCurrentLevel(10);
    Bus().Fire(DevModeChangedSignal{true});
    EXPECT_THAT(updates, IsEmpty());

    Bus().Fire(DevModeChangedSignal{false});
    EXPECT_EQ(Storage().GetCurrentLevel(), 4);
    EXPECT_THAT(updates, ElementsAre(Field(&LevelSettingsUpdatedSignal::Level, 4)));
}

}  // namespace
}  // namespace Game
