/*
 * Drives three kinds of timed bar by firing signals on the bus, stepping game time, and reading
 * the fill or the list of timeouts back from the bar managers. The fixture plays level 0 and picks
 * two states, Bush and Woodpile, as the owners by which bars are looked up. The signals come
 * straight from the test, so no worker has to act and the expected fills follow from the numbers
 * in the signals.
 */
#include <gmock/gmock.h>

#include "engine/container/signal_bus.h"
#include "engine/scene/scene_object.h"
#include "interactables/framework/base_state.h"
#include "interactables/kinds/sources/restoreable_state.h"
#include "level/feedback/producing_signals.h"
#include "level/feedback/restoreable_signals.h"
#include "level/feedback/round_bar_signals.h"
#include "level/states/game_manager.h"
#include "level/states/game_pause_manager.h"
#include "tests/level/authoring/level_test.h"
#include "tests/support/screenshot.h"
#include "ui/level/bars/producing_bar_manager.h"
#include "ui/level/bars/restoreable_bar_manager.h"
#include "ui/level/bars/round_bar_manager.h"

namespace Game {
namespace {

using namespace testing;

/// The bars over the objects of the first level, fed with the signals that the objects send.
class BarsTest : public Testing::LevelTest {
protected:
    void SetUp() override {
        PlayLevel(0);
        Bush = &Object("berry_bush").RequireComponentInChildren<BaseState>();
        Woodpile = &Object("woodpile").RequireComponentInChildren<BaseState>();
    }

    template <class Signal>
    void Fire(const Signal& signal) {
        Get<SignalBus>().Fire(signal);
    }

    // Gives -1 for a state without a bar. That lies outside the 0 to 1 range of a fill, so a
    // missing bar fails the comparison instead of being read through a null pointer.
    float ProducingFill(const BaseState* state) {
        const ProducingBar* bar = Get<ProducingBarManager>().Bars().GetBar(state);
        return bar ? bar->GetFill() : -1;
    }

    BaseState* Bush = nullptr;
    BaseState* Woodpile = nullptr;
};

TEST_F(BarsTest, AProducingBarFillsAtItsSpeedOnlyWhilePlayRuns) {
    // A length of 10 at speed 2 gives 2.5 * 2 / 10 = 0.5 after the first wait.
    Fire(ProducingStartSignal{Bush, 10, 2});
    Fire(RoundBarStartSignal{.State = Woodpile, .CurrentTime = 6, .Timeout = 8});
    StepSeconds(2.5);
    const Testing::Screenshot shot("bars_over_objects");
    EXPECT_NEAR(ProducingFill(Bush), 0.5f, 0.02f);

    Get<GamePauseManager>().SetGamePaused(true);
    StepSeconds(3);
    EXPECT_NEAR(ProducingFill(Bush), 0.5f, 0.02f);

    Get<GamePauseManager>().SetGamePaused(false);
    // The bar goes on from 5 of 10: two seconds at speed 4 add 8, which makes 13, and the fill is
    // capped at 1.
    Fire(ProducingSpeedChangedSignal{Bush, 4});
    StepSeconds(2);
    EXPECT_FLOAT_EQ(ProducingFill(Bush), 1) << "it stays full until its stop";

    Fire(ProducingStopSignal{Bush});
    EXPECT_FALSE(Get<ProducingBarManager>().Bars().Contains(Bush));
}

TEST_F(BarsTest, ARestoreBarFillsOutsidePlayUnlessPaused) {
    auto* source = dynamic_cast<RestoreableState*>(Bush);
    ASSERT_NE(source, nullptr);
    Get<GameManager>().ChangeState(GameState::PreGameplay);
    // Starting at 4 of 8 and gaining one a second, the bar reaches 6 / 8 = 0.75 in two seconds,
    // although play has not begun.
    Fire(RestoreableStartRestoreSignal{.RestoreableState = source, .CurrentValue = 4, .MaxValue = 8});
    StepSeconds(2);
    const auto& timeouts = Get<RestoreableBarManager>().Bars().Timeouts();
    ASSERT_THAT(timeouts, SizeIs(1));
    EXPECT_NEAR(timeouts[0].GetProgress(), 0.75f, 0.02f);
    Get<GamePauseManager>().SetGamePaused(true);
    StepSeconds(1);
    EXPECT_NEAR(timeouts[0].GetProgress(), 0.75f, 0.02f);
}

TEST_F(BarsTest, SignalsWithoutABarOrAStateAreIgnoredAndARoundBarIsNotRestarted) {
    Fire(ProducingStopSignal{Bush});
    Fire(ProducingSpeedChangedSignal{Bush, 3});
    Fire(RoundBarStartSignal{.State = nullptr, .CurrentTime = 5, .Timeout = 5});
    EXPECT_THAT(Get<RoundBarManager>().Bars().Timeouts(), IsEmpty());

    Fire(RoundBarStartSignal{.State = Woodpile, .CurrentTime = 4, .Timeout = 8});
    StepSeconds(2);
    // Had this signal restarted the bar at 8 of 8, it would no longer stand at 0.75, the value
    // that 4 of 8 reaches after two seconds.
    Fire(RoundBarStartSignal{.State = Woodpile, .CurrentTime = 8, .Timeout = 8});
    ASSERT_THAT(Get<RoundBarManager>().Bars().Timeouts(), SizeIs(1));
    EXPECT_NEAR(Get<RoundBarManager>().Bars().Timeouts()[0].GetProgress(), 0.75f, 0.02f);
}

TEST_F(BarsTest, ABarWhoseStateIsGoneGoesBackToItsPool) {
    Fire(ProducingStartSignal{Bush, 10, 1});
    // The second bar is the control: a final count of one shows that Bush's bar went and
    // Woodpile's stayed.
    Fire(ProducingStartSignal{Woodpile, 10, 1});
    Bush->Object().Destroy();
    StepSeconds(0.5);
    EXPECT_FALSE(Get<ProducingBarManager>().Bars().Contains(Bush));
    EXPECT_THAT(Get<ProducingBarManager>().Bars().Timeouts(), SizeIs(1));
}

TEST_F(BarsTest, TheEndOfTheLevelTakesEveryTimedBarAway) {
    Fire(ProducingStartSignal{Bush, 10, 1});
    Fire(RoundBarStartSignal{.State = Woodpile, .CurrentTime = 4, .Timeout = 8});
    Get<GameManager>().ChangeState(GameState::GameOver);
    Step();
    EXPECT_THAT(Get<ProducingBarManager>().Bars().Timeouts(), IsEmpty());
    EXPECT_THAT(Get<RoundBarManager>().Bars().Timeouts(), IsEmpty());
}

}  // namespace
}  // namespace Game
