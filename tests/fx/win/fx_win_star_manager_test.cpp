/*
 * Sends win stars across the screen and checks where they come to rest and when they go back to
 * their pool. A landed star stops flying but stays out until the game leaves the victory state, so
 * the flying count and the pool's count are checked separately. State changes are fired straight
 * onto the bus.
 */
#include "fx/win/fx_win_star_manager.h"

#include "core/routines/async_manager.h"
#include "engine/container/signal_bus.h"
#include "engine/graphics/screen.h"
#include "engine/scene/scene_object.h"
#include "level/states/game_state_signals.h"
#include "tests/app/game_test.h"
#include "ui/framework/canvas/ui_global_canvas.h"

namespace Game {
namespace {

using namespace testing;

class FXWinStarManagerTest : public Testing::GameTest {
protected:
    void SetUp() override {
        LoadProject();
        SettleInTheMenu();
    }

    static FXWinStarManager& Stars() { return Get<FXWinStarManager>(); }
    static int Out() { return Get<FXWinStar::Pool>().GetOutCount(); }
    // The helper takes the old state first, while the signal holds the new one first.
    static void Leave(GameState from, GameState to) { Bus().Fire(GameStateChangedSignal{to, from}); }
};

TEST_F(FXWinStarManagerTest, StarsLeaveOneByOneAndRestAtTripleSizeInTheLowerLeft) {
    const Vector3 point = Stars().GetPoint();
    EXPECT_FLOAT_EQ(point.X, 0.2f * static_cast<float>(Screen::Width()));
    EXPECT_FLOAT_EQ(point.Y, 0.3f * static_cast<float>(Screen::Height()));

    int sent = 0;
    Get<AsyncManager>().StartRoutine(
        Stars().Show({{900, 600, 0}, {1000, 600, 0}, {1100, 600, 0}}, [&] { ++sent; }).EndsWith(this));
    // The routine runs up to its first wait inside the start, so one star has left before any
    // step. The others follow within 0.14 seconds of each other.
    EXPECT_EQ(sent, 1);
    StepSeconds(0.14);
    EXPECT_EQ(sent, 2);
    StepSeconds(0.14);
    EXPECT_EQ(sent, 3);

    StepSeconds(1);
    EXPECT_EQ(Stars().GetFlyingCount(), 0);
    EXPECT_EQ(Out(), 3);
    // Resting stars hang under a container on the global canvas, where they can be counted and
    // measured.
    const std::vector<SceneObject*> resting = Get<UIGlobalCanvas>().Object().Find("FXWinItems")->GetChildren();
    ASSERT_THAT(resting, SizeIs(3));
    for (const SceneObject* star : resting) {
        EXPECT_NEAR(star->GetPosition().X, point.X, 0.5f);
        EXPECT_NEAR(star->GetPosition().Y, point.Y, 0.5f);
        EXPECT_FLOAT_EQ(star->GetLocalScale().X, 3);
    }
}

TEST_F(FXWinStarManagerTest, LeavingTheWinReturnsEveryStarAndCutsFlightsShortButEnteringItDoesNothing) {
    Get<AsyncManager>().StartRoutine(Stars().Show({{900, 600, 0}, {1000, 600, 0}}, [] {}).EndsWith(this));
    StepSeconds(1.1);
    Leave(GameState::Gameplay, GameState::Victory);
    // Two stars have landed and must stay, as this change enters the victory state.
    EXPECT_EQ(Out(), 2);

    Get<AsyncManager>().StartRoutine(Stars().Show({{800, 500, 0}}, [] {}).EndsWith(this));
    Step(5);
    // Five frames in, the third star is in flight while the first two rest, so leaving has to
    // clear both kinds at once.
    EXPECT_EQ(Stars().GetFlyingCount(), 1);
    Leave(GameState::Victory, GameState::Menu);
    EXPECT_EQ(Out(), 0);
    EXPECT_EQ(Stars().GetFlyingCount(), 0);

    bool continued = false;
    // The flag and the manager come in as parameters, which the coroutine keeps in its own frame.
    // Captures would sit in the temporary lambda and be gone before the routine resumes.
    Get<AsyncManager>().StartRoutine([](bool& flag, FXWinStarManager& stars) -> Routine {
        co_await stars.Continue(nullptr, 3, {});
        flag = true;
    }(continued, Stars())
                                                                                    .EndsWith(this));
    // Even with a null first argument the routine waits once: the flag is unset right after the
    // start and set one step later.
    EXPECT_FALSE(continued);
    Step();
    EXPECT_TRUE(continued);
}

}  // namespace
}  // namespace Game
