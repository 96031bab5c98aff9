/*
 * Checks that each call to show an arrow takes one of its own from the pool, even at the same
 * position, and that it returns unasked.
 */
#include "fx/arrow/fx_arrow_manager.h"

#include "engine/ui/images/image.h"
#include "tests/level/goals/goal_level_test.h"

namespace Game {
namespace {

class FXArrowManagerTest : public Fakes::GoalLevelTest {
protected:
    void SetUp() override { StartLevel({"type=event\nevent=never\ncount=1"}); }
};

TEST_F(FXArrowManagerTest, EveryCallBouncesAnArrowOfItsOwnThatFadesInAndOutAndGoesBack) {
    auto& arrows = Get<FXArrowManager>();
    arrows.Show({2, 1, 0});
    arrows.Show({2, 1, 0});
    EXPECT_EQ(arrows.GetArrowCount(), 2);
    EXPECT_EQ(Get<FXArrow::Pool>().GetOutCount(), 2);

    // Brackets an arrow's life: both are out after 0.6 s and both are back after 0.6 + 0.65 = 1.25
    // s.
    StepSeconds(0.6);
    EXPECT_EQ(arrows.GetArrowCount(), 2);
    StepSeconds(0.65);
    EXPECT_EQ(arrows.GetArrowCount(), 0);
    EXPECT_EQ(Get<FXArrow::Pool>().GetOutCount(), 0);
}

}  // namespace
}  // namespace Game
