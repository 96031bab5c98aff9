#include <random>
#include <regex>
#include <thread>

#include <gmock/gmock.h>

#include "tests/abuse/abuse_run.h"
#include "tests/abuse/saved_progress.h"
#include "tests/support/child_process.h"

namespace Testing {
namespace {

using namespace testing;

// Fast enough for many levels in a short run; the bot still wins them at this scale.
constexpr char PlayOn[] = "bot 12 50\n";

/// The highest level that the player saw won and that the game wrote down after that, from 1; 0 for none.
int LastWonLevel(const std::string& output) {
    const std::regex won(R"(level (\d+) won in[^\n]*\n(?:[^\n]*\n)*?[^\n]*ShowWindow: WinWindow\n(?:[^\n]*\n)*?)"
                         R"([^\n]*Save container to pref: save_data\n[^\n]*\n)");
    int last = 0;
    for (auto match = std::sregex_iterator(output.begin(), output.end(), won); match != std::sregex_iterator();
         ++match) {
        last = std::max(last, std::stoi((*match)[1]));
    }
    return last;
}

/// Plays on the folder until the script ends, and reads what the game saved.
SavedProgress PlayThrough(const TemporaryFolder& data, const std::string& script) {
    ChildProcess game(HeadlessGame(data.Path(), 1));
    EXPECT_TRUE(game.Play(script)) << game.GetOutput();
    EXPECT_EQ(game.Finish(), 0) << game.GetOutput();
    return SavedProgress::Read(data.Path());
}

TEST(KillTest, AGameKilledWhileTheBotPlaysStartsAgainWithNoLevelLostAndNoRewardTwice) {
    const TemporaryFolder data;
    std::mt19937 chance(static_cast<unsigned>(AbuseRounds(3)));
    std::uniform_int_distribution<int> milliseconds(300, 6000);
    SavedProgress saved;
    for (int round = 0; round < AbuseRounds(3); ++round) {
        ChildProcess game(HeadlessGame(data.Path(), round + 1));
        game.Write(PlayOn);
        const int moment = milliseconds(chance);
        std::this_thread::sleep_for(std::chrono::milliseconds(moment));
        game.Kill();

        const SavedProgress before = saved;
        saved = SavedProgress::Read(data.Path());
        const std::string trace = "killed after " + std::to_string(moment) + " ms in round " + std::to_string(round);
        EXPECT_GE(saved.Level, std::max(before.Level, LastWonLevel(game.GetOutput()))) << trace << game.GetOutput();
        EXPECT_THAT(ErrorLines(game.GetOutput()), IsEmpty()) << trace;
    }

    // It starts again, plays one more level to its end, and is as rich as a player who was never interrupted: no
    // reward was lost with the game, nor paid again when it came back.
    const SavedProgress killed = PlayThrough(data, PlayOneLevel);
    const TemporaryFolder uninterrupted;
    const SavedProgress expected = PlayThrough(uninterrupted, "bot " + std::to_string(killed.Level) + " 50\nwait 2\n");
    EXPECT_EQ(killed.Level, expected.Level);
    EXPECT_EQ(killed.Coins, expected.Coins) << killed << "\nagainst\n" << expected;
    // Stars still in flight to the chest when the game ends are forfeit, as when the player leaves the window early.
    EXPECT_LE(std::pair(killed.ChestsOpened, killed.ChestItems), std::pair(expected.ChestsOpened, expected.ChestItems))
        << killed << "\nagainst\n"
        << expected;
}

}  // namespace
}  // namespace Testing
