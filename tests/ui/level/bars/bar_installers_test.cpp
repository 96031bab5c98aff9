/*
 * Checks that a played level declares the bar signals on its bus, and that a tap on a bush leads
 * to a restore signal there.
 */
#include <gmock/gmock.h>

#include "level/feedback/producing_signals.h"
#include "level/feedback/restoreable_signals.h"
#include "level/feedback/round_bar_signals.h"
#include "level/feedback/tap_bar_signals.h"
#include "tests/level/authoring/level_test.h"

namespace Game {
namespace {

class BarInstallersTest : public Testing::LevelTest {
protected:
    void SetUp() override { PlayLevel(0); }
};

TEST_F(BarInstallersTest, TheLevelDeclaresEveryBarThatItsObjectsReport) {
    const Engine::SignalBus& bus = Bus();
    EXPECT_TRUE(bus.IsDeclared<ProducingStartSignal>());
    EXPECT_TRUE(bus.IsDeclared<WorkerProducingStartSignal>());
    EXPECT_TRUE(bus.IsDeclared<RoundBarSpeedChangedSignal>());
    EXPECT_TRUE(bus.IsDeclared<RestoreableStopRestoreSignal>());
    EXPECT_TRUE(bus.IsDeclared<TapableBarUpdatedSignal>());
}

TEST_F(BarInstallersTest, APickedBushReportsItsRestoreToTheLevel) {
    // Recording starts before the tap, so a signal fired early is not missed. The list is held by
    // reference and fills while the level steps, which is what the wait below watches.
    const auto& starts = Record<RestoreableStartRestoreSignal>();

    Tap("berry_bush");

    EXPECT_TRUE(StepUntil([&] { return !starts.empty(); }, 40));
}

}  // namespace
}  // namespace Game
