#include "app/server_link.h"
#include "content/network/network_manager.h"
#include "engine/net/http.h"
#include "map/resources/i_resource_manager.h"
#include "map/tasks/task_signals.h"
#include "tests/level/authoring/level_test.h"

namespace Game {
namespace {

using namespace testing;

/// With the server gone, the shipped levels still play.
class OfflinePlayTest : public Testing::LevelTest {
protected:
    // Nothing listens on the first port.
    void SetUp() override { Engine::Http::SetAlias(ServerAddress, {.Target = "http://127.0.0.1:1"}); }
};

TEST_F(OfflinePlayTest, TheFirstLevelPlaysWithoutAServer) {
    PlayLevel(0);
    const int food = Get<IResourceManager>().GetResourceCount(EResourceType::Food);

    Tap("berry_bush");
    const bool isCarriedHome =
        StepUntil([&] { return Get<IResourceManager>().GetResourceCount(EResourceType::Food) > food; }, 40);

    EXPECT_TRUE(isCarriedHome);
    EXPECT_FALSE(Get<NetworkManager>().IsNetworkAvailability());
}

}  // namespace
}  // namespace Game
