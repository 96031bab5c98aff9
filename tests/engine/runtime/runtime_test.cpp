/*
 * Tests how the runtime turns real frame time into scaled time, fixed steps and updates, and how
 * its random numbers repeat. Handlers added to the frame phases count what a step causes, and the
 * tests compare the counts with the clocks in Time. Scaled time is what the scale changes; real
 * time and the wall clock go on at their own pace. Handlers are registered under the test as their
 * owner, which is also the key for removing them.
 */
#include "engine/runtime/runtime.h"

#include <set>

#include "engine/data/format.h"
#include "engine/runtime/clock.h"
#include "engine/runtime/random.h"
#include "engine/runtime/time.h"
#include "tests/support/engine_test.h"

namespace Engine {
namespace {

using namespace testing;
using RuntimeTest = Testing::EngineTest;

TEST_F(RuntimeTest, TheScaleAffectsScaledTimeAndFixedStepsOnly) {
    int fixedSteps = 0;
    Runtime::On(FramePhase::FixedStep).Add(this, [&] { ++fixedSteps; });
    Runtime::Get<Clock>().SetWallClock(5'000);
    Time::SetScale(100);

    StepSeconds(1);

    // A scale of 100 yields 50 scaled seconds in one real second, so the scale has a ceiling. The
    // 2500 fixed steps are then 0.02 scaled seconds each.
    EXPECT_NEAR(Time::Scaled(), 50, 1e-3);
    EXPECT_NEAR(fixedSteps, 2500, 1);
    EXPECT_NEAR(Time::Real(), 1, 1e-6);
    // The wall clock was set to 5,000 ms, and one real second adds 1,000 whatever the scale.
    EXPECT_EQ(Time::UnixMilliseconds(), 6'000);
}

TEST_F(RuntimeTest, AFrameAtAHighScaleIsPlayedInShortStepsAndDrawnOnce) {
    struct Case {
        float Scale;
        double FrameSeconds;
        int Steps;
    };
    // A 60 Hz frame at a player's pace, at the bot's own pace, and fast; a long frame at a player's pace, and at a
    // scale that splits it into steps as long as the frame; then a stall, whose steps grow longer.
    for (const Case& frame : {Case{1, 1.0 / 60, 1}, Case{4, 1.0 / 60, 1}, Case{50, 1.0 / 60, 9}, Case{1, 0.3, 1},
                              Case{3, 0.3, 3}, Case{50, 1, 12}}) {
        SCOPED_TRACE(Format("scale {0}, a frame of {1} s", frame.Scale, frame.FrameSeconds));
        std::vector<float> steps;
        int draws = 0;
        int inputs = 0;
        Runtime::On(FramePhase::Update).Add(this, [&steps] { steps.push_back(Time::Delta()); });
        // Counts a draw only if an update came before it in this frame, so the order of the phases
        // is tested along with the number.
        Runtime::On(FramePhase::Draw).Add(this, [&draws, &steps] { draws += steps.empty() ? 0 : 1; });
        Runtime::On(FramePhase::Input).Add(this, [&inputs] { ++inputs; });
        Time::SetScale(frame.Scale);
        const double scaledBefore = Time::Scaled();
        const std::int64_t framesBefore = Time::Frame();

        StepOneFrameOf(frame.FrameSeconds);

        // The frame is cut to MaxFrameSeconds before it is scaled. At a scale of 50, a 60 Hz frame
        // plays 0.83 scaled seconds, in 9 equal steps of about 0.093.
        const double played = std::min(frame.FrameSeconds, double{Time::MaxFrameSeconds}) * frame.Scale;
        EXPECT_EQ(steps.size(), static_cast<size_t>(frame.Steps));
        EXPECT_EQ(inputs, frame.Steps);
        EXPECT_EQ(draws, 1);
        EXPECT_EQ(Time::Frame() - framesBefore, frame.Steps);
        EXPECT_NEAR(Time::Scaled() - scaledBefore, played, 1e-4);
        EXPECT_THAT(steps, Each(FloatNear(static_cast<float>(played / frame.Steps), 1e-5f)));
        // The handlers hold references to locals of this pass of the loop, so they must go before
        // the next pass, or they would write to dead variables.
        Runtime::On(FramePhase::Update).Remove(this);
        Runtime::On(FramePhase::Draw).Remove(this);
        Runtime::On(FramePhase::Input).Remove(this);
    }
}

TEST_F(RuntimeTest, ChanceRepeatsWithTheSeedAndIntegerRangesExcludeTheTop) {
    const auto draw = [] {
        std::vector<int> values(100);
        std::ranges::generate(values, [] { return Random::Range(-1, 2); });
        return values;
    };
    const std::vector<int> first = draw();
    Restart();

    // No seed is set here: a restart alone brings the sequence back to its beginning.
    EXPECT_EQ(draw(), first);
    EXPECT_THAT(std::set(first.begin(), first.end()), testing::ElementsAre(-1, 0, 1));
    // An empty range gives its lower end.
    EXPECT_EQ(Random::Range(3, 3), 3);
}

}  // namespace
}  // namespace Engine
