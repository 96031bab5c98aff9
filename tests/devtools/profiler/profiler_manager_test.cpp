/*
 * Drives the profiler with frames of chosen length and checks its two jobs. One gathers frames
 * into windows of half a second and publishes rates through static fields and an event. The other
 * times named zones within a named profiler, from entering to leaving, until the profiler is
 * finished and its records are gone.
 */
#include "devtools/profiler/profiler_manager.h"

#include "tests/app/game_test.h"

namespace Game {
namespace {

using namespace testing;
using Testing::GameTest;

class ProfilerManagerTest : public GameTest {
protected:
    void SetUp() override {
        // Static figures outlive a test, so each one starts by clearing what the last left behind.
        ProfilerManager::FrameCount = 0;
        ProfilerManager::FPS = ProfilerManager::MinFPS = ProfilerManager::MaxFPS = 0;
    }

    ProfilerManager& Profiler() {
        return LoadInstallers({"AnalyticsInstaller", "ProfilerManagerInstaller"}).Resolve<ProfilerManager>();
    }
};

TEST_F(ProfilerManagerTest, AWindowClosesAfterHalfASecond) {
    ProfilerManager& profiler = Profiler();
    std::vector<std::pair<float, float>> updates;
    // The average has to be read inside the listener: once the window is closed the frame count is
    // back at 0, and so is the average.
    profiler.onProfilerUpdated.Add(this,
                                   [&] { updates.emplace_back(ProfilerManager::FPS, ProfilerManager::AvgTime()); });

    // Twelve frames make 0.48 seconds and the thirteenth makes 0.52, which closes the window. The
    // rate is 13 / 0.52 = 25, while the average time takes the window as exactly half a second:
    // 1000 / (13 * 2) = 38.5 milliseconds, not 40.
    for (int frame = 0; frame < 13; ++frame) {
        StepOneFrameOf(0.04);
    }

    ASSERT_THAT(updates, SizeIs(1));
    EXPECT_NEAR(updates[0].first, 25, 0.01);
    EXPECT_NEAR(updates[0].second, 1000.0 / 26, 0.01);
    EXPECT_EQ(ProfilerManager::MinFPS, ProfilerManager::FPS);
    EXPECT_EQ(ProfilerManager::MaxFPS, ProfilerManager::FPS);
    EXPECT_EQ(ProfilerManager::FrameCount, 0);
    EXPECT_EQ(ProfilerManager::AvgTime(), 0);
}

TEST_F(ProfilerManagerTest, AnExtremeThatIsNotRenewedIsDroppedWithinAFewWindows) {
    Profiler();
    StepSeconds(0.6);  // a slow window first
    // 3.1 seconds at 10 frames a second, so several windows in a row are slow and the minimum has
    // to follow them down.
    for (int frame = 0; frame < 31; ++frame) {
        StepOneFrameOf(0.1);
    }
    const float slow = ProfilerManager::MinFPS;

    StepSeconds(3);

    EXPECT_LT(slow, 20);
    EXPECT_NEAR(ProfilerManager::MinFPS, 60, 1);
    EXPECT_NEAR(ProfilerManager::MaxFPS, 60, 1);
}

TEST_F(ProfilerManagerTest, TimesZonesAndForgetsTheProfilerWhenFinished) {
    ProfilerManager& profiler = Profiler();
    profiler.CreateNewProfiler("Load", true);
    profiler.Enter("Load", "A", false);
    profiler.Enter("Load", "A", true);  // starts again
    StepOneFrameOf(0.12);
    profiler.Exit("Load", "A");
    profiler.EnterLevel("Load", "B", 4, "Current", "LevelLoading", false);
    // Leaving a zone that was not entered is ignored and adds no record, as the list of zones
    // below shows.
    profiler.Exit("Load", "Unknown");
    StepOneFrameOf(0.03);

    // B has not been left, yet its record already holds the 30 milliseconds since it was entered.
    ProfilerRecords& records = profiler.GetConclusion("Load");
    std::vector<std::string> zones;
    for (const auto& [zone, record] : records) {
        zones.push_back(zone);
    }
    EXPECT_THAT(zones, ElementsAre("LoadAllTime", "A", "B"));
    EXPECT_THAT(records.At("A")->ToString(), StartsWith("time: 120ms\navgTime: "));
    EXPECT_THAT(records.At("B")->ToString(), StartsWith("level: 4\ntype: Current\nstate: LevelLoading\ntime: 30ms"));
    profiler.Finish("Load", true);
    // Entering a zone of a finished profiler does nothing. It must not bring the profiler back, or
    // the two lookups below would find it again.
    profiler.Enter("Load", "C", false);

    EXPECT_TRUE(HasLogged("[TimeProfiler][A] 120ms"));
    EXPECT_TRUE(HasLogged("[TimeProfiler][B] 30ms"));
    EXPECT_THROW(profiler.GetConclusion("Load"), std::out_of_range);
    EXPECT_THROW(profiler.Finish("Load", false), std::out_of_range);
}

}  // namespace
}  // namespace Game
