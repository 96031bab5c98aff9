#include "engine/assets/templates/template.h"
#include "engine/container/di_container.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "interactables/framework/state_controller.h"
#include "map/resources/i_resource_manager.h"
#include "map/tasks/task.h"
#include "tests/level/play/play_test.h"

namespace Game {
namespace {

/// Producers that no shipped level uses yet, set down in a real level at the end of one of its roads, in place of
/// what stood there, and worked as a player works them.
class ProducerKindsPlayTest : public Testing::PlayTest {
protected:
    void SetUp() override {
        // The fifth level: two wood in stock, and nothing else that makes or spends wood on its own.
        PlayWithoutTheScript(4);
    }

    /// Where the first woodpile stood: it is taken off the map first, and leaves its way point free.
    StateController& SpawnInPlaceOfTheWoodpile(const std::string& key) {
        SceneObject& woodpile = Object("woodpile");
        const Vector3 place = woodpile.GetPosition();
        SceneObject* parent = woodpile.GetParent();
        woodpile.RequireComponent<StateController>().SafeDestroy(0);
        Step();
        SceneObject& object = GetContainer().Instantiate(Asset<Template>(key), {.Parent = parent, .Position = place});
        object.SetName("spawned");
        Step();
        return object.RequireComponent<StateController>();
    }

    static void Give(int count, EResourceType type) { Get<IResourceManager>().Push({{count, type}}); }
};

TEST_F(ProducerKindsPlayTest, TheSpringGivesUntilItIsCappedAndThenShowsItsLid) {
    StateController& spring = SpawnInPlaceOfTheWoodpile("objects/production/spring");
    StepSeconds(5.5);
    EXPECT_EQ(Stock(EResourceType::Food), 1);

    const std::shared_ptr<Task> cap = Order("spawned");
    ASSERT_NE(cap, nullptr);
    ASSERT_TRUE(Finish(cap, 40));
    const int capped = Stock(EResourceType::Food);
    StepSeconds(11);
    EXPECT_EQ(Stock(EResourceType::Food), capped) << "a capped spring gives no more";
    EXPECT_EQ(StateOf("spawned"), "Capped");
    Give(2, EResourceType::Wood);
    Tap("spawned");
    StepSeconds(1);
    EXPECT_EQ(Stock(EResourceType::Wood), 2) << "a capped spring takes no second lid";
    EXPECT_EQ(spring.GetCurrentStateIndex(), 1);
}

TEST_F(ProducerKindsPlayTest, TheSawmillWithWorkerTakesWorkersOnItsTopLevelToo) {
    StateController& sawmill = SpawnInPlaceOfTheWoodpile("objects/production/sawmill_with_worker");
    Give(6, EResourceType::Food);
    for (int level = 1; level <= 2; ++level) {
        const std::shared_ptr<Task> upgrade = Order("spawned");
        ASSERT_NE(upgrade, nullptr) << "level " << level;
        ASSERT_TRUE(Finish(upgrade, 40));
        EXPECT_EQ(sawmill.GetCurrentStateIndex(), level);
    }
    const int before = Stock(EResourceType::Wood);
    const std::shared_ptr<Task> fetch = Order("spawned");
    ASSERT_NE(fetch, nullptr) << "its top level lets a worker fetch wood";
    ASSERT_TRUE(Finish(fetch, 40));
    EXPECT_GT(Stock(EResourceType::Wood), before);
    EXPECT_EQ(sawmill.GetCurrentStateIndex(), 2) << "there is no level above the top";
}

TEST_F(ProducerKindsPlayTest, TheSteamPressFeedsOnTheStockByItselfAndTakesNoWorker) {
    SpawnInPlaceOfTheWoodpile("objects/production/steam_press");
    EXPECT_EQ(Stock(EResourceType::Wood), 1) << "the press takes its wood the moment it stands in play";
    StepSeconds(6.5);
    EXPECT_EQ(Stock(EResourceType::Wood), 0);
    StepSeconds(7);
    EXPECT_EQ(Stock(EResourceType::Wood), 0) << "with no wood it waits, and takes none on credit";
    EXPECT_EQ(Order("spawned"), nullptr);
}

}  // namespace
}  // namespace Game
