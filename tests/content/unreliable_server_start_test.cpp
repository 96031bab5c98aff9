#include <chrono>

#include "tests/content/unreliable_server.h"
#include "tests/support/child_process.h"
#include "tests/support/temporary_folder.h"

namespace Game {
namespace {

using namespace testing;
using Testing::ServerFailure;

/// The game itself, on a server that never answers as it should: a new player must reach the intro comic and its
/// consent within the time-outs, the probe must say that the content network is down (or, for rubbish, up: any text
/// counts), and the clock must not be trusted.
class UnreliableServerStartTest : public TestWithParam<ServerFailure> {
protected:
    Testing::TemporaryFolder Data;
    Testing::UnreliableServer Server;
};

TEST_P(UnreliableServerStartTest, ANewPlayerMeetsTheIntroWithinItsTimeOuts) {
    const auto start = std::chrono::steady_clock::now();
    Testing::ChildProcess game({Testing::BuiltProgram("brassvale"), "--headless", "--data-dir", Data.Path().string(),
                                "--server", Server.Start(GetParam(), 12), "--script", "-"});
    ASSERT_TRUE(game.Play("wait 20\n")) << game.GetOutput();
    EXPECT_EQ(game.Finish(30), 0) << game.GetOutput();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(60));

    const std::string output = game.GetOutput();
    EXPECT_THAT(output, HasSubstr("ComicsState: Intro scene loaded"));
    EXPECT_THAT(output, HasSubstr("ShowWindow: GenericDialogBigWindow"));
    EXPECT_THAT(output, HasSubstr("NetworkManager: Current network availability status: "));
    EXPECT_THAT(output, HasSubstr(GetParam() == ServerFailure::Rubbish ? "availability status: True"
                                                                       : "availability status: False"));
    EXPECT_THAT(output, HasSubstr("NetworkTimeManager: Network time synchronized: False"));
    EXPECT_THAT(output, Not(HasSubstr("Network time synchronized: True")));
}

INSTANTIATE_TEST_SUITE_P(Failures, UnreliableServerStartTest,
                         Values(ServerFailure::Absent, ServerFailure::Hanging, ServerFailure::Error,
                                ServerFailure::Rubbish),
                         Testing::NameOf);

}  // namespace
}  // namespace Game
