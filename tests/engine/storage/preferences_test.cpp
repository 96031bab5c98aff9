/*
 * Tests that stored values survive restarts, kills, full disks and damaged files, and that one
 * data folder serves one run at a time. Values are set in memory and written by Flush or at an
 * orderly end, and Restart makes the next read come from the disk. WithRoomFor imitates a full
 * disk through the process's file size limit, while death tests use a child process where the
 * process itself must die. Logged errors and GetProblem tell what went wrong, and a later
 * successful Flush clears the problem.
 */
#include "engine/storage/preferences.h"

#include <chrono>
#include <csignal>
#include <fstream>
#include <functional>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <unistd.h>

#include "engine/storage/credentials.h"
#include "engine/storage/data_directory.h"
#include "tests/support/engine_test.h"

namespace Engine {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using PreferencesTest = Testing::EngineTest;
using namespace std::chrono_literals;

/// Runs the writes while the process may write no file longer than `bytes`, as on a disk that is nearly full; what
/// they answer.
bool WithRoomFor(rlim_t bytes, const std::function<bool()>& writes) {
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Lowers the soft limit alone: a process without privileges could not raise the hard one
    // again.
    const rlimit tight{.rlim_cur = bytes, .rlim_max = usual.rlim_max};
    // Writing past the limit raises SIGXFSZ, which by default ends the process. Ignored, it lets
    // the write fail with an error that the store can report.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    const bool isWritten = writes();
    setrlimit(RLIMIT_FSIZE, &usual);
    return isWritten;
}

TEST_F(PreferencesTest, ValuesKeepTheirTypesAcrossRuns) {
    // The length is given because the text holds a zero byte, where a plain literal would end. The
    // last letter takes two bytes in UTF-8, which makes five.
    const std::string text("a\0'б", 5);
    Preferences::SetString("text", text);
    Preferences::SetInt("count", -7);
    Preferences::SetFloat("volume", 0.1f);
    Preferences::SetInt("gone", 1);
    Preferences::Flush();
    // Deleted after the flush, so the file still has the key, and the restart itself must carry
    // the deletion to the disk.
    Preferences::DeleteKey("gone");
    Restart();
    EXPECT_EQ(Preferences::GetString("text"), text);
    EXPECT_EQ(Preferences::GetInt("count"), -7);
    EXPECT_EQ(Preferences::GetFloat("volume"), 0.1f);
    // A value read as another type gives the fallback and is not converted.
    EXPECT_EQ(Preferences::GetString("count", "other type"), "other type");
    EXPECT_FALSE(Preferences::HasKey("gone"));
}

TEST_F(PreferencesTest, AKillKeepsWhatWasFlushedAndNothingElse) {
    const auto saveAndDie = [] {
        Preferences::SetInt("flushed", 1);
        Preferences::Flush();
        Preferences::SetInt("unflushed", 1);
        std::raise(SIGKILL);
    };
    // The statement runs in a child process, so the kill ends only that. This process never set
    // the keys in its own memory; what it finds below comes from the file.
    EXPECT_EXIT(saveAndDie(), testing::KilledBySignal(SIGKILL), "");
    EXPECT_TRUE(Preferences::HasKey("flushed"));
    EXPECT_FALSE(Preferences::HasKey("unflushed"));
}

TEST_F(PreferencesTest, AFailedWriteIsReportedAndTriedAgain) {
    Preferences::SetString("save", std::string(200'000, 'x'));
    EXPECT_FALSE(WithRoomFor(100'000, &Preferences::Flush));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Cannot write")));
    // The limit of the process counts as a full disk, for the player's message.
    EXPECT_EQ(Preferences::GetProblem(), StorageProblem::NoRoom);

    // Nothing is set again: the failed flush must have kept the value waiting.
    EXPECT_TRUE(Preferences::Flush());
    EXPECT_EQ(Preferences::GetProblem(), std::nullopt);
    Restart();
    EXPECT_EQ(Preferences::GetString("save").size(), 200'000);
}

TEST_F(PreferencesTest, AStoreThatAFullDiskKeptFromOpeningIsWrittenOnceThereIsRoom) {
    Restart();
    // Removed while the store is not open, so its next use, under the limit of 1,000 bytes, has to
    // create the file and fails. The value set meanwhile must outlast the failed opening.
    std::filesystem::remove(DataFolder.Path() / "preferences.db");
    EXPECT_FALSE(WithRoomFor(1000, [] {
        Preferences::SetInt("fresh", 1);
        return Preferences::Flush();
    }));
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("Cannot open")));
    EXPECT_EQ(Preferences::GetProblem(), StorageProblem::NoRoom);

    EXPECT_TRUE(Preferences::Flush());
    EXPECT_EQ(Preferences::GetProblem(), std::nullopt);
    Restart();
    EXPECT_EQ(Preferences::GetInt("fresh"), 1);
}

TEST_F(PreferencesTest, EachDamagedFileIsSetAside) {
    // The second pass finds the first name taken and must pick the next number, not overwrite the
    // earlier file.
    for (const char* aside : {"preferences.db.damaged-1", "preferences.db.damaged-2"}) {
        Restart();
        // The stream is a temporary, closed at the end of this statement, so the bytes are in the
        // file before the store opens it.
        std::ofstream(DataFolder.Path() / "preferences.db") << std::string(5000, '?');
        Preferences::SetInt("fresh", 1);
        EXPECT_TRUE(Preferences::Flush());
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(aside)));
        EXPECT_EQ(std::filesystem::file_size(DataFolder.Path() / aside), 5000);
    }
}

TEST_F(PreferencesTest, ASecondRunOnTheSameFolderWaitsAndIsRefused) {
    // Takes the folder's lock in this process, so the child started below meets a folder in use.
    DataDirectory::Open();
    const auto start = std::chrono::steady_clock::now();
    const auto startAnother = [this] {
        Restart();
        try {
            Preferences::GetInt("any");
        } catch (const std::runtime_error& error) {
            // The child can report only through its exit code and stderr, which the expectation
            // matches. If nothing were thrown, this text would be missing and the match would
            // fail.
            std::fputs(error.what(), stderr);
        }
        std::fputs(HasLogged("Waiting for the game that ran before") ? ", told waiting" : "", stderr);
        // Leaves without destructors or exit handlers, which belong to the parent's run.
        std::_Exit(0);
    };
    EXPECT_EXIT(startAnother(), testing::ExitedWithCode(0), "already running with the data folder .*, told waiting");
    // The refusal comes only after at least five seconds of trying.
    EXPECT_GE(std::chrono::steady_clock::now() - start, 5s);
}

// As after a kill, when the system ends the old process a moment later.
TEST_F(PreferencesTest, ALockThatIsLetGoOfSoonIsWaitedFor) {
    Quit();
    // Locks of flock belong to the opened file, so this second opening conflicts with the engine's
    // own even within one process.
    const int held = open((DataFolder.Path() / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    ASSERT_EQ(flock(held, LOCK_EX | LOCK_NB), 0);
    const std::jthread oldRun([held] {
        std::this_thread::sleep_for(1s);
        // Closing the last descriptor lets go of the lock, after one second and so well within the
        // five that a new run waits.
        close(held);
    });
    Restart();
    EXPECT_NO_THROW(DataDirectory::Open());
    EXPECT_TRUE(HasLogged("Waiting for the game that ran before"));
}

TEST_F(PreferencesTest, CredentialsAreApartAndOwnerOnly) {
    using std::filesystem::perms;
    Credentials::Set("token", "secret");
    // SQLite's write-ahead log holds recent writes, the secret among them, so it needs the same
    // permissions as the database.
    for (const char* name : {"credentials.db", "credentials.db-wal"}) {
        EXPECT_EQ(std::filesystem::status(DataFolder.Path() / name).permissions(),
                  perms::owner_read | perms::owner_write);
    }
    // Clearing the preferences must leave the credentials alone, as they are in a store of their
    // own.
    Preferences::DeleteAll();
    Restart();
    EXPECT_EQ(Credentials::Get("token"), "secret");
    EXPECT_FALSE(Preferences::HasKey("token"));
}

}  // namespace
}  // namespace Engine
