/*
 * Builds the event wheel and the briefing chest from their templates inside the canvas of a played
 * level and checks their state, labels and animations. Make creates a widget, a test calls it
 * directly, and time is then stepped until the animation or the countdown has moved on. Results
 * are read from the scene objects under the widget, so the paths used here must match the
 * templates. The countdown test uses a run that starts at the network time.
 */
#include "content/network/network_time_manager.h"
#include "core/localization/localization_system.h"
#include "core/timing/format_helper.h"
#include "engine/assets/templates/template.h"
#include "engine/container/di_container.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
#include "engine/ui/canvas_group.h"
#include "meta/events/event_strike_five.h"
#include "tests/level/authoring/level_test.h"
#include "ui/framework/widgets/texts/ui_progress_bar.h"
#include "ui/level/canvas/ui_game_canvas.h"
#include "ui/level/panels/briefing_window_chest.h"
#include "ui/level/panels/event_wheel.h"

namespace Game {
namespace {

using namespace testing;

class EventWidgetsTest : public Testing::LevelTest {
protected:
    EventWidgetsTest() {
        PlayLevel(0);
        Step();
    }

    // The widget is placed under the canvas's windows node, so the level has to be playing before
    // this is called.
    SceneObject& Make(const char* name) {
        SceneObject* windows = Get<UIGameCanvas>().GetChildTransform("UI2022/Windows");
        return GetContainer().Instantiate(Asset<Template>(name), {.Parent = windows});
    }

    /// A strike-five run whose five hours (and a little, for the frames of the test) begin now; a won run is over.
    static std::shared_ptr<EventStrikeFive> FiveHourRun() {
        auto event = std::make_shared<EventStrikeFive>();
        event->LevelList = {1, 2, 3, 4, 5};
        event->StartDate = Get<NetworkTimeManager>().GetUTCDateTimeWithTimeZone();
        event->TimeDuration = TimeSpan::FromHours(5) + TimeSpan::FromSeconds(30);
        return event;
    }

    static std::string TextOf(SceneObject& root, const char* path) {
        return root.Find(path)->RequireComponent<Engine::Text>().GetText();
    }
};

TEST_F(EventWidgetsTest, TheWheelTurnsStepByStepAndEmptiesItsRingWhenItStartsAgain) {
    SceneObject& root = Make("ui/level/panels/event_wheel");
    auto& wheel = root.RequireComponent<EventWheel>();
    auto& ring = root.Find("Dial/Ring")->RequireComponent<UIProgressBar>();
    auto& border = root.Find("Dial/Border")->RequireComponent<Engine::CanvasGroup>();
    EXPECT_FALSE(root.Find("Timer")->IsActiveSelf());

    // The index begins at 0, and values outside the range, such as -1 and 6, are dropped without
    // moving it. State 5 is accepted below: its label is the index plus one, so "6", and the ring
    // is full.
    for (const int ignored : {0, -1, 6}) {
        wheel.SetState(ignored, false);
        EXPECT_EQ(wheel.GetStateIndex(), 0) << ignored;
    }
    wheel.SetState(5, false);
    EXPECT_EQ(TextOf(root, "Dial/Numbers/Roll/Current"), "6");
    EXPECT_EQ(ring.Progress(), 1);
    EXPECT_EQ(border.GetAlpha(), 0);

    // From state 5 the next step wraps round to 0, which is why the label ends at "1" and the ring
    // at 0.
    wheel.NextState(true);
    EXPECT_TRUE(wheel.IsAnimating());
    // A state set while the wheel is turning is ignored: the index ends at 0, not 3.
    wheel.SetState(3, false);
    // At 0.6 seconds the turn is still in progress and the border is fully lit. The further 2
    // seconds let it finish.
    StepSeconds(0.6f);
    EXPECT_EQ(border.GetAlpha(), 1);
    StepSeconds(2);
    EXPECT_FALSE(wheel.IsAnimating());
    EXPECT_EQ(wheel.GetStateIndex(), 0);
    EXPECT_EQ(ring.Progress(), 0);
    EXPECT_EQ(TextOf(root, "Dial/Numbers/Roll/Current"), "1");
    // The rotation is compared exactly, so the face must come to rest at zero with no remainder
    // carried into the next turn.
    EXPECT_EQ(root.Find("Dial/Face")->GetLocalRotation(), 0);
}

TEST_F(EventWidgetsTest, TheWheelCountsDownItsEventAndStopsAtItsEnd) {
    SceneObject& root = Make("ui/level/panels/event_wheel");
    auto& wheel = root.RequireComponent<EventWheel>();
    auto event = FiveHourRun();
    wheel.SetCurrentEvent(event);
    Step();
    EXPECT_TRUE(root.Find("Timer")->IsActiveSelf());
    const auto& localization = Get<LocalizationSystem>();
    EXPECT_EQ(TextOf(root, "Timer/Time"), FormatHelper::FormatGenericCountDown(localization, TimeSpan::FromHours(5)));

    // Reaching the level count ends the run, so the countdown drops to zero although almost five
    // hours remain.
    event->CurrentLevel = event->LevelCount;
    Step();
    EXPECT_EQ(TextOf(root, "Timer/Time"), FormatHelper::FormatGenericCountDown(localization, TimeSpan()));
    // The run now looks unfinished again, yet the text stays at zero: once the wheel has seen the
    // end, it does not resume counting.
    event->CurrentLevel = 0;
    Step();
    EXPECT_EQ(TextOf(root, "Timer/Time"), FormatHelper::FormatGenericCountDown(localization, TimeSpan()));
}

TEST_F(EventWidgetsTest, TheChestShowsItsCountAndFades) {
    SceneObject& root = Make("ui/level/panels/briefing_chest");
    auto& chest = root.RequireComponent<BriefingWindowChest>();
    chest.SetProgress(3, 5);
    EXPECT_EQ(TextOf(root, "Bar/Label"), "3/5");
    // 3 of 5 gives 0.6, which has no exact float form, hence the tolerance.
    EXPECT_NEAR(root.Find("Bar")->RequireComponent<UIProgressBar>().Progress(), 0.6f, 1e-5f);
    // A goal of zero counts as complete and shows a full bar instead of dividing by zero.
    chest.SetProgress(0, 0);
    EXPECT_EQ(root.Find("Bar")->RequireComponent<UIProgressBar>().Progress(), 1);

    chest.SetVisibility(false, true);
    StepSeconds(0.6f);
    EXPECT_EQ(root.RequireComponent<Engine::CanvasGroup>().GetAlpha(), 0);
    EXPECT_FALSE(chest.IsVisible());
}

}  // namespace
}  // namespace Game
