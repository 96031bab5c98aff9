#include <memory>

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
    /// On a free port, or on the port that it had before it went away.
    explicit StandaloneServer(const std::filesystem::path& dataFolder, const std::string& port = "0")
        : _process({BuiltProgram("brassvale-server"), "--port", port, "--data-dir", dataFolder.string()}) {
        EXPECT_TRUE(_process.WaitForOutput("\n")) << _process.GetOutput();
        const std::string output = _process.GetOutput();
        const size_t start = output.find("http://");
        _url = start == std::string::npos ? "" : output.substr(start, output.find('\n', start) - start);
    }

    const std::string& GetUrl() const { return _url; }
    std::string GetPort() const { return _url.substr(_url.rfind(':') + 1); }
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
    std::string port;
    {
        auto server = std::make_unique<StandaloneServer>(serverData.Path());
        port = server->GetPort();
        ChildProcess game(HeadlessGame(data.Path(), 1, {"--server", server->GetUrl()}));
        game.Write("bot 2 50\n");
        ASSERT_TRUE(game.WaitForOutput("Gameplay: new sub level")) << Tail(game.GetOutput());
        server->Kill();
        ASSERT_TRUE(game.WaitForOutput("level 2 won")) << Tail(game.GetOutput());
        // Back while the game waits for its next line, and found by the probe that follows; the save goes up at the
        // latest when the game goes to the background.
        server = std::make_unique<StandaloneServer>(serverData.Path(), port);
        game.Write("wait 40\nbackground\nforeground\nwait 3\n");
        EXPECT_EQ(game.Finish(), 0) << Tail(game.GetOutput());
        const std::string output = game.GetOutput();
        EXPECT_TRUE(Has(output, "Told the player: ui.common.error.offline")) << Tail(output);
        const size_t back = output.find("Told the player: ui.common.online_again");
        ASSERT_NE(back, std::string::npos) << Tail(output);
        EXPECT_TRUE(Has(output.substr(back), "BrainCloud save pushed")) << Tail(output);
        EXPECT_FALSE(Has(output, "\nexception: ")) << Tail(output);
        EXPECT_GE(SavedProgress::Read(data.Path()).Level, 2);
    }

    // The server comes back, and the game plays on from the same save.
    const int kept = SavedProgress::Read(data.Path()).Level;
    StandaloneServer server(serverData.Path(), port);
    ChildProcess game(HeadlessGame(data.Path(), 2, {"--server", server.GetUrl()}));
    ASSERT_TRUE(game.Play(PlayOneLevel)) << Tail(game.GetOutput());
    EXPECT_EQ(game.Finish(), 0) << Tail(game.GetOutput());
    EXPECT_EQ(SavedProgress::Read(data.Path()).Level, kept + 1);
}

}  // namespace
}  // namespace Testing
