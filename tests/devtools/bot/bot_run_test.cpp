#include <filesystem>
#include <fstream>
#include <numeric>
#include <regex>

#include <gmock/gmock.h>

#include "engine/data/format.h"
#include "engine/data/json.h"
#include "engine/data/sql/database.h"
#include "tests/support/child_process.h"
#include "tests/support/temporary_folder.h"

namespace Game {
namespace {

using namespace testing;

/// The records that the game's own server kept of every report session.
std::vector<Engine::Json> ReadReports(const std::filesystem::path& dataFolder) {
    std::vector<Engine::Json> records;
    for (const auto& file : std::filesystem::directory_iterator(dataFolder / "server" / "reports")) {
        if (file.path().extension() == ".jsonl") {
            std::ifstream lines(file.path());
            for (std::string line; std::getline(lines, line);) {
                records.push_back(Engine::Json::Parse(line));
            }
        }
    }
    return records;
}

std::vector<std::string> ValuesOf(const std::vector<Engine::Json>& records, const std::string& record,
                                  const std::string& field) {
    std::vector<std::string> values;
    for (const Engine::Json& entry : records) {
        if (entry["record"].AsString() == record) {
            values.push_back(entry[field].AsString());
        }
    }
    return values;
}

/// The levels that the game's log reports won with no extra time and no rescue, each checked to have been won within
/// its time; `kind` comes before "level" in those lines, such as "strike-five ".
std::vector<int> LevelsWonUnaided(const std::string& output, const std::string& kind = "") {
    const std::regex won(kind + R"(level (\d+) won in ([\d.]+) s of (\d+), extra time 0, rescues 0)");
    std::vector<int> levels;
    for (auto line = std::sregex_iterator(output.begin(), output.end(), won); line != std::sregex_iterator(); ++line) {
        levels.push_back(std::stoi((*line)[1]));
        EXPECT_LT(std::stod((*line)[2]), std::stod((*line)[3])) << line->str();
    }
    return levels;
}

/// The level that the save in the data folder plays next, from 0, as a new run of the game would read it.
std::string SavedCurrentLevel(const std::filesystem::path& dataFolder) {
    Engine::Database database(dataFolder / "preferences.db");
    auto rows = database.Query("SELECT value FROM entries WHERE key = ?", std::string_view("Profile"));
    return rows.Next() ? Engine::Json::Parse(rows.Text(0))["current_lvl"].AsString() : "";
}

/// The bot plays every shipped level from a new installation, as a tester's run does, and reports them. The levels
/// past the first pack come from the game's own server, as a player's download brings them.
TEST(BotRunTest, WinsEveryShippedLevelInTimeWithoutHelpAndReportsItCleanly) {
    constexpr int ShippedLevels = 12;
    const Testing::TemporaryFolder data;
    Testing::ChildProcess game(
        {Testing::BuiltProgram("brassvale"), "--headless", "--data-dir", data.Path().string(), "--script", "-"});
    // Twelve levels take most of a minute alone, and several times that beside the rest of the suite.
    constexpr double PatienceSeconds = 600;
    ASSERT_TRUE(game.Play(Engine::Format("bot {0}\n", ShippedLevels), PatienceSeconds)) << game.GetOutput();
    ASSERT_EQ(game.Finish(), 0) << game.GetOutput();

    const std::string output = game.GetOutput();
    const std::vector<int> levels = LevelsWonUnaided(output);
    std::vector<int> shipped(ShippedLevels);
    std::iota(shipped.begin(), shipped.end(), 1);
    EXPECT_THAT(levels, ElementsAreArray(shipped)) << output;
    // The log marks each error and exception at the start of its line.
    EXPECT_THAT(Testing::ErrorLines(output), IsEmpty()) << output;
    EXPECT_THAT(output, HasSubstr("Load Succeeded levelpack2"));
    EXPECT_FALSE(std::filesystem::is_empty(data.Path() / "bundles" / "levelpack2"));

    const std::vector<Engine::Json> reports = ReadReports(data.Path());
    EXPECT_THAT(ValuesOf(reports, "start", "device_model"), ElementsAre(Not(IsEmpty())));
    std::vector<std::string> reported;
    for (const int level : shipped) {
        reported.push_back(std::to_string(level - 1));
    }
    EXPECT_THAT(ValuesOf(reports, "level_complete", "level"), ElementsAreArray(reported));
    EXPECT_THAT(ValuesOf(reports, "level_complete", "failed_to_complete"), Each("false"));
    EXPECT_THAT(ValuesOf(reports, "log_performance", "mem"), SizeIs(ShippedLevels));
    EXPECT_THAT(ValuesOf(reports, "log_record", "type"), Contains("log"));
}

/// The bot plays the strike-five run from a new installation, each level started as the event's map starts it, at the
/// game's own pace and at a scale of 50, and wins each in its time without extra time or a rescue. Each speed is a test
/// of its own, so that the one at the game's pace has ctest's whole time on a busy machine.
class StrikeFiveBotRunTest : public testing::TestWithParam<int> {};

TEST_P(StrikeFiveBotRunTest, WinsEveryStrikeFiveLevelInTimeWithoutHelp) {
    constexpr int StrikeFiveLevels = 5;
    const int scale = GetParam();
    const Testing::TemporaryFolder data;
    Testing::ChildProcess game(
        {Testing::BuiltProgram("brassvale"), "--headless", "--data-dir", data.Path().string(), "--script", "-"});
    std::string script;
    for (int level = 0; level < StrikeFiveLevels; ++level) {
        script += Engine::Format("strike {0}\nbot 1 {1}\n", level, scale);
    }
    // Five levels of up to three minutes each, played frame by frame at the game's own pace.
    constexpr double PatienceSeconds = 900;
    ASSERT_TRUE(game.Play(script, PatienceSeconds)) << game.GetOutput();
    ASSERT_EQ(game.Finish(), 0) << game.GetOutput();

    const std::string output = game.GetOutput();
    EXPECT_THAT(LevelsWonUnaided(output, "strike-five "), ElementsAre(0, 1, 2, 3, 4)) << "at scale " << scale << "\n"
                                                                                      << output;
    EXPECT_THAT(Testing::StrikeFiveErrorLines(output), IsEmpty()) << output;
    EXPECT_THAT(output, HasSubstr("Load Succeeded levelpack_strike5_1"));
}

INSTANTIATE_TEST_SUITE_P(Speeds, StrikeFiveBotRunTest, testing::Values(1, 50),
                         [](const testing::TestParamInfo<int>& info) { return "Scale" + std::to_string(info.param); });

/// A level chosen right after a win is the one played next, and the bot wins the first level again with the cottage
/// that it no longer needs left as it is.
TEST(BotRunTest, PlaysTheFirstLevelAgainAfterWinningItAndTheNext) {
    const Testing::TemporaryFolder data;
    Testing::ChildProcess game({Testing::BuiltProgram("brassvale"), "--headless", "--data-dir", data.Path().string(),
                                "--server", "none", "--script", "-"});
    constexpr double PatienceSeconds = 300;
    ASSERT_TRUE(game.Play("bot 2\nlevel 1\nbot 1\n", PatienceSeconds)) << game.GetOutput();
    ASSERT_EQ(game.Finish(), 0) << game.GetOutput();

    const std::string output = game.GetOutput();
    const std::regex ended(R"(level (\d+) (\w+) in [\d.]+ s of \d+, extra time 0, rescues 0)");
    std::vector<std::string> lines;
    for (auto line = std::sregex_iterator(output.begin(), output.end(), ended); line != std::sregex_iterator();
         ++line) {
        lines.push_back((*line)[1].str() + " " + (*line)[2].str());
    }
    EXPECT_THAT(lines, ElementsAre("1 won", "2 won", "1 won")) << output;
    EXPECT_THAT(Testing::ErrorLines(output), IsEmpty()) << output;
}

/// The command returns only once the won level is saved: a game that ends at once, with no chance to save, still
/// starts next time at the level after it.
TEST(BotRunTest, ReturnsOnceTheWonLevelIsSaved) {
    const Testing::TemporaryFolder data;
    Testing::ChildProcess game({Testing::BuiltProgram("brassvale"), "--headless", "--data-dir", data.Path().string(),
                                "--server", "none", "--script", "-"});
    constexpr double PatienceSeconds = 300;
    ASSERT_TRUE(game.Play("bot 1\n", PatienceSeconds)) << game.GetOutput();
    game.Kill();
    EXPECT_THAT(game.GetOutput(), HasSubstr("level 1 won"));
    EXPECT_EQ(SavedCurrentLevel(data.Path()), "1") << game.GetOutput();
}

}  // namespace
}  // namespace Game
