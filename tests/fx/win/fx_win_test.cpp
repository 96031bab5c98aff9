/*
 * Runs the collection of leftover seconds and resources after a won level, and compares what the
 * callbacks report with what is left on the timer and in the stock. Units leave the stock as they
 * are sent and are reported as they land, so the two sides differ while items are in flight. The
 * tests cover a full run, a partial one, a stock emptied by someone else and a skip. They also
 * cover counts with nothing behind them.
 */
#include "fx/win/fx_win.h"

#include "core/routines/async_manager.h"
#include "engine/container/signal_bus.h"
#include "level/timer/time_manager.h"
#include "level/timer/time_signals.h"
#include "map/resources/i_resource_manager.h"
#include "tests/level/goals/goal_level_test.h"

namespace Game {
namespace {

using namespace testing;

/// The win's collection on a level whose HUD is not there, so every flight starts at the origin.
class FXWinTest : public Fakes::GoalLevelTest {
protected:
    void StartWonLevel(int seconds) {
        // Set before the level starts, so that the start finds the time.
        Settings.FullTime = {seconds};
        StartLevel({"type=event\nevent=never\ncount=1"});
        // Sent before a collection begins, so that the countdown does not take seconds of its own
        // meanwhile.
        Bus().Fire(LevelTimerStopSignal{true});
    }

    static FXWin& Win() { return Get<FXWin>(); }
    static int Rest() { return Get<TimeManager>().GetRestTime(); }
    static int Stock(EResourceType type) { return Get<IResourceManager>().GetResourceCount(type); }
    static int Out() { return Get<FXDroppableResource::Pool>().GetOutCount(); }
    void Start(Routine routine) { Get<AsyncManager>().StartRoutine(std::move(routine).EndsWith(this)); }

    /// Flights without a HUD complain once an item.
    void ClaimMissingPanel(size_t items) {
        // The number must match exactly, so an unrelated error among them fails the test too.
        EXPECT_THAT(TakeErrors(), AllOf(SizeIs(items), Each(HasSubstr("FXWin: MRE _gamePlayPanel == null"))));
    }
};

TEST_F(FXWinTest, TheSecondsLeftTickOffOverTheAnimationAndNothingDividesByZero) {
    StartWonLevel(40);
    int collected = 0;
    bool done = false;
    Start(Win().CollectTime(2, 40, [&] { ++collected; }, [&] { done = true; }));
    StepSeconds(1);
    // 40 seconds over a 2 second animation make 20 a second, with a little room for frame
    // rounding.
    EXPECT_NEAR(collected, 20, 2);
    EXPECT_TRUE(StepUntil([&] { return done; }, 1.2));
    EXPECT_EQ(collected, 40);
    EXPECT_EQ(Rest(), 0);

    bool none = false;
    // The callback for each second is left empty, which must be accepted along with a count of 0.
    Start(Win().CollectTime(2, 0, {}, [&] { none = true; }));
    EXPECT_TRUE(none) << "a count of 0 completes at once";

    // No seconds are left to spread the animation over: one a frame, without a pause.
    bool overdrawn = false;
    Start(Win().CollectTime(2, 3, {}, [&] { overdrawn = true; }));
    // Three units at one a frame fit into four steps.
    Step(4);
    EXPECT_TRUE(overdrawn);
}

TEST_F(FXWinTest, UnitsLeaveInStockOrderAndTheRoutineEndsWithTheCountWhileTheRestStays) {
    StartWonLevel(60);
    Collect(EResourceType::Wood, 10);
    Collect(EResourceType::Bone, 5);
    std::vector<int> numbers;
    int landed = 0;
    bool done = false;
    // 8 of the 15 units are asked for. Wood was collected first and covers them all, which leaves
    // 2 wood and all 5 bones.
    Start(Win().CollectResourcesFromUI(
        1.5f, 8,
        [&](int number) {
            // Units are numbered from 1, and the number decides where each one flies to.
            numbers.push_back(number);
            return Vector3{static_cast<float>(number), 0, 0};
        },
        [&](int amount) { landed += amount; }, [&] { done = true; }));

    ASSERT_TRUE(StepUntil([&] { return done; }, 1));
    EXPECT_THAT(numbers, ElementsAre(1, 2, 3, 4, 5, 6, 7, 8));
    EXPECT_EQ(Stock(EResourceType::Wood), 2);
    EXPECT_EQ(Stock(EResourceType::Bone), 5);
    // The routine is done once the last unit has been sent; the flights still under way need a
    // moment more to land and report.
    StepSeconds(0.3);
    EXPECT_EQ(landed, 8);
    EXPECT_EQ(Out(), 0);
    ClaimMissingPanel(8);
}

TEST_F(FXWinTest, UnitsTakenFromTheStockMeanwhileAreNotTakenAgain) {
    // The win window sweeps the stock after its stars, while routines of later stars may still be sending.
    StartWonLevel(60);
    Collect(EResourceType::Wood, 10);
    int landed = 0;
    bool done = false;
    Start(Win().CollectResourcesFromUI(
        3, 10, [](int) { return Vector3{}; }, [&](int amount) { landed += amount; }, [&] { done = true; }));
    Step(3);
    // What left the stock in three frames is in flight or landed, and must still be reported after
    // the rest is spent below.
    const int sent = 10 - Stock(EResourceType::Wood);
    Spend(EResourceType::Wood, Stock(EResourceType::Wood));

    // Far less than the 3 seconds asked for: the routine ends early because the stock has run dry.
    ASSERT_TRUE(StepUntil([&] { return done; }, 1));
    EXPECT_EQ(Stock(EResourceType::Wood), 0);
    EXPECT_EQ(landed, sent);
    EXPECT_EQ(Out(), 0);
    TakeErrors();
}

TEST_F(FXWinTest, ASkipTakesTheWholeRestAtOnceAndReportsItInOneCall) {
    StartWonLevel(60);
    Collect(EResourceType::Wood, 10);
    Collect(EResourceType::Bone, 5);
    std::vector<int> reports;
    bool done = false;
    Start(Win().CollectResourcesFromUI(
        1.5f, 15, [](int) { return Vector3{}; }, [&](int amount) { reports.push_back(amount); }, [&] { done = true; }));
    Step(2);
    const int sent = 15 - Stock(EResourceType::Wood) - Stock(EResourceType::Bone);
    // At least one unit has to be out, or the skip would have no flight to cut short.
    ASSERT_GT(sent, 0);
    Win().SkipAnimation();
    ASSERT_TRUE(StepUntil([&] { return done; }, 0.2));

    // Flights cut short never report; the units not yet sent come in one call.
    EXPECT_EQ(reports.back(), 15 - sent);
    // If 2 units were sent before the skip, the last report is 13. Only the last one is compared,
    // as a unit that landed earlier may have reported by itself.
    EXPECT_EQ(Stock(EResourceType::Wood) + Stock(EResourceType::Bone), 0);
    EXPECT_EQ(Out(), 0);
    EXPECT_EQ(Win().GetFlyingCount(), 0);
    TakeErrors();

    bool empty = false;
    Start(Win().CollectResourcesFromUI(1.5f, 3, [](int) { return Vector3{}; }, {}, [&] { empty = true; }));
    // Three units are asked for, but the skip above has left none, so no step is needed.
    EXPECT_TRUE(empty) << "an empty stock completes at once";
}

}  // namespace
}  // namespace Game
