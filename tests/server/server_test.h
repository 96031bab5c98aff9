#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "engine/data/json.h"
#include "server/server_options.h"
#include "tests/server/server_client.h"
#include "tests/server/server_setups.h"
#include "tests/support/temporary_folder.h"

namespace Testing {

/// A test of the server's services, run in each setup that its suite names: a folder of its own, the setup's servers
/// on it, a clock that the test moves, and a client.
///
///     class TeamsTest : public Testing::ServerTest {
///     protected:
///         TeamsTest() { Start(); }
///     };
///
///     INSTANTIATE_TEST_SUITE_P(Setups, TeamsTest, testing::Values(ServerSetup::Sqlite, ServerSetup::Postgres),
///                              Testing::SetupName);
class ServerTest : public testing::TestWithParam<ServerSetup> {
protected:
    /// What the servers of every test start with: the folder's data and content, four threads, the test's clock, and
    /// ids that repeat from run to run.
    Server::ServerOptions Options();
    /// Starts the servers, or starts them again on the same database, and points the client at them.
    void Start(const Server::ServerOptions& options);
    void Start() { Start(Options()); }

    /// The profile of the player whose anonymous id is 32 of this character.
    std::string ProfileOf(char player) const;
    /// The whole reply of a cloud script that the player runs.
    Engine::Json Script(const std::string& session, const std::string& name, const Engine::Json& data) const;

    TemporaryFolder Folder;
    ServerSet Servers{GetParam(), Folder.Path()};
    std::atomic<std::int64_t> Now = 1'700'000'000'000;
    std::optional<ServerClient> Client;
};

/// Names a test of a setup after the setup, as "Postgres".
std::string SetupName(const testing::TestParamInfo<ServerSetup>& info);

}  // namespace Testing
