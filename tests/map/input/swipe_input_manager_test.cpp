#include "map/input/swipe_input_manager.h"

#include "engine/input/input_queue.h"
#include "level/states/game_manager.h"
#include "map/view/view_signals.h"
#include "tests/app/game_test.h"
#include "tests/map/level_scene.h"

namespace Game {
namespace {

using namespace testing;
using Testing::GameTest;

class SwipeInputManagerTest : public GameTest {
protected:
    void SetUp() override {
        LoadProject();
        // The start-up goes on in real time; its scene switches must be over before the test's own scene.
        SettleInTheMenu();
        Testing::LoadLevelScene({"SwipeInputManagerInstaller"});
        // Until the scene switch's cover has faded, it lies over the screen.
        StepSeconds(2);
    }

    void Swipe(Vector2 from, Vector2 to, double seconds) {
        InputQueue::PressFinger(1, from);
        Step();
        InputQueue::MoveFinger(1, Lerp(from, to, 0.5f));
        StepSeconds(seconds);
        InputQueue::ReleaseFinger(1, to);
        Step();
    }
};

TEST_F(SwipeInputManagerTest, AQuickLongSidewaysSwipeIsReportedOnce) {
    ASSERT_EQ(Get<GameManager>().GetCurrentState(), GameState::Menu);
    const auto& swipes = Record<InputSwipeSignal>();

    Swipe({600, 300}, {800, 330}, 0.1);
    Swipe({600, 300}, {400, 300}, 0.1);
    Swipe({600, 300}, {680, 300}, 0.1);
    Swipe({600, 200}, {700, 500}, 0.1);
    Swipe({600, 300}, {900, 300}, 0.6);

    ASSERT_EQ(swipes.size(), 2);
    EXPECT_EQ(swipes[0].Swipe, ESwipe::Right);
    EXPECT_EQ(swipes[1].Swipe, ESwipe::Left);
}

TEST_F(SwipeInputManagerTest, OnlyTheHomeScreenIsWatched) {
    const auto& swipes = Record<InputSwipeSignal>();
    Get<GameManager>().ChangeState(GameState::Gameplay);
    Swipe({600, 300}, {900, 300}, 0.1);
    EXPECT_THAT(swipes, IsEmpty());
}

}  // namespace
}  // namespace Game
