#include <chrono>

#include "tests/support/child_process.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/test_web_server.h"

namespace Game {
namespace {

using namespace testing;

/// A server that fails in one way for every request.
enum class Failure { Absent, Hanging, Error, Rubbish };

/// The game itself, on a server that never answers as it should: it must reach the menu within its time-outs, its
/// probe must say that the content network is down (or, for rubbish, up: any text counts), and its clock must not be
/// trusted.
class UnreliableServerStartTest : public TestWithParam<Failure> {
protected:
    std::string StartServer() {
        if (GetParam() == Failure::Absent) {
            return "http://127.0.0.1:1";
        }
        _server.Routes.set_pre_routing_handler([](const httplib::Request&, httplib::Response& response) {
            switch (GetParam()) {
                case Failure::Hanging:
                    std::this_thread::sleep_for(std::chrono::seconds(12));
                    break;
                case Failure::Error:
                    response.status = 500;
                    break;
                default:
                    response.set_content("\x1f\x8b<html>{{{ not what you asked for", "application/json");
            }
            return httplib::Server::HandlerResponse::Handled;
        });
        return _server.Start();
    }

    Testing::TemporaryFolder Data;

private:
    Testing::TestWebServer _server;
};

TEST_P(UnreliableServerStartTest, TheGameReachesTheMenuWithinItsTimeOuts) {
    const auto start = std::chrono::steady_clock::now();
    Testing::ChildProcess game({Testing::BuiltProgram("brassvale"), "--headless", "--data-dir", Data.Path().string(),
                                "--server", StartServer(), "--script", "-"});
    ASSERT_TRUE(game.Play("wait 20\n")) << game.GetOutput();
    EXPECT_EQ(game.Finish(30), 0) << game.GetOutput();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(60));

    const std::string output = game.GetOutput();
    EXPECT_THAT(output, HasSubstr("MenuState: Menu state start"));
    EXPECT_THAT(output, HasSubstr("NetworkManager: Current network availability status: "));
    EXPECT_THAT(output,
                HasSubstr(GetParam() == Failure::Rubbish ? "availability status: True" : "availability status: False"));
    EXPECT_THAT(output, HasSubstr("NetworkTimeManager: Network time synchronized: False"));
    EXPECT_THAT(output, Not(HasSubstr("Network time synchronized: True")));
}

std::string NameOf(const TestParamInfo<Failure>& info) {
    static const std::string names[] = {"Absent", "Hanging", "Error", "Rubbish"};
    return names[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Failures, UnreliableServerStartTest,
                         Values(Failure::Absent, Failure::Hanging, Failure::Error, Failure::Rubbish), NameOf);

}  // namespace
}  // namespace Game
