#include <filesystem>
#include <fstream>

#include <gmock/gmock.h>
#include <unistd.h>

#include "engine/data/sql/database.h"
#include "tests/abuse/abuse_run.h"
#include "tests/abuse/saved_progress.h"
#include "tests/support/child_process.h"

namespace Testing {
namespace {

using namespace testing;
namespace fs = std::filesystem;

// Two levels won. Going to the background sends the save to the game's own server, which keeps it beside.
constexpr char SeedScript[] = "bot 2 50\nwait 2\nbackground\nforeground\nwait 2\n";

/// A data folder in the middle of the game, copied for each case from one played once.
class StorageAbuseTest : public Test {
protected:
    static void SetUpTestSuite() {
        _played = new TemporaryFolder;
        ChildProcess game(HeadlessGame(_played->Path(), 1));
        ASSERT_TRUE(game.Play(SeedScript)) << Tail(game.GetOutput());
        ASSERT_EQ(game.Finish(), 0) << Tail(game.GetOutput());
    }
    static void TearDownTestSuite() {
        delete _played;
        _played = nullptr;
    }

    StorageAbuseTest() { fs::copy(_played->Path(), _data.Path(), fs::copy_options::recursive); }

    static SavedProgress Played() { return SavedProgress::Read(_played->Path()); }
    const fs::path& Data() const { return _data.Path(); }

    /// Plays the script to its end, as the command runs the game, and answers the output.
    static std::string Play(std::vector<std::string> command, const std::string& script) {
        ChildProcess game(std::move(command));
        game.Write(script);
        EXPECT_EQ(game.Finish(), 0) << Tail(game.GetOutput());
        return game.GetOutput();
    }

    /// The game run by a shell command that has the name as $0 and the game's command line as its arguments.
    static std::vector<std::string> Wrapped(const std::string& shell, const std::string& name,
                                            std::vector<std::string> game) {
        std::vector<std::string> command{"sh", "-c", shell, name};
        command.insert(command.end(), game.begin(), game.end());
        return command;
    }

    static bool CanUnshare() { return std::system("unshare -rm true 2>/dev/null") == 0; }

private:
    static inline TemporaryFolder* _played = nullptr;
    TemporaryFolder _data;
};

TEST_F(StorageAbuseTest, OnAFullDiskPlayGoesOnThePlayerIsToldAndTheSaveStaysWhole) {
    // The game may write no file beyond 50 KB: each save grows the journal, so the first ones already fail. The log
    // goes through a process without the limit.
    const std::string output = Play(
        Wrapped("(trap '' XFSZ; ulimit -f 100; exec \"$@\") 2>&1 | cat", "sh", HeadlessGame(Data(), 2)), PlayOneLevel);
    EXPECT_NE(output.find("level 3 won"), std::string::npos) << Tail(output);
    EXPECT_NE(output.find("Told the player: ui.save.failed.no_room"), std::string::npos) << Tail(output);
    // What was kept is whole: the save from before, or one written while a write still fitted.
    const SavedProgress kept = SavedProgress::Read(Data());
    EXPECT_GE(kept.Level, Played().Level) << kept;
    EXPECT_GE(kept.Coins, Played().Coins) << kept;

    // With room again, the game starts from what was kept and saves as before.
    const std::string again = Play(HeadlessGame(Data(), 3), PlayOneLevel);
    EXPECT_NE(again.find(" won in "), std::string::npos) << Tail(again);
    EXPECT_EQ(SavedProgress::Read(Data()).Level, kept.Level + 1);
}

TEST_F(StorageAbuseTest, AFolderThatMayOnlyBeReadIsPlayedFromAndLeftAsItWas) {
    std::vector<std::string> command = HeadlessGame(Data(), 2);
    if (CanUnshare()) {
        // A mount namespace of its own, where the folder is mounted again to be only read.
        command = Wrapped("mount --bind \"$0\" \"$0\" && mount -o remount,bind,ro \"$0\" \"$0\" && exec \"$@\"",
                          Data().string(), command);
        command.insert(command.begin(), {"unshare", "-rm"});
    } else if (geteuid() != 0) {
        ASSERT_EQ(std::system(("chmod -R a-w '" + Data().string() + "'").c_str()), 0);
    } else {
        GTEST_SKIP() << "Neither a mount of its own nor the rights of a plain user make a folder read-only here";
    }
    const std::string output = Play(command, PlayOneLevel);
    EXPECT_NE(output.find("level 3 won"), std::string::npos) << Tail(output);
    EXPECT_NE(output.find("Told the player: ui.save.failed.read_only"), std::string::npos) << Tail(output);
    EXPECT_EQ(SavedProgress::Read(Data()), Played());
    [[maybe_unused]] const int restored = std::system(("chmod -R u+w '" + Data().string() + "'").c_str());
}

/// Damage to the files of the data folder: the damaged one is kept for mending, the player hears of it, and the
/// progress comes back from the cloud save.
TEST_F(StorageAbuseTest, ADamagedSaveIsKeptAsideAndTheProgressComesBackFromTheCloud) {
    const struct {
        const char* Damage;
        std::function<void(const fs::path&)> Do;
        const char* KeptAs;
    } cases[] = {
        {"a save file cut short", [](const fs::path& data) { fs::resize_file(data / "preferences.db", 5000); },
         "preferences.db.damaged-1"},
        {"a save file of garbage",
         [](const fs::path& data) {
             std::ofstream(data / "preferences.db", std::ios::trunc) << std::string(20000, '\x5a');
         },
         "preferences.db.damaged-1"},
        {"an unreadable profile",
         [](const fs::path& data) {
             Engine::Database database(data / "preferences.db");
             database.Run("UPDATE entries SET value = '{\"current_lvl\" : \"2\", \"coin_cou' WHERE key = 'Profile'");
         },
         nullptr},
    };
    for (const auto& damage : cases) {
        const TemporaryFolder data;
        fs::copy(Data(), data.Path(), fs::copy_options::recursive);
        damage.Do(data.Path());
        const std::string output = Play(HeadlessGame(data.Path(), 2), "state Menu\nwait 2\n");
        const SavedProgress restored = SavedProgress::Read(data.Path());
        EXPECT_TRUE(restored.IsAsRichAs(Played())) << damage.Damage << ": " << restored << "\nagainst " << Played();
        if (damage.KeptAs) {
            EXPECT_TRUE(fs::exists(data.Path() / damage.KeptAs)) << damage.Damage;
            EXPECT_NE(output.find("Told the player: ui.save.damaged.text"), std::string::npos) << damage.Damage;
        } else {
            EXPECT_NE(output.find("kept as Profile.damaged-1"), std::string::npos) << damage.Damage;
        }
        const std::string again = Play(HeadlessGame(data.Path(), 3), PlayOneLevel);
        EXPECT_NE(again.find("level 3 won"), std::string::npos) << damage.Damage << Tail(again);
    }
}

}  // namespace
}  // namespace Testing
