/*
 * Runs bursts of flying icons and of like marks as routines over the global canvas, and counts how
 * many start, land and stay out of their pools. Icons return to the pool once they have faded, or
 * all together when the win is left, whereas marks remain where they land. A burst calls back once
 * as each icon or mark starts and once as it ends.
 */
#include "core/routines/async_manager.h"
#include "engine/container/signal_bus.h"
#include "engine/runtime/time.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/images/image.h"
#include "fx/icons/fx_flying_icon_manager.h"
#include "fx/icons/fx_like_manager.h"
#include "level/states/game_state_signals.h"
#include "tests/app/game_test.h"
#include "ui/framework/canvas/ui_global_canvas.h"

namespace Game {
namespace {

using namespace testing;

/// The bursts of icons and like marks over the global interface, in the menu.
class FXIconsTest : public Testing::GameTest {
protected:
    void SetUp() override {
        LoadProject();
        SettleInTheMenu();
    }

    static FXFlyingIconManager& Icons() { return Get<FXFlyingIconManager>(); }
    static FXLikeManager& Likes() { return Get<FXLikeManager>(); }
    // Show hands back a routine, which is started on the AsyncManager and tied to this fixture as
    // its owner.
    void Run(Routine routine) { Get<AsyncManager>().StartRoutine(std::move(routine).EndsWith(this)); }
};

TEST_F(FXIconsTest, ABurstOfThreeIconsLeaves012SecondsApartAndTheLastFliesLongest) {
    int started = 0;
    std::vector<double> landedAt;
    Run(Icons().Show(
        {200, 200, 0}, {900, 600, 0}, {}, 3, [&] { landedAt.push_back(Engine::Time::Scaled()); }, [&] { ++started; },
        false));
    // The first icon leaves while the routine is being started, before any frame is stepped. It is
    // the only one out, so the search below can find no other.
    EXPECT_EQ(started, 1);
    EXPECT_EQ(Get<FXFlyingIcon::Pool>().GetOutCount(), 1);
    FXFlyingIcon& first = *Get<UIGlobalCanvas>().Object().GetComponentInChildren<FXFlyingIcon>();
    EXPECT_FLOAT_EQ(first.GetIconImage().GetAlpha(), 0) << "it grows in from nothing";
    EXPECT_FLOAT_EQ(first.Object().GetLocalScale().X, 0);
    // The third icon leaves at 2 × 0.12 = 0.24 s.
    StepSeconds(0.26);
    EXPECT_EQ(started, 3);

    // The last icon needs 0.24 + 0.5 + 0.2 + 1.2 + 0.2 = 2.34 s, and 2.76 s will have passed.
    StepSeconds(2.5);
    ASSERT_EQ(landedAt.size(), 3);
    // 0.5 s growing, 0.2 s at rest, 1 s + 0.1 s for each icon before, 0.2 s fading; and 0.12 s later each.
    EXPECT_NEAR(landedAt[2] - landedAt[0], 0.24 + 0.2, 0.05);
    EXPECT_EQ(Get<FXFlyingIcon::Pool>().GetOutCount(), 0);
    EXPECT_EQ(Icons().GetFlyingCount(), 0);
}

TEST_F(FXIconsTest, LeavingTheWinMidBurstTakesBackEveryIconAndCallsNoFurtherEnd) {
    int landed = 0;
    Run(Icons().Show({200, 200, 0}, {900, 600, 0}, {}, 3, [&] { ++landed; }, {}, false));
    // By now all three have left and none has landed, since the first needs 1.9 s.
    StepSeconds(0.5);
    Bus().Fire(GameStateChangedSignal{GameState::Gameplay, GameState::Menu});
    EXPECT_EQ(Icons().GetFlyingCount(), 3) << "only leaving the win ends them";
    // The signal names the new state first and the old one second, so this is the departure from
    // the win; the one before it went from the menu into play.
    Bus().Fire(GameStateChangedSignal{GameState::Menu, GameState::Victory});
    EXPECT_EQ(Icons().GetFlyingCount(), 0);
    EXPECT_EQ(Get<FXFlyingIcon::Pool>().GetOutCount(), 0);
    StepSeconds(2.5);
    EXPECT_EQ(landed, 0);
}

TEST_F(FXIconsTest, LikeMarksOrStrikeFiveMarksFlyToTheUpperLeftAndStayWhereTheyLand) {
    for (const bool isLike : {true, false}) {
        // Marks of the first round are still out in the second, so only the increase is checked.
        const int before = Get<FXLike::Pool>().GetOutCount();
        int started = 0;
        int landed = 0;
        Run(Likes().Show({0, 0, 0}, 2, [&] { ++landed; }, [&] { ++started; }, isLike));
        StepSeconds(1.2);
        EXPECT_EQ(started, 2);
        EXPECT_EQ(landed, 2);
        EXPECT_EQ(Get<FXLike::Pool>().GetOutCount(), before + 2) << "the marks stay";
        for (FXLike* mark : Get<UIGlobalCanvas>().Object().GetComponentsInChildren<FXLike>()) {
            // A mark that has just landed stands at about three times its size, which tells this
            // round's marks from older ones.
            if (mark->Object().GetLocalScale().X > 2.9f) {
                EXPECT_EQ(mark->IsStrike5(), !isLike);
                EXPECT_NEAR(mark->Object().GetPosition().X, Likes().GetPoint().X, 11);
            }
        }
        // Shrinks the landed marks so that the next round passes over them; they are of the other
        // kind and would fail its IsStrike5 check.
        for (FXLike* mark : Get<UIGlobalCanvas>().Object().GetComponentsInChildren<FXLike>()) {
            mark->Object().SetLocalScale({1, 1, 1});
        }
    }
}

TEST_F(FXIconsTest, ABurstOfNoneShowsAndCallsNothing) {
    int called = 0;
    Run(Icons().Show({200, 200, 0}, {900, 600, 0}, {}, 0, [&] { ++called; }, [&] { ++called; }, false));
    Run(Likes().Show({0, 0, 0}, 0, [&] { ++called; }, [&] { ++called; }, true));
    StepSeconds(1);
    EXPECT_EQ(called, 0);
    // Neither pool has anything out, so the sum is zero only if no icon and no mark was taken.
    EXPECT_EQ(Get<FXFlyingIcon::Pool>().GetOutCount() + Get<FXLike::Pool>().GetOutCount(), 0);
}

}  // namespace
}  // namespace Game
