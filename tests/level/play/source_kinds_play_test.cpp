#include "interactables/kinds/sources/restoreable_state.h"
#include "map/tasks/task.h"
#include "save/save_manager.h"
#include "save/storage/save_storage.h"
#include "tests/level/play/play_test.h"

namespace Game {
namespace {

/// The sources of the shipped levels, worked in their own level as a player works them, past the level's bubbles.
class SourceKindsPlayTest : public Testing::PlayTest {
protected:
    void PlayPastTheBubbles(int level) {
        Play(level);
        Get<ISaveManager>().GetActiveStorage().SetSkipComics(true);
    }

    static RestoreableState& Source(const std::string& name) {
        return *Object(name).GetComponentInChildren<RestoreableState>();
    }
};

TEST_F(SourceKindsPlayTest, TheFishingPlatformGivesItsBasketAndFillsAgain) {
    PlayPastTheBubbles(3);
    const std::shared_ptr<Task> first = Order("platform");
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(Finish(first, 30));
    EXPECT_TRUE(StepUntil([] { return Stock(EResourceType::Food) == 2; }, 20));
    EXPECT_TRUE(Source("platform").IsRestore());
    EXPECT_EQ(Order("platform"), nullptr) << "an empty basket takes no order";

    EXPECT_TRUE(StepUntil([] { return Source("platform").IsReady(); }, 15));
    const std::shared_ptr<Task> second = Order("platform");
    ASSERT_NE(second, nullptr);
    ASSERT_TRUE(Finish(second, 30));
    const std::shared_ptr<Task> bush = Order("berry_bush");
    ASSERT_NE(bush, nullptr);
    EXPECT_TRUE(Finish(bush, 30));
}

}  // namespace
}  // namespace Game
