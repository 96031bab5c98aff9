#include "engine/ui/canvas.h"

#include "engine/assets/templates/scene_loading.h"
#include "engine/graphics/screen.h"
#include "engine/input/input_queue.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/rect_transform.h"
#include "tests/app/game_test.h"
#include "ui/framework/canvas/circle_fade_upperground.h"
#include "ui/framework/canvas/ui_global_canvas.h"
#include "ui/framework/canvas/ui_sub_canvas.h"

namespace Game {
namespace {

using namespace testing;
using Testing::GameTest;

class CanvasTest : public GameTest {
protected:
    void SetUp() override { LoadProject(); }
};

TEST_F(CanvasTest, TheGlobalCanvasMeasuresTheScreenAtTheReferenceHeight) {
    Screen::SetSize(2160, 1080);
    Step();
    const UIGlobalCanvas& canvas = Get<UIGlobalCanvas>();
    EXPECT_EQ(canvas.GetCanvasSize(), Vector2(1440, 720));
    EXPECT_EQ(canvas.GetCanvasScale(), Vector2(1.5f, 1.5f));
    EXPECT_EQ(&Get<ICanvas>(), &canvas);
}

TEST_F(CanvasTest, AWindowShowLeavesEveryNestedCanvasAsItWas) {
    auto& canvas = Get<UIGlobalCanvas>();
    auto& windows = canvas.Object().Find("UI2022/Windows")->RequireComponent<Engine::Canvas>();
    auto& transitions = canvas.Object().Find("Transitions")->RequireComponent<Engine::Canvas>();
    transitions.SetEnabled(false);

    Bus().Fire(CanvasUpdateSignal{});

    EXPECT_TRUE(windows.IsEnabled());
    EXPECT_FALSE(transitions.IsEnabled());
}

class UppergroundTest : public GameTest {
protected:
    void SetUp() override {
        LoadProject();
        SettleInTheMenu();
        Scenes::Load("widget_tests_menu");
        Step();
    }

    static SceneObject& Named(std::string_view name) { return *Get<UISubCanvas>().Object().Find(name); }
};

TEST_F(UppergroundTest, TheOverlayLiesOnTheMenuCanvasAndShowsUntilItHasFadedOut) {
    auto& upperground = Get<CircleFadeUpperground>();
    auto& group = upperground.Object().RequireComponent<CanvasGroup>();
    EXPECT_EQ(upperground.Object().GetParent(), &Get<UISubCanvas>().Object());
    EXPECT_FALSE(upperground.Object().IsActiveSelf());

    upperground.Show(&Named("Next"), 0.5f, 0.6f);
    StepSeconds(0.6);
    EXPECT_FLOAT_EQ(group.GetAlpha(), 0.6f);
    EXPECT_TRUE(group.BlocksInput);
    Named("Next").SetPosition({10, 20, 0});
    Step();
    EXPECT_EQ(upperground.Object().GetPosition().XY(), Vector2(10, 20));

    upperground.Hide(0.5f);
    StepSeconds(0.3);
    EXPECT_TRUE(upperground.IsShowing());
    StepSeconds(0.3);
    EXPECT_FALSE(upperground.IsShowing());
    EXPECT_FALSE(upperground.Object().IsActiveSelf());
    EXPECT_FALSE(group.BlocksInput);

    upperground.Show(&Named("Next"));
    upperground.Hide();
    StepSeconds(0.2);
    upperground.Show(&Named("Next"));
    StepSeconds(0.6);
    EXPECT_TRUE(upperground.IsShowing());
    EXPECT_TRUE(upperground.Object().IsActiveSelf());
    EXPECT_FLOAT_EQ(group.GetAlpha(), 0.5f);
}

TEST_F(UppergroundTest, TheOverlayHoldsBackTapsWhileItShows) {
    int clicks = 0;
    Named("Behind").RequireComponent<Button>().OnClick.Add(this, [&clicks] { ++clicks; });
    const Vector2 behind = RectTransform::Of(Named("Behind")).GetScreenRect().Center();

    Get<CircleFadeUpperground>().Show(&Named("Next"));
    StepSeconds(0.6);
    InputQueue::Click(behind);
    Step(2);
    EXPECT_EQ(clicks, 0);

    Get<CircleFadeUpperground>().Hide();
    StepSeconds(0.6);
    InputQueue::Click(behind);
    Step(2);
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace Game
