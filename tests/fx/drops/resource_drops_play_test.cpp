#include "engine/assets/templates/scene_loading.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/text/text.h"
#include "fx/drops/fx_drop_resources_manager.h"
#include "fx/floating/fx_floating_resources_manager.h"
#include "map/tasks/task.h"
#include "tests/level/play/play_test.h"
#include "tests/support/screenshot.h"
#include "workers/worker.h"

namespace Game {
namespace {

using namespace testing;

/// The first level's gathering and spending, with the HUD, the map and the camera of the real game.
class ResourceDropsPlayTest : public Testing::PlayTest {
protected:
    void SetUp() override { Play(0); }

    static FXDropResourcesManager& Drops() { return Get<FXDropResourcesManager>(); }
    static FXFloatingResourcesManager& Labels() { return Get<FXFloatingResourcesManager>(); }
    static int Icons() { return Get<FXDroppableResource::Pool>().GetOutCount(); }

    template <class Label>
    static std::vector<std::string> Texts() {
        std::vector<std::string> texts;
        for (Label* label : Level().GetComponentsInChildren<Label>()) {
            texts.push_back(label->GetText().GetText());
        }
        return texts;
    }
};

TEST_F(ResourceDropsPlayTest, BerriesCarriedHomeFlyIntoTheirCounterWithTheirCountAboveTheCottage) {
    const std::shared_ptr<Task> berries = Order("berry_bush");
    ASSERT_NE(berries, nullptr);
    const int before = Stock(EResourceType::Food);
    ASSERT_TRUE(StepUntil([&] { return Stock(EResourceType::Food) > before; }, 60));
    const int given = Stock(EResourceType::Food) - before;
    StepSeconds(0.3);
    EXPECT_GT(Drops().GetFlyingCount(), 3);
    EXPECT_THAT(Texts<FXFloatingResource>(), ElementsAre("+" + std::to_string(given)));
    const Testing::Screenshot shot("fx_drops_berries_home");

    StepSeconds(1.5);
    EXPECT_EQ(Icons(), 0) << "every icon went back";
    EXPECT_EQ(Labels().GetLabelCount(), 0);
}

TEST_F(ResourceDropsPlayTest, ATaskThatPaysShowsItsCostOverItsObjectAndIconsFlyToItFromTheHud) {
    const std::shared_ptr<Task> stump = Order("stump");
    ASSERT_NE(stump, nullptr);
    ASSERT_FALSE(stump->GetBorrowedResources().empty());
    // The cost is taken when the first worker takes the task.
    ASSERT_TRUE(StepUntil([] { return !Texts<FXNegativeFloatingResource>().empty(); }, 10));
    const ResourceStack cost = stump->GetBorrowedResources().front();
    EXPECT_THAT(Texts<FXNegativeFloatingResource>(), ElementsAre("-" + std::to_string(cost.ResourceCount)));
    EXPECT_GT(Icons(), 0);
    StepSeconds(2.2);
    EXPECT_EQ(Icons(), 0);
    EXPECT_EQ(Labels().GetLabelCount(), 0);
}

TEST_F(ResourceDropsPlayTest, LeavingTheLevelMidFlightStopsEveryCallAndTheLevelsPoolsStayDrained) {
    // Several calls at once, each with its own routine, which are still sending when the level goes.
    const ResourceStacks lots = {{9, EResourceType::Food}, {9, EResourceType::Wood}, {9, EResourceType::Food}};
    Drops().DropResources({0, 0, 0}, lots, false, false);
    Drops().DropResources({1, 0, 0}, lots, true, true);
    Drops().SpendResources({2, 0, 0}, lots, 0.5f);
    Labels().DropResources({0, 0, 0}, lots, false);
    Labels().SpendResources({1, 0, 0}, lots);
    StepSeconds(0.15);
    ASSERT_GT(Icons(), 0);
    ASSERT_GT(Labels().GetLabelCount(), 0);

    // The level ends its services first: from then on no routine may take from its pools.
    Drops().Dispose();
    Labels().Dispose();
    EXPECT_EQ(Icons(), 0);
    EXPECT_EQ(Labels().GetLabelCount(), 0);
    StepSeconds(0.5);
    EXPECT_EQ(Icons(), 0) << "every call stopped, not only the latest";
    EXPECT_EQ(Get<FXFloatingResource::Pool>().GetOutCount() + Get<FXNegativeFloatingResource::Pool>().GetOutCount(), 0);

    // And the scene goes, which the sanitizers watch.
    Drops().DropResources({0, 0, 0}, lots, false, false);
    StepSeconds(0.1);
    Scenes::Load("empty");
    StepSeconds(1.5);
    TakeErrors();
}

}  // namespace
}  // namespace Game
