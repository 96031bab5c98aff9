#include <gmock/gmock.h>

#include "tests/abuse/abuse_run.h"
#include "tests/support/child_process.h"

namespace Testing {
namespace {

using namespace testing;
namespace fs = std::filesystem;

/// Five levels won, with their stars, coins, lessons and dialogues behind the player.
constexpr char ReachTheMiddle[] = "bot 5 50\nwait 2\n";

/// Restless taps, holds and keys anywhere, from a new player's first screen and from a save in the middle of the game.
/// After them, back and the controls of the screen must lead to the home screen or a running level.
TEST(MonkeyTest, LeavesNoScreenWithoutAWayOutNorAnError) {
    const TemporaryFolder middle;
    {
        ChildProcess game(HeadlessGame(middle.Path(), 1));
        ASSERT_TRUE(game.Play(ReachTheMiddle)) << Tail(game.GetOutput());
        ASSERT_EQ(game.Finish(), 0) << Tail(game.GetOutput());
    }
    const struct {
        const char* Start;
        const fs::path* Played;
    } starts[] = {{"a new save", nullptr}, {"the middle of the game", &middle.Path()}};
    for (int seed = AbuseSeed() + 1; seed <= AbuseSeed() + AbuseRounds(1); ++seed) {
        for (const auto& start : starts) {
            const TemporaryFolder data;
            if (start.Played) {
                fs::copy(*start.Played, data.Path(), fs::copy_options::recursive);
            }
            ChildProcess game(HeadlessGame(data.Path(), seed));
            const std::string trace = std::string("seed ") + std::to_string(seed) + " from " + start.Start;
            EXPECT_TRUE(game.Play("monkey 100\nway-out\n")) << trace << game.GetOutput();
            EXPECT_EQ(game.Finish(), 0) << trace << game.GetOutput();
            EXPECT_THAT(ErrorLines(game.GetOutput()), IsEmpty()) << trace;
        }
    }
}

}  // namespace
}  // namespace Testing
