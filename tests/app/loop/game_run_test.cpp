/*
 * Starts the game as a child process on the fixture's data folder, feeds it a script and returns
 * its output. Between runs the tests can change the stored save, and the dumps a script asks for
 * are read back afterwards.
 */
#include "tests/app/loop/game_run_test.h"

#include <regex>

#include "engine/data/files.h"
#include "engine/data/json.h"
#include "engine/data/sql/database.h"
#include "tests/support/child_process.h"

namespace Testing {

std::string GameRunTest::Run(const std::string& script, const std::string& server, double seconds) {
    std::vector<std::string> command{BuiltProgram("brassvale"), "--headless", "--data-dir", Data.Path().string()};
    if (!server.empty()) {
        command.insert(command.end(), {"--server", server});
    }
    command.insert(command.end(), {"--script", "-"});
    ChildProcess game(command);
    // These checks are not fatal, so Finish is still called after a script that failed, and the
    // output is returned for the caller's own checks.
    EXPECT_TRUE(game.Play(script, seconds)) << game.GetOutput();
    EXPECT_EQ(game.Finish(), 0) << game.GetOutput();
    return game.GetOutput();
}

void GameRunTest::ArriveAsANewPlayer() {
    const std::string output = Run("bot 1\n");
    ASSERT_THAT(output, testing::HasSubstr("level 1 won")) << output;
}

// Call it between runs, after one that has stored a Profile. The value goes in as a JSON string,
// numbers too: level 10 is "10".
void GameRunTest::SetSaved(const std::string& key, const std::string& value) const {
    Engine::Database preferences(Data.Path() / "preferences.db");
    auto row = preferences.Query("SELECT value FROM entries WHERE key = 'Profile'");
    ASSERT_TRUE(row.Next());
    Engine::Json save = Engine::Json::Parse(row.Text(0));
    save[key] = value;
    preferences.Run("UPDATE entries SET value = ? WHERE key = 'Profile'", save.ToString());
}

std::string GameRunTest::Dump(const std::string& name) const {
    return "dump " + (Dumps.Path() / (name + ".json")).string() + "\n";
}

std::map<std::string, std::string> GameRunTest::ReadDump(const std::string& name) const {
    std::map<std::string, std::string> shown;
    const Engine::Json dump = Engine::Json::Parse(Engine::ReadFile(Dumps.Path() / (name + ".json")));
    for (const Engine::Json& object : dump.Items()) {
        shown[object["path"].AsString()] = object["text"].AsString();
    }
    return shown;
}

int GameRunTest::CountOf(const std::string& output, std::string_view text) {
    int count = 0;
    // Matches do not overlap: "aa" is found twice in "aaaa". The text must not be empty, since the
    // search moves on by its length.
    for (size_t found = output.find(text); found != std::string::npos; found = output.find(text, found + text.size())) {
        ++count;
    }
    return count;
}

std::vector<std::string> GameRunTest::Faults(const std::string& output) {
    return ErrorLines(output);
}

}  // namespace Testing
