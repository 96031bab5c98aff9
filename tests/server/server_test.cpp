/*
 * Ties a test's servers, clock and client together, and wraps the profile and script requests that
 * its suites build on.
 */
#include "tests/server/server_test.h"

namespace Testing {

using Engine::Json;

// The clock captures this and reads Now at each call, so moving Now takes effect in a running
// embedded server.
Server::ServerOptions ServerTest::Options() {
    return {.DataDirectory = Folder.Path() / "data",
            .ContentDirectory = Folder.Path() / "content",
            .ThreadCount = 4,
            .Clock = [this] { return Now.load(); },
            .Seed = 1};
}

void ServerTest::Start(const Server::ServerOptions& options) {
    Servers.Start(options);
    Client.emplace(Servers.GetUrl());
}

// Unlike LogIn this does not send mayCreate, so the fixtures call it after the player has logged
// in.
std::string ServerTest::ProfileOf(char player) const {
    const Json logIn = Json::Object({{"anonymousId", std::string(32, player)}});
    return Client->Post("authentication/anonymous", "", logIn.ToString())["data"]["profileId"].AsString();
}

Json ServerTest::Script(const std::string& session, const std::string& name, const Json& data) const {
    return Client->Post("script/run", session, Json::Object({{"scriptName", name}, {"scriptData", data}}).ToString());
}

std::string SetupName(const testing::TestParamInfo<ServerSetup>& info) {
    return NameOf(info.param);
}

}  // namespace Testing
