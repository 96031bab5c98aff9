/*
 * Checks the two bars of tapped objects: the segmented bar that counts a series of taps and the
 * multiplier with its swinging pointer. Signals are fired on the level's bus with a state as the
 * key, and the managers are then asked for that state's bar. The segments are turned into a short
 * string so that a whole bar can be compared at once. The tests also cover pooled bars that change
 * hands, the pause, the victory and objects destroyed in mid-series.
 */
#include "core/localization/localization_system.h"
#include "engine/container/signal_bus.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/text/text.h"
#include "engine/ui/images/image.h"
#include "engine/ui/rect_transform.h"
#include "interactables/framework/base_state.h"
#include "level/feedback/tap_bar_signals.h"
#include "level/states/game_manager.h"
#include "level/states/game_pause_manager.h"
#include "tests/level/authoring/level_test.h"
#include "ui/level/bars/multiply_bar_manager.h"
#include "ui/level/bars/tap_bar_look.h"
#include "ui/level/bars/tapable_bar_manager.h"

namespace Game {
namespace {

using namespace testing;

class TapBarsTest : public Testing::LevelTest {
protected:
    TapBarsTest() {
        PlayLevel(0);
        Step(2);
        _state = Scenes::FindComponent<BaseState>();
    }

    /// The tap bar's segments: '.' off, 'o' shown and dark, '#' lit.
    std::string Segments() const {
        // Needs a bar up for the state, since the result of the lookup is used directly.
        const TapableBar* bar = Get<TapableBarManager>().FindBar(_state);
        std::string shown;
        for (const TapableBar::TapItem& item : bar->TapItems) {
            if (!item.Back->Object().IsActiveSelf()) {
                shown += '.';
            } else {
                // A segment counts as lit only at full opacity, so one that is still fading in
                // would read as dark.
                shown += item.Fill->GetColor().A == 1 ? '#' : 'o';
            }
        }
        return shown;
    }

    MultiplyBar& Multiplier() const { return *Get<MultiplyBarManager>().FindBar(_state); }

    BaseState* _state = nullptr;
};

TEST_F(TapBarsTest, ATapSeriesLightsItsSegmentsAndKeepsThemLit) {
    ASSERT_NE(_state, nullptr);
    Bus().Fire(TapableBarStartedSignal{_state, 2, 5});
    // Two taps of five light two segments and leave three dark, and the remaining three of the
    // bar's eight are switched off.
    EXPECT_EQ(Segments(), "##ooo...");
    EXPECT_EQ(Get<TapableBarManager>().FindBar(_state)->Object().GetParent()->GetName(), "TapableBar");

    Bus().Fire(TapableBarStartedSignal{_state, 0, 3});
    // Neither the second start at 0 nor this lower count may put out a lit segment: with two
    // already lit, an update to 1 of 5 still shows two. Only the higher count of 4 below changes
    // the bar.
    Bus().Fire(TapableBarUpdatedSignal{_state, 1, 5});
    EXPECT_EQ(Segments(), "##ooo...");
    Bus().Fire(TapableBarUpdatedSignal{_state, 4, 5});
    EXPECT_EQ(Segments(), "####o...");

    Bus().Fire(TapableBarStartedSignal{_state, 12, 12});
    // One stop is enough to remove the bar, however many starts came before it.
    Bus().Fire(TapableBarStopedSignal{_state});
    EXPECT_EQ(Get<TapableBarManager>().FindBar(_state), nullptr);
    Bus().Fire(TapableBarStartedSignal{_state, 12, 12});
    // A series of 12 is longer than the bar, so it fills the eight segments and no more.
    EXPECT_EQ(Segments(), "########");
}

// The bars are pooled: one that an object of its own look wore goes back to the brass cells over the next object.
TEST_F(TapBarsTest, ABarWearsTheLookOfItsObjectAndOnlyThere) {
    const std::vector<BaseState*> states = Scenes::FindComponents<BaseState>();
    // One object wears the look and two others wear the plain cells, so three different states are
    // needed.
    ASSERT_GE(states.size(), 3u);
    // The look is put on the object before its series starts, so that the bar can take its sprites
    // from there.
    auto& look = states[0]->Object().AddComponent<TapBarLook>();
    look.Back = Asset<Sprite>("ui/level/bars/ice_segment_back");
    look.Fill = Asset<Sprite>("ui/level/bars/ice_segment_fill");
    const auto wears = [](const BaseState* state, const Asset<Sprite>& back, const Asset<Sprite>& fill) {
        const TapableBar* bar = Get<TapableBarManager>().FindBar(state);
        // Looks at all the segments, including those switched off, because a later and longer
        // series would bring them into view.
        return std::ranges::all_of(bar->TapItems, [&](const TapableBar::TapItem& item) {
            return item.Back->GetSprite() == back && item.Fill->GetSprite() == fill;
        });
    };

    Bus().Fire(TapableBarStartedSignal{states[0], 0, 3});
    EXPECT_TRUE(wears(states[0], look.Back, look.Fill));
    Bus().Fire(TapableBarStopedSignal{states[0]});
    // Two bars at once take every bar of the pool, the one that wore the look among them.
    Bus().Fire(TapableBarStartedSignal{states[1], 0, 3});
    Bus().Fire(TapableBarStartedSignal{states[2], 0, 3});
    const Asset<Sprite> brassBack("ui/level/bars/tap_segment_back");
    const Asset<Sprite> brassFill("ui/level/bars/tap_segment_fill");
    EXPECT_TRUE(wears(states[1], brassBack, brassFill));
    EXPECT_TRUE(wears(states[2], brassBack, brassFill));
}

TEST_F(TapBarsTest, TheMultiplierSwingsInPlayAndGoesWithTheLevel) {
    ASSERT_NE(_state, nullptr);
    Bus().Fire(MultiplyStartSignal{_state, 1, 2});
    const std::string one = Get<LocalizationSystem>()._("ui.multiplybar.multiply", {"1"});
    EXPECT_EQ(Multiplier().MultiplyText->GetText(), one);
    // At a multiplier of one the label stands still, which is the baseline for the shaking checked
    // below.
    EXPECT_EQ(Multiplier().Multiply->Object().GetLocalRotation(), 0);

    StepSeconds(0.5f);
    const float swung = Multiplier().Tap->GetAnchoredPosition().X;
    Get<GamePauseManager>().SetGamePaused(true);
    StepSeconds(0.5f);
    // Compared exactly: during the pause the pointer must not move at all.
    EXPECT_EQ(Multiplier().Tap->GetAnchoredPosition().X, swung);
    Get<GamePauseManager>().SetGamePaused(false);

    Bus().Fire(MultiplySpeedChangedSignal{_state, 6, 3});
    // The change takes effect as the signal is fired, before any frame is stepped, and the label
    // gets a new text with it.
    EXPECT_EQ(Multiplier().GetMultiplier(), 3);
    EXPECT_NE(Multiplier().MultiplyText->GetText(), one);
    float widest = 0;
    // The shake passes through zero again and again, so a single frame could catch it upright. The
    // widest turn to either side over 30 frames is taken instead.
    for (int frame = 0; frame < 30; ++frame) {
        Step();
        widest = std::max(widest, std::abs(Multiplier().Multiply->Object().GetLocalRotation()));
    }
    EXPECT_GT(widest, 2);
    // The turn is limited to 10, with a little room for rounding.
    EXPECT_LE(widest, 10.01f);

    Get<GameManager>().ChangeState(GameState::Victory);
    EXPECT_EQ(Get<MultiplyBarManager>().FindBar(_state), nullptr);
}

// An object may go in the middle of its series, or while its worker waits for the tap, without a stop signal.
TEST_F(TapBarsTest, TheBarsOfAnObjectThatGoesGoWithIt) {
    const std::vector<BaseState*> states = Scenes::FindComponents<BaseState>();
    ASSERT_GE(states.size(), 2u);
    // The test relies on this being another object than the fixture's state, whose bar has to
    // survive at the end.
    BaseState* gone = states[1];
    Bus().Fire(TapableBarStartedSignal{gone, 1, 3});
    Bus().Fire(MultiplyStartSignal{gone, 1, 2});
    Bus().Fire(TapableBarStartedSignal{_state, 1, 3});
    // The bars are fetched while their object still exists, as it cannot serve as a key
    // afterwards. They are pooled and outlast it, so the pointers can still be read below.
    const TapableBar* tapBar = Get<TapableBarManager>().FindBar(gone);
    const MultiplyBar* multiplier = Get<MultiplyBarManager>().FindBar(gone);
    ASSERT_NE(tapBar, nullptr);
    ASSERT_NE(multiplier, nullptr);

    // The object ends with the frame, and its bars go back in the next.
    gone->Object().Destroy();
    Step(2);
    EXPECT_FALSE(tapBar->Object().IsActiveSelf());
    EXPECT_FALSE(multiplier->Object().IsActiveSelf());
    // Only the bars of the destroyed object are taken back, while the one over the other object
    // stays up.
    EXPECT_NE(Get<TapableBarManager>().FindBar(_state), nullptr);
}

}  // namespace
}  // namespace Game
