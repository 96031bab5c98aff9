#include <gmock/gmock.h>

#include "tests/abuse/abuse_run.h"
#include "tests/support/child_process.h"

namespace Testing {
namespace {

using namespace testing;

/// Restless taps, holds and keys anywhere, from a new player's first screen and from a save in the middle of the game.
/// After them, back and the controls of the screen must lead to the home screen or a running level.
TEST(MonkeyTest, LeavesNoScreenWithoutAWayOutNorAnError) {
    const struct {
        const char* Start;
        const char* Script;
    } starts[] = {{"a new save", ""}, {"the middle of the game", "level 6\n"}};
    const int rounds = AbuseRounds(1);
    for (int seed = 1; seed <= rounds; ++seed) {
        for (const auto& start : starts) {
            const TemporaryFolder data;
            ChildProcess game(HeadlessGame(data.Path(), seed));
            const std::string trace = std::string("seed ") + std::to_string(seed) + " from " + start.Start;
            EXPECT_TRUE(game.Play(std::string(start.Script) + "monkey 100\nway-out\n")) << trace << game.GetOutput();
            EXPECT_EQ(game.Finish(), 0) << trace << game.GetOutput();
            EXPECT_THAT(ErrorLines(game.GetOutput()), IsEmpty()) << trace;
        }
    }
}

}  // namespace
}  // namespace Testing
