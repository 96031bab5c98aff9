#include <filesystem>
#include <fstream>
#include <random>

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

/// Every other file that the game keeps, cut to half its length or written over with garbage of its length: cached
/// downloads, settings, the sign-in, the clock, the lock and the built-in server's records. The game starts, plays a
/// level and keeps the progress. In the suite every file is damaged at once; a long run damages each on its own.
TEST_F(StorageAbuseTest, DamageToAnyOtherFileCostsNoProgress) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(Data())) {
        if (entry.is_regular_file() && entry.path().filename() != "preferences.db") {
            files.push_back(fs::relative(entry.path(), Data()));
        }
    }
    ASSERT_THAT(files, Contains(fs::path("credentials.db")));
    const auto damage = [](const fs::path& file, bool isCut) {
        const auto size = static_cast<size_t>(fs::file_size(file));
        if (isCut) {
            fs::resize_file(file, size / 2);
            return;
        }
        std::mt19937 chance(static_cast<unsigned>(size));
        std::string garbage(std::max<size_t>(size, 64), '\0');
        std::ranges::generate(garbage, [&chance] { return static_cast<char>(chance()); });
        std::ofstream(file, std::ios::binary | std::ios::trunc) << garbage;
    };
    // Each case is a list of files, each cut or written over.
    std::vector<std::vector<std::pair<fs::path, bool>>> cases;
    if (AbuseRounds(1) == 1) {
        auto& all = cases.emplace_back();
        for (size_t index = 0; index < files.size(); ++index) {
            all.emplace_back(files[index], index % 2 == 0);
        }
    } else {
        for (const fs::path& file : files) {
            cases.push_back({{file, true}});
            cases.push_back({{file, false}});
        }
    }
    for (const auto& damaged : cases) {
        const TemporaryFolder data;
        fs::copy(Data(), data.Path(), fs::copy_options::recursive);
        std::string trace;
        for (const auto& [file, isCut] : damaged) {
            damage(data.Path() / file, isCut);
            trace += file.string() + (isCut ? " cut short, " : " written over, ");
        }
        const std::string output = Play(HeadlessGame(data.Path(), 2), PlayOneLevel);
        EXPECT_NE(output.find("level 3 won"), std::string::npos) << trace << Tail(output);
        EXPECT_EQ(output.find("\nexception: "), std::string::npos) << trace << Tail(output);
        const SavedProgress kept = SavedProgress::Read(data.Path());
        EXPECT_EQ(kept.Level, Played().Level + 1) << trace << kept;
        EXPECT_GE(kept.Coins, Played().Coins) << trace << kept;
    }
}

}  // namespace
}  // namespace Testing
