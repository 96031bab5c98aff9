/*
 * Exercises how profiles are saved, loaded, repaired and migrated as entries of Preferences. The
 * save_data entry holds the list of profiles and the active one, and each profile has its own
 * entry under its display name. Tests write or read these entries directly and use Restart to load
 * them afresh. Save() waits for a later frame, while Save(true) has written by the time it
 * returns, which the checks right after it rely on.
 */
#include "save/preferences_save_manager.h"

#include <csignal>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

#include "backend/startup/brain_cloud_initializer.h"
#include "core/context/configs.h"
#include "core/context/game_version.h"
#include "engine/container/installer.h"
#include "engine/data/encoding.h"
#include "engine/data/files.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/preferences.h"
#include "save/save_signals.h"
#include "services/backend/http_backend_client.h"
#include "tests/app/game_test.h"
#include "tests/save/binary_save_writer.h"

namespace Game {

/// The manager as the editor makes it, where a prepared save of the project may stand in for the player's.
class EditorSaveManagerTestInstaller final : public Installer {
public:
    void InstallBindings(DiContainer& container) override {
        // The editor test loads this installer in place of SaveManagerInstaller, so the save
        // signals have to be declared here.
        container.DeclareSignal<SaveSignal, PostSaveSignal, SaveFailedSignal, SaveReloadSignal, ResetProgressSignal>();
        container.Bind<PreferencesSaveManager>(true).As<ISaveManager>();
    }
};

// Needed although nothing refers to it: LoadInstallers is given the installer by its name as text.
const ComponentType<EditorSaveManagerTestInstaller> editorSaveManagerTestInstallerType;

namespace {

using namespace testing;

/// The manager on its own, so that nothing else writes to the save.
struct PreferencesSaveManagerTest : Testing::GameTest {
    // The manager belongs to the container loaded here, so after a Restart it has to be fetched
    // again.
    ISaveManager& Start() {
        return LoadInstallers({"VersionManagerInstaller", "SaveManagerInstaller", "SaveNeighboursInstaller"})
            .Resolve<ISaveManager>();
    }
};

TEST_F(PreferencesSaveManagerTest, RequestsOfOneFrameAreOneWriteThatSurvivesARestart) {
    ISaveManager& manager = Start();
    const auto& writes = Record<PostSaveSignal>();
    manager.GetActiveStorage().SetCurrentLevel(3);
    manager.Save();
    manager.Save();
    // Two requests are pending, yet nothing is written until frames run.
    EXPECT_FALSE(Preferences::HasKey("Profile"));

    Step(2);

    EXPECT_EQ(writes.size(), 1);
    EXPECT_EQ(Preferences::GetString("Profile"), "{\n        \"current_lvl\" : \"3\"\n    }");
    // The list of profiles is JSON text inside a JSON string, hence the doubled quoting.
    EXPECT_EQ(Preferences::GetString("save_data"), R"({
        "active_storage_id" : "Profile.dat",
        "reference_list" : "{\"Value\":[{\"DisplayName\":\"Profile\",\"FileName\":\"Profile.dat\"}]}"
    })");
    Restart();
    EXPECT_EQ(Start().GetActiveStorage().GetCurrentLevel(), 3);
}

TEST_F(PreferencesSaveManagerTest, TheActiveProfileIsRememberedAndRemovingItActivatesTheFirst) {
    ISaveManager& manager = Start();
    const SaveStorageReference second = manager.CreateStorage("Second");
    manager.SetActiveStorage(second.FileName);
    manager.Save(true);

    // Loads from the entries again, so the active profile found next was read from the save and
    // not left over in memory.
    manager.Reload();
    EXPECT_EQ(manager.GetActiveStorageReference(), second);
    manager.RemoveStorage(second.FileName);
    EXPECT_EQ(manager.GetActiveStorageReference()->DisplayName, "Profile");

    manager.RemoveStorage("Profile.dat");
    EXPECT_EQ(manager.GetActiveStorageReference(), std::nullopt);
    // Works with no profile left: the accepted data ends up in an active storage again.
    EXPECT_TRUE(manager.AcceptSaveData(R"({"current_lvl": "4"})"));
    EXPECT_EQ(manager.GetActiveStorage().GetCurrentLevel(), 4);
}

TEST_F(PreferencesSaveManagerTest, AChannelsSaveOfTheOldestLayoutIsMovedToTheCurrentOne) {
    Testing::BinarySaveWriter binary;
    const std::string reference = binary.Record(
        "Game.SaveStorageReference", {{"DisplayName", binary.Text("Old")}, {"FileName", binary.Text("Old.dat")}});
    const std::string channel =
        EncodeBase64(binary.Container({{"reference_list", binary.Array("Game.SaveStorageReference", {reference})}}));
    // The channel's name goes into the key in lower case, which is how the next entry is found.
    Preferences::SetString("save_channel", "GooglePlay");
    Preferences::SetString("save_data_googleplay", channel);
    Preferences::SetString("Old", EncodeBase64(binary.Container({{"current_lvl", binary.Int(9)}})));

    ISaveManager& manager = Start();
    EXPECT_EQ(manager.GetActiveStorage().GetCurrentLevel(), 9);
    manager.Save(true);

    EXPECT_EQ(Preferences::GetString("Old"), "{\n        \"current_lvl\" : \"9\"\n    }");
    // The list moves from the channel's entry to the common one, and the active profile is filled
    // in although the old data named none.
    EXPECT_EQ(Json::Parse(Preferences::GetString("save_data"))["active_storage_id"].AsString(), "Old.dat");
    // The old entry is left untouched.
    EXPECT_EQ(Preferences::GetString("save_data_googleplay"), channel);
}

TEST_F(PreferencesSaveManagerTest, ADamagedListOfProfilesDoesNotCostTheIntactProfile) {
    // A damaged field is read as missing; a container that cannot be read at all is also kept beside the new one.
    const struct {
        const char* Common;
        const char* KeptAs;
    } cases[] = {{R"({"reference_list": "{\"Val"})", nullptr},
                 {R"({"reference_li)", "save_data.damaged-1"},
                 {"AAEAAAD/", "save_data.damaged-2"}};
    // The entries outlive Restart, so the numbers of the kept copies run on from case to case: the
    // second case makes damaged-1 and the third damaged-2. Reordering the cases changes the
    // expected names.
    for (const auto& damage : cases) {
        Preferences::SetString("save_data", damage.Common);
        Preferences::SetString("Profile", R"({"current_lvl": "9"})");

        EXPECT_EQ(Start().GetActiveStorage().GetCurrentLevel(), 9) << damage.Common;
        // A damaged field logs one error, a container that had to be kept aside two.
        EXPECT_EQ(TakeErrors().size(), damage.KeptAs ? 2 : 1) << damage.Common;
        if (damage.KeptAs) {
            EXPECT_EQ(Preferences::GetString(damage.KeptAs), damage.Common);
        }
        Restart();
    }
}

TEST_F(PreferencesSaveManagerTest, AnUnreadableProfileIsKeptAsideOnceBeforeANewOneTakesItsPlace) {
    const std::string damaged = R"({"current_lvl" : "7", "coin_cou)";
    Preferences::SetString("Profile", damaged);
    EXPECT_EQ(Start().GetActiveStorage().GetCurrentLevel(), 0);
    // Nothing was saved in this run, so the next start meets the same damaged text and must not
    // make a second copy of it.
    Restart();
    ISaveManager& manager = Start();
    manager.Save(true);

    EXPECT_EQ(Preferences::GetString("Profile.damaged-1"), damaged);
    EXPECT_FALSE(Preferences::HasKey("Profile.damaged-2"));
    EXPECT_TRUE(PreferencesTextSaveStorage::TryLoad(Preferences::GetString("Profile")).has_value());
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("kept as Profile.damaged-1")));
}

TEST_F(PreferencesSaveManagerTest, AProfileListedTwiceIsLoadedOnceSoThatItsChangesAreKept) {
    // The two references differ in file name but share the display name, and with it the entry
    // they are saved under. If both were loaded, the copy still at level 9 could overwrite the
    // change to 10.
    Preferences::SetString(
        "save_data", R"({"reference_list": "{\"Value\":[{\"DisplayName\":\"Profile\",\"FileName\":\"Profile.dat\"},)"
                     R"({\"DisplayName\":\"Profile\",\"FileName\":\"Other.dat\"}]}"})");
    Preferences::SetString("Profile", R"({"current_lvl": "9"})");
    ISaveManager& manager = Start();
    manager.GetActiveStorage().SetCurrentLevel(10);
    manager.Save(true);

    Restart();
    EXPECT_EQ(Start().GetAvailableStorageReferences().size(), 1);
    EXPECT_EQ(Get<ISaveManager>().GetActiveStorage().GetCurrentLevel(), 10);
}

TEST_F(PreferencesSaveManagerTest, AnAcceptedSaveReplacesAllButTheLivesAndAnUnreadableOneNothing) {
    ISaveManager& manager = Start();
    const auto& reloads = Record<SaveReloadSignal>();
    manager.GetActiveStorage().Set<std::string>("energy", "local");
    manager.GetActiveStorage().SetCoinCount(5);

    EXPECT_TRUE(
        manager.AcceptSaveData(R"({"current_lvl": "20", "energy": "cloud", "a.b": "1", "a_b": "2", "c.d": "3"})"));
    EXPECT_FALSE(manager.AcceptSaveData("{\"current_lvl\": "));

    // The coins are gone because the accepted data has none, while energy keeps its local value.
    // Dots in keys become underscores, so a.b and a_b meet in one key, and here the 2 of a_b
    // stands.
    EXPECT_EQ(Preferences::GetString("Profile"), R"({"a_b":"2","current_lvl":"20","energy":"local","c_d":"3"})");
    EXPECT_EQ(manager.GetActiveStorage().GetLatestRewardVersion(), Get<GameVersion>().Version);
    // The refused save sends no reload signal; it is the source of the one error.
    EXPECT_EQ(reloads.size(), 1);
    EXPECT_EQ(TakeErrors().size(), 1);
}

TEST_F(PreferencesSaveManagerTest, TheEditorPlaysThePreparedSaveAsThisDevicesPlayerWithoutATeam) {
    for (const bool hasBackend : {true, false}) {
        Restart();
        Configs::Edit().IsEditor = true;
        // Has to be in place before the installers load, since the manager takes it up while
        // starting.
        WriteFile(Runtime::Options().DataDirectory / "Game/DefaultData/Configs/save.json",
                  R"({"current_lvl": "7", "my_server_id": "someone", "my_team_id": "team", "my_team_role": "2"})");
        if (hasBackend) {
            SceneObject::Create("Backend").AddComponent<BrainCloudInitializer>();
        }

        const ISaveStorage& save = LoadInstallers({"VersionManagerInstaller", "EditorSaveManagerTestInstaller"})
                                       .Resolve<ISaveManager>()
                                       .GetActiveStorage();

        EXPECT_EQ(save.GetCurrentLevel(), 7);
        EXPECT_EQ(save.GetMyServerId(), "") << hasBackend;
        EXPECT_EQ(save.GetMyTeamServerId(), "");
        EXPECT_EQ(save.GetMyTeamRole(), 0);
        // The foreign id must be missing from the written entry as well, not just from the values
        // in memory.
        EXPECT_EQ(Preferences::GetString("Profile").find("someone"), std::string::npos) << hasBackend;
    }
}

TEST_F(PreferencesSaveManagerTest, TheBackupLogShowsNoPassword) {
    Preferences::SetString("LogTags", "105");
    Preferences::SetString("LogTypes", "Log");
    Preferences::SetString("backup_prefs", "whole;cut");
    Preferences::SetString("whole", R"({"user_login": "ada", "user_password": "secret"})");
    // Cut off in the middle of the password, so it does not parse as JSON and the password has to
    // be hidden in plain text too.
    Preferences::SetString("cut", R"({"user_password": "secret)");
    Restart();

    PreferencesSaveManager::LogBackedUpSaveData();

    // Shows that the entries really were logged; without this the next check would also pass on an
    // empty log.
    EXPECT_TRUE(HasLogged("ada"));
    EXPECT_FALSE(HasLogged("secret"));
}

TEST_F(PreferencesSaveManagerTest, AKillWhileSavingLeavesOneWholeSave) {
    for (int round = 0; round < 8; ++round) {
        // The engine is shut down before the fork, because a child process gets a copy of the
        // calling thread alone and no others.
        Quit();
        int started[2];
        ASSERT_EQ(pipe(started), 0);
        const pid_t child = fork();
        if (child == 0) {
            Restart();
            ISaveManager& manager = Start();
            // Never ends, so the child cannot fall through into the parent's checks; it runs until
            // it is killed.
            for (int count = 1;; ++count) {
                manager.GetActiveStorage().SetCurrentLevel(count);
                // Both storages get the same number in each save, so a save that was written only
                // in part would show as two different numbers.
                manager.GetCommonStorage().SetCurrentLevel(count);
                manager.Save(true);
                // Closing the pipe tells the parent that the first save is complete. In later
                // rounds of the loop the descriptor is -1 and the call does nothing.
                close(started[1]);
                started[1] = -1;
            }
        }
        // The parent's own copy of the writing end must go first, or the read below would never
        // see the end of the pipe.
        close(started[1]);
        char nothing = 0;
        // Blocks until the child has closed its end, then returns 0. One whole save exists from
        // here on, which is why the level below must be above zero.
        EXPECT_EQ(read(started[0], &nothing, 1), 0);
        close(started[0]);
        // Moves the kill to another point of the saving in each round, from 0 to 9100 microseconds
        // after the first save.
        std::this_thread::sleep_for(std::chrono::microseconds(round * 1300));
        kill(child, SIGKILL);
        // Waits until the child is really gone before the parent opens the same save.
        waitpid(child, nullptr, 0);

        Restart();
        ISaveManager& manager = Start();
        EXPECT_GT(manager.GetActiveStorage().GetCurrentLevel(), 0);
        EXPECT_EQ(manager.GetActiveStorage().GetCurrentLevel(), manager.GetCommonStorage().GetCurrentLevel());
    }
}

}  // namespace
}  // namespace Game
