/*
 * Logs in anonymously from separate data folders and compares the raw answers, so a repeated
 * headless run must match down to the creation time.
 */
#include "app/server_link.h"

#include "engine/data/json.h"
#include "engine/net/http.h"
#include "engine/runtime/time.h"
#include "tests/support/engine_test.h"

namespace Game {
namespace {

using namespace Engine;

class ServerLinkTest : public Testing::EngineTest {
protected:
    HttpResponse LogInOnNewInstall(const char* folder, const std::string& choice) {
        // Set before the restart, so that the restarted game opens this folder and shares no data
        // with the previous login.
        Options.DataDirectory = DataFolder.Path() / folder;
        Restart();
        LinkServer(choice);
        StepSeconds(1);
        // The id is the same for each install, since a differing one could make the compared
        // bodies differ.
        const Json arguments = Json::Object({{"anonymousId", std::string(32, 'a')}, {"mayCreate", true}});
        const std::string url = std::string(ServerAddress) + "/backend/authentication/anonymous";
        const HttpCall call = Http::Send(HttpRequest::PostJson(url, arguments.ToString()));
        Step();
        return call.GetResponse();
    }
};

TEST_F(ServerLinkTest, AHeadlessRunGetsTheSameAnswersEveryTime) {
    const std::string first = LogInOnNewInstall("first", "").Body;
    EXPECT_EQ(Json::Parse(first)["data"]["createdAt"].AsInt64(), Time::UnixMilliseconds());
    EXPECT_EQ(LogInOnNewInstall("second", "").Body, first);
    EXPECT_TRUE(LogInOnNewInstall("offline", "none").IsConnectionError());
}

}  // namespace
}  // namespace Game
