/*
 * Plays the built game in a child process, kills it after a won level, runs it again on the same
 * data folder, and checks that progress survived and that the win was reported one time. Each run
 * is steered by scripted bot commands, and the first one's output is searched for log lines. The
 * counters come from the save database and the reports from the server's own file, both read after
 * the second run has ended.
 */
#include <filesystem>
#include <fstream>

#include <gmock/gmock.h>

#include "engine/data/json.h"
#include "engine/data/sql/database.h"
#include "tests/support/child_process.h"
#include "tests/support/temporary_folder.h"

namespace Game {
namespace {

using namespace testing;

constexpr double RunPatienceSeconds = 300;

/// What the game's own server kept as the game service's reports: "achievement percent", in order.
std::vector<std::string> ReportedAchievements(const std::filesystem::path& dataFolder) {
    std::vector<std::string> reports;
    // A missing file gives an empty list, as the first read then fails at once.
    std::ifstream lines(dataFolder / "server" / "collector" / "achievements.jsonl");
    for (std::string line; std::getline(lines, line);) {
        const Engine::Json record = Engine::Json::Parse(line);
        reports.push_back(record["achievement"].AsString() + " " + std::to_string(record["percent"].AsInt()));
    }
    return reports;
}

/// The counter of an achievement in the save of the data folder.
int SavedCounter(const std::filesystem::path& dataFolder, const std::string& id) {
    Engine::Database database(dataFolder / "preferences.db");
    auto rows = database.Query("SELECT value FROM entries WHERE key = ?", std::string_view("Profile"));
    // A save without a profile gives -1, which sets it apart from a profile that has no counter
    // for the id and gives 0.
    if (!rows.Next()) {
        return -1;
    }
    // Parsed twice, because the profile is JSON whose ach_data field is a string holding JSON
    // again. Inside it, ids and counts are parallel arrays matched by index.
    const Engine::Json counters = Engine::Json::Parse(Engine::Json::Parse(rows.Text(0))["ach_data"].AsString());
    const std::vector<Engine::Json>& ids = counters["AchievementIds"].Items();
    for (size_t index = 0; index < ids.size(); ++index) {
        if (ids[index].AsString() == id) {
            return counters["AchievementCounts"][index].AsInt();
        }
    }
    return 0;
}

int CountLines(const std::string& output, const std::string& text) {
    int count = 0;
    // Counts occurrences, not lines: the search resumes behind each match, so the text must not be
    // empty.
    for (size_t at = output.find(text); at != std::string::npos; at = output.find(text, at + text.size())) {
        ++count;
    }
    return count;
}

/// The bot wins the first level, the game is killed, and the next run plays on.
TEST(AchievementRunTest, ALevelCountsItsOrdersOnceAtItsEndAndItsWinReachesTheServiceOnceAcrossAKill) {
    const Testing::TemporaryFolder data;
    const std::vector<std::string> command = {"env",
                                              "BRASSVALE_TEST_LOG=1",
                                              Testing::BuiltProgram("brassvale"),
                                              "--headless",
                                              "--data-dir",
                                              data.Path().string(),
                                              "--script",
                                              "-"};
    {
        // The block ends the first process object before the second run opens the same folder.
        Testing::ChildProcess game(command);
        ASSERT_TRUE(game.Play("bot 1 50\n", RunPatienceSeconds)) << game.GetOutput();
        // No orderly exit takes place, so the next run finds just what the game had written by
        // now.
        game.Kill();
        const std::string output = game.GetOutput();
        // The level's orders count once, as it ends; each finished task counts as it finishes.
        EXPECT_EQ(CountLines(output, "Event type achievement increase: orders_1000"), 1);
        EXPECT_GT(CountLines(output, "Event type achievement increase: tasks_500"), 1);
        EXPECT_THAT(output, HasSubstr("Achievements: Unlocked: first_win bv_ach_first_win"));
    }
    {
        Testing::ChildProcess game(command);
        ASSERT_TRUE(game.Play("bot 1 50\nwait 3\n", RunPatienceSeconds)) << game.GetOutput();
        EXPECT_EQ(game.Finish(), 0) << game.GetOutput();
    }
    // One win in each run, 1 + 1 = 2, so the count from before the kill was kept.
    EXPECT_EQ(SavedCounter(data.Path(), "first_win"), 2);
    EXPECT_GE(SavedCounter(data.Path(), "tasks_500"), 2);
    EXPECT_THAT(ReportedAchievements(data.Path()), Contains("bv_ach_first_win 100").Times(1));
}

}  // namespace
}  // namespace Game
