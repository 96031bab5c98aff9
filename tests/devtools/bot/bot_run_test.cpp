#include <filesystem>
#include <fstream>
#include <regex>

#include <gmock/gmock.h>

#include "engine/data/json.h"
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

/// The bot plays the shipped levels from a new installation, as a tester's run does, and reports them.
TEST(BotRunTest, WinsEveryShippedLevelInTimeWithoutHelpAndReportsItCleanly) {
    const Testing::TemporaryFolder data;
    Testing::ChildProcess game(
        {Testing::BuiltProgram("brassvale"), "--headless", "--data-dir", data.Path().string(), "--script", "-"});
    ASSERT_TRUE(game.Play("bot 2\n")) << game.GetOutput();
    ASSERT_EQ(game.Finish(), 0) << game.GetOutput();

    const std::string output = game.GetOutput();
    const std::regex won(R"(level (\d) won in ([\d.]+) s of (\d+), extra time 0, rescues 0)");
    std::vector<int> levels;
    for (auto line = std::sregex_iterator(output.begin(), output.end(), won); line != std::sregex_iterator(); ++line) {
        levels.push_back(std::stoi((*line)[1]));
        EXPECT_LT(std::stod((*line)[2]), std::stod((*line)[3])) << line->str();
    }
    EXPECT_THAT(levels, ElementsAre(1, 2)) << output;
    // The log marks each error and exception at the start of its line.
    EXPECT_FALSE(std::regex_search(output, std::regex("(^|\n)(error|exception): "))) << output;

    const std::vector<Engine::Json> reports = ReadReports(data.Path());
    EXPECT_THAT(ValuesOf(reports, "start", "device_model"), ElementsAre(Not(IsEmpty())));
    EXPECT_THAT(ValuesOf(reports, "level_complete", "level"), ElementsAre("0", "1"));
    EXPECT_THAT(ValuesOf(reports, "level_complete", "failed_to_complete"), Each("false"));
    EXPECT_THAT(ValuesOf(reports, "log_performance", "mem"), SizeIs(2));
    EXPECT_THAT(ValuesOf(reports, "log_record", "type"), Contains("log"));
}

}  // namespace
}  // namespace Game
