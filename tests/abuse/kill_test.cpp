#include <random>
#include <regex>
#include <thread>

#include <gmock/gmock.h>

#include "tests/abuse/abuse_run.h"
#include "tests/abuse/chest_ledger.h"
#include "tests/abuse/saved_progress.h"
#include "tests/support/child_process.h"

namespace Testing {
namespace {

using namespace testing;

/// The game's levels. Past the last one the bot starts again from where it began, taking the progress back as a
/// developer would, so it is asked for no more than are left.
const int LevelCount = static_cast<int>(GameLevels().size());

/// Fast enough for many levels in a short run; the bot still wins them at this scale.
std::string PlayOn(const SavedProgress& saved) {
    return "bot " + std::to_string(LevelCount - saved.Level) + " 50\n";
}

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

/// Plays on the folder until the script ends, and reads what the game saved. Its log goes into the ledger.
/// A new folder takes the experiments that the luck of its first run draws, which change rewards, so a player to
/// compare with starts with the same seed as the killed game's first round.
SavedProgress PlayThrough(const TemporaryFolder& data, const std::string& script, ChestLedger& ledger) {
    ChildProcess game(HeadlessGame(data.Path(), AbuseSeed() + 1));
    EXPECT_TRUE(game.Play(script)) << game.GetOutput();
    EXPECT_EQ(game.Finish(), 0) << game.GetOutput();
    ledger.Add(game.GetOutput());
    return SavedProgress::Read(data.Path());
}

TEST(KillTest, AGameKilledWhileTheBotPlaysStartsAgainWithNoLevelLostAndNoRewardTwice) {
    const TemporaryFolder data;
    std::mt19937 chance(static_cast<unsigned>(AbuseRounds(3) + AbuseSeed()));
    std::uniform_int_distribution<int> milliseconds(300, 6000);
    SavedProgress saved;
    ChestLedger ledger;
    for (int round = 0; round < AbuseRounds(3) && saved.Level < LevelCount; ++round) {
        ChildProcess game(HeadlessGame(data.Path(), AbuseSeed() + round + 1));
        game.Write(PlayOn(saved));
        const int moment = milliseconds(chance);
        std::this_thread::sleep_for(std::chrono::milliseconds(moment));
        game.Kill();

        const SavedProgress before = saved;
        saved = SavedProgress::Read(data.Path());
        ledger.Add(game.GetOutput());
        const std::string trace = "killed after " + std::to_string(moment) + " ms in round " + std::to_string(round) +
                                  " of seed " + std::to_string(AbuseSeed());
        EXPECT_GE(saved.Level, std::max(before.Level, LastWonLevel(game.GetOutput()))) << trace << game.GetOutput();
        // Stars still in flight to the chest when the game ends are forfeit, as when the player leaves the window
        // early; every star that landed stays, and no level pays twice.
        EXPECT_THAT(saved.Chest(), AllOf(Ge(ledger.Saved()), Le(ledger.Earned()))) << trace;
        EXPECT_THAT(ErrorLines(game.GetOutput()), IsEmpty()) << trace;
    }

    // It starts again, plays one more level to its end, and is as rich as a player who was never interrupted: no
    // reward was lost with the game, nor paid again when it came back. The stars of a win depend on the time left,
    // which differs with the luck of each run, so the chest is held against what the killed game's own wins paid.
    const SavedProgress killed = saved.Level < LevelCount ? PlayThrough(data, PlayOneLevel, ledger) : saved;
    RecordProperty("LevelReached", killed.Level + 1);
    EXPECT_THAT(killed.Chest(), AllOf(Ge(ledger.Saved()), Le(ledger.Earned()))) << killed;
    const TemporaryFolder uninterrupted;
    ChestLedger uninterruptedLedger;
    const SavedProgress expected =
        PlayThrough(uninterrupted, "bot " + std::to_string(killed.Level) + " 50\nwait 2\n", uninterruptedLedger);
    EXPECT_EQ(killed.Level, expected.Level);
    EXPECT_EQ(killed.Coins, expected.Coins) << killed << "\nagainst\n" << expected;
    // Played through, the chest holds every star that its wins paid.
    EXPECT_EQ(expected.Chest(), uninterruptedLedger.Earned()) << expected;
}

}  // namespace
}  // namespace Testing
