#include "engine/runtime/runtime.h"

#include <set>

#include "engine/runtime/clock.h"
#include "engine/runtime/random.h"
#include "engine/runtime/time.h"
#include "tests/support/engine_test.h"

namespace Engine {
namespace {

using RuntimeTest = Testing::EngineTest;

TEST_F(RuntimeTest, TheScaleAffectsScaledTimeAndFixedStepsOnly) {
    int fixedSteps = 0;
    Runtime::On(FramePhase::FixedStep).Add(this, [&] { ++fixedSteps; });
    Runtime::Get<Clock>().SetWallClock(5'000);
    Time::SetScale(100);

    StepSeconds(1);

    EXPECT_NEAR(Time::Scaled(), 50, 1e-3);
    EXPECT_NEAR(fixedSteps, 2500, 1);
    EXPECT_NEAR(Time::Real(), 1, 1e-6);
    EXPECT_EQ(Time::UnixMilliseconds(), 6'000);
}

TEST_F(RuntimeTest, ChanceRepeatsWithTheSeedAndIntegerRangesExcludeTheTop) {
    const auto draw = [] {
        std::vector<int> values(100);
        std::ranges::generate(values, [] { return Random::Range(-1, 2); });
        return values;
    };
    const std::vector<int> first = draw();
    Restart();

    EXPECT_EQ(draw(), first);
    EXPECT_THAT(std::set(first.begin(), first.end()), testing::ElementsAre(-1, 0, 1));
    EXPECT_EQ(Random::Range(3, 3), 3);
}

}  // namespace
}  // namespace Engine
