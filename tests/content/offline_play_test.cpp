/*
 * Plays the first shipped level once for each kind of server failure, with the server's address
 * aliased beforehand to a test server that fails in the way the parameter names.
 */
#include "app/server_link.h"
#include "engine/net/http.h"
#include "map/resources/i_resource_manager.h"
#include "tests/content/unreliable_server.h"
#include "tests/level/authoring/level_test.h"

namespace Game {
namespace {

using namespace testing;
using Testing::ServerFailure;

/// However the server fails, the shipped levels still play.
class OfflinePlayTest : public Testing::LevelTest, public WithParamInterface<ServerFailure> {
protected:
    void SetUp() override { Engine::Http::SetAlias(ServerAddress, {.Target = _server.Start(GetParam(), 5)}); }

private:
    Testing::UnreliableServer _server;
};

TEST_P(OfflinePlayTest, TheFirstLevelPlays) {
    PlayLevel(0);
    const int food = Get<IResourceManager>().GetResourceCount(EResourceType::Food);

    Tap("berry_bush");
    // The food is compared with the amount read after the level started, so only a gain during
    // play counts; a tap that brings nothing runs out the wait and gives false.
    const bool isCarriedHome =
        StepUntil([&] { return Get<IResourceManager>().GetResourceCount(EResourceType::Food) > food; }, 40);

    EXPECT_TRUE(isCarriedHome);
    TakeErrors();
}

INSTANTIATE_TEST_SUITE_P(Failures, OfflinePlayTest,
                         Values(ServerFailure::Absent, ServerFailure::Hanging, ServerFailure::Error,
                                ServerFailure::Rubbish),
                         Testing::NameOf);

}  // namespace
}  // namespace Game
