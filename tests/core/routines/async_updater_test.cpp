/*
 * These tests start updaters, let engine time pass and check when their callbacks ran. Start and
 * Stop control one updater, while the static Collect stops the running ones that are not
 * persistent.
 */
#include "core/routines/async_updater.h"

#include "engine/runtime/time.h"
#include "tests/support/engine_test.h"

namespace Game {
namespace {

using AsyncUpdaterTest = Testing::EngineTest;

TEST_F(AsyncUpdaterTest, AnIntervalUpdaterWaitsItsDelayAndThenEachInterval) {
    std::vector<double> times;
    IntervalAsyncUpdater updater([&] { times.push_back(Engine::Time::Scaled()); }, 2, false, 1);
    EXPECT_FALSE(updater.IsActive());
    updater.Start();
    EXPECT_TRUE(updater.IsActive());
    StepSeconds(5.5);
    updater.Stop();
    // The calls fall at 1, 3 and 5 seconds. The next would come at 7, within these 3 extra
    // seconds, so a count of 3 proves that Stop worked.
    StepSeconds(3);

    EXPECT_FALSE(updater.IsActive());
    ASSERT_EQ(times.size(), 3);
    for (size_t index = 0; index < times.size(); ++index) {
        EXPECT_NEAR(times[index], 1 + 2.0 * index, 0.05);
    }
}

TEST_F(AsyncUpdaterTest, CollectStopsAllButThePersistentOnes) {
    int frames = 0;
    int lasting = 0;
    EveryFrameAsyncUpdater everyFrame([&] { ++frames; });
    EveryFrameAsyncUpdater persistent([&] { ++lasting; }, true);
    everyFrame.Start();
    persistent.Start();
    Step(3);
    EXPECT_EQ(frames, 4);  // once at the start, then once a frame

    BaseAsyncUpdater::Collect();
    Step(3);
    EXPECT_EQ(frames, 4);
    EXPECT_FALSE(everyFrame.IsActive());
    // The persistent updater had 4 calls before Collect and gets 3 more after it.
    EXPECT_EQ(lasting, 7);
    EXPECT_TRUE(persistent.IsActive());
}

}  // namespace
}  // namespace Game
