#include <gmock/gmock.h>

#include "tests/abuse/abuse_run.h"
#include "tests/abuse/saved_progress.h"
#include "tests/support/child_process.h"

namespace Testing {
namespace {

using namespace testing;

/// The game's server as its own program, so that it can go away while the game plays.
class StandaloneServer {
public:
    explicit StandaloneServer(const std::filesystem::path& dataFolder)
        : _process({BuiltProgram("brassvale-server"), "--port", "0", "--data-dir", dataFolder.string()}) {
        EXPECT_TRUE(_process.WaitForOutput("\n")) << _process.GetOutput();
        const std::string output = _process.GetOutput();
        const size_t start = output.find("http://");
        _url = start == std::string::npos ? "" : output.substr(start, output.find('\n', start) - start);
    }

    const std::string& GetUrl() const { return _url; }
    void Kill() { _process.Kill(); }

private:
    ChildProcess _process;
    std::string _url;
};

bool Has(const std::string& output, std::string_view text) {
    return output.find(text) != std::string::npos;
}

TEST(ServerAwayTest, WhenTheServerGoesAwayInALevelPlayGoesOnThePlayerIsToldAndTheProgressIsKept) {
    const TemporaryFolder data;
    const TemporaryFolder serverData;
    {
        StandaloneServer server(serverData.Path());
        ChildProcess game(HeadlessGame(data.Path(), 1, {"--server", server.GetUrl()}));
        game.Write("bot 2 50\nwait 3\n");
        ASSERT_TRUE(game.WaitForOutput("Gameplay: new sub level")) << Tail(game.GetOutput());
        server.Kill();
        EXPECT_EQ(game.Finish(), 0) << Tail(game.GetOutput());
        const std::string output = game.GetOutput();
        EXPECT_TRUE(Has(output, "level 2 won")) << Tail(output);
        EXPECT_TRUE(Has(output, "Told the player: ui.common.error.offline")) << Tail(output);
        EXPECT_FALSE(Has(output, "\nexception: ")) << Tail(output);
        EXPECT_GE(SavedProgress::Read(data.Path()).Level, 2);
    }

    // The server comes back, and the game plays on from the same save.
    const int kept = SavedProgress::Read(data.Path()).Level;
    StandaloneServer server(serverData.Path());
    ChildProcess game(HeadlessGame(data.Path(), 2, {"--server", server.GetUrl()}));
    ASSERT_TRUE(game.Play(PlayOneLevel)) << Tail(game.GetOutput());
    EXPECT_EQ(game.Finish(), 0) << Tail(game.GetOutput());
    EXPECT_EQ(SavedProgress::Read(data.Path()).Level, kept + 1);
}

}  // namespace
}  // namespace Testing
