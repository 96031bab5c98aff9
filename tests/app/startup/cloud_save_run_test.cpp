#include <filesystem>

#include <gmock/gmock.h>

#include "engine/data/json.h"
#include "engine/data/sql/database.h"
#include "tests/support/child_process.h"
#include "tests/support/temporary_folder.h"

namespace Game {
namespace {

using Engine::Json;
using testing::HasSubstr;

/// The game itself, run again and again on one data folder with its built-in server, as a player would.
class CloudSaveRunTest : public testing::Test {
protected:
    /// The consent, then two taps that skip the intro comic into the first level.
    static constexpr char NewPlayerArrival[] =
        "until Buttons/First\nwait 1\ntap Buttons/First\nwait 2\ntap 640 360\nwait 0.5\ntap 640 360\nstate "
        "PreGameplay\n";

    /// Plays until the menu, then goes to the background, which sends the save to the cloud. Its answer comes once the
    /// game is back in the foreground.
    std::string Play(const std::string& arrival = "state Menu\n") {
        Testing::ChildProcess game(
            {Testing::BuiltProgram("brassvale"), "--headless", "--data-dir", Folder.Path(), "--script", "-"});
        game.Write(arrival + "background\nwait 1\nforeground\nwait 1\n");
        EXPECT_EQ(game.Finish(), 0) << game.GetOutput();
        return game.GetOutput();
    }

    /// The saves that the server keeps for this installation's profile.
    std::vector<Json> CloudSaves() const {
        Engine::Database server(Folder.Path() / "server/backend.db");
        std::vector<Json> saves;
        for (auto rows = server.Query("SELECT data FROM entities WHERE type = 'save_data'"); rows.Next();) {
            saves.push_back(Json::Parse(rows.Text(0))["saveData"]);
        }
        return saves;
    }

    Json LocalSave() const {
        Engine::Database preferences(Folder.Path() / "preferences.db");
        auto row = preferences.Query("SELECT value FROM entries WHERE key = 'Profile'");
        return row.Next() ? Json::Parse(row.Text(0)) : Json();
    }

    /// As if the player had got that far since the last push.
    void SetLocalLevel(int level) const {
        Json save = LocalSave();
        save["current_lvl"] = std::to_string(level);
        Engine::Database preferences(Folder.Path() / "preferences.db");
        preferences.Run("UPDATE entries SET value = ? WHERE key = 'Profile'", save.ToString());
    }

    /// The save goes; the installation's identity, in the credential store, stays.
    void RemoveLocalSave() const {
        for (const char* file : {"preferences.db", "preferences.db-wal"}) {
            std::filesystem::remove(Folder.Path() / file);
        }
    }

    Testing::TemporaryFolder Folder;
};

TEST_F(CloudSaveRunTest, ANewInstallPushesItsSaveWhichComesBackUnlessTheLocalOneIsFurtherAhead) {
    // A new install opens with the intro comic, which two taps skip into the first level.
    EXPECT_THAT(Play(NewPlayerArrival), HasSubstr("Initialize: Local save data is empty, detected new user"));
    ASSERT_EQ(CloudSaves().size(), 1);
    EXPECT_EQ(CloudSaves()[0]["current_lvl"], Json("0"));

    SetLocalLevel(7);
    EXPECT_THAT(Play(), HasSubstr("Initialize: Downloaded data is obsolete with progress 7"));
    EXPECT_EQ(LocalSave()["current_lvl"], Json("7"));
    ASSERT_EQ(CloudSaves().size(), 1);
    EXPECT_EQ(CloudSaves()[0]["current_lvl"], Json("7"));

    RemoveLocalSave();
    EXPECT_THAT(Play(), HasSubstr("Initialize: CloudLevel > localLevel [7>0], replace local data"));
    EXPECT_EQ(LocalSave()["current_lvl"], Json("7"));
    EXPECT_EQ(CloudSaves().size(), 1);
}

}  // namespace
}  // namespace Game
