/*
 * Drives the timer with hand-picked time steps and checks its answers, the rest it reports and how
 * its repeat count is used up. The steps depend on each other within a test, since each tick
 * changes the rest that the next one starts from.
 */
#include "core/timing/timer.h"

#include "engine/runtime/time.h"
#include "tests/app/game_test.h"

namespace Game {
namespace {

using Testing::GameTest;

TEST(TimerTest, FiresOnceAndThenAnswersTrueUntilRestarted) {
    Timer timer(1, 1);
    EXPECT_FALSE(timer.Tick(0.25f));
    EXPECT_FALSE(timer.Tick(0.5f));
    EXPECT_TRUE(timer.Tick(0.5f));
    // The overshoot of a quarter second lengthens the next period.
    EXPECT_FLOAT_EQ(timer.GetRest(), 1.25f);
    // The single period is used up, so further ticks answer true and leave the rest alone.
    EXPECT_TRUE(timer.Tick(0.01f));
    EXPECT_TRUE(timer.Tick(0.01f));
    EXPECT_FLOAT_EQ(timer.GetRest(), 1.25f);

    timer.Restart(2);
    EXPECT_FALSE(timer.Tick(1.5f));
    EXPECT_FLOAT_EQ(timer.Progress(), 0.75f);
}

TEST(TimerTest, ANegativeCountRepeatsForEverAndZeroIsSpentAtOnce) {
    Timer repeating(1, -1);
    EXPECT_FALSE(repeating.Tick(0.75f));
    EXPECT_TRUE(repeating.Tick(0.75f));
    // 1.5 seconds passed in a period of 1; the overshoot of 0.5 is added to the next one.
    EXPECT_FLOAT_EQ(repeating.GetRest(), 1.5f);
    EXPECT_FALSE(repeating.Tick(1));
    EXPECT_TRUE(repeating.Tick(1));
    repeating.Restart(2);
    EXPECT_FLOAT_EQ(repeating.GetRest(), 2);
    EXPECT_FALSE(repeating.Tick(1.5f));
    EXPECT_TRUE(repeating.Tick(1));

    Timer spent(5, 0);
    // With no periods to run, even a tick of zero length answers true.
    EXPECT_TRUE(spent.Tick(0));
    EXPECT_FLOAT_EQ(spent.GetRest(), 5);
}

TEST(TimerTest, AppendBringsTheExpiryCloser) {
    Timer timer(1);
    timer.Tick(0.25f);
    timer.Append(0.5f);
    // 0.25 ticked, 0.5 appended and 0.25 ticked make up the full second.
    EXPECT_TRUE(timer.Tick(0.25f));
}

class FrameTimerTest : public GameTest {};

TEST_F(FrameTimerTest, WithoutATimeItTakesTheFrames) {
    // A frame has to pass first, or there might be no frame time to subtract.
    Step();
    ASSERT_GT(Engine::Time::Delta(), 0);
    Timer timer(2, 3);
    EXPECT_FALSE(timer.Tick());
    EXPECT_FLOAT_EQ(timer.GetRest(), 2 - Engine::Time::Delta());
}

}  // namespace
}  // namespace Game
