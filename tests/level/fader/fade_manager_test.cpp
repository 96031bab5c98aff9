#include "level/fader/fade_manager.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "tests/app/game_test.h"
#include "ui/framework/canvas/ui_global_canvas.h"

namespace Game {
namespace {

struct FadeManagerTest : Testing::GameTest {
    void SetUp() override {
        LoadProject();
        // The start-up goes on in real time; its scene switches must be over before the test's own scene.
        SettleInTheMenu();
    }

    /// The fader's cover, beside the scene transitions' own.
    static CanvasGroup& Fader() {
        return Get<UIGlobalCanvas>().Object().Find("Transitions/fader")->RequireComponent<CanvasGroup>();
    }
};

TEST_F(FadeManagerTest, AClearFaderLetsTapsThrough) {
    EXPECT_EQ(Fader().GetAlpha(), 0);
    EXPECT_FALSE(Fader().BlocksInput);
    EXPECT_FALSE(Fader().Interactable);
    EXPECT_TRUE(Get<FadeManager>().IsFadeCompleted());
}

TEST_F(FadeManagerTest, CoversTheScreenAtItsSpeedAndClearsAgain) {
    FadeManager& fader = Get<FadeManager>();

    fader.SetAlpha(1);
    StepSeconds(0.25);
    EXPECT_FALSE(fader.IsFadeCompleted());
    EXPECT_TRUE(Fader().BlocksInput);
    StepSeconds(0.1);
    EXPECT_TRUE(fader.IsFadeCompleted());
    EXPECT_EQ(Fader().GetAlpha(), 1);

    fader.SetAlpha(0);
    StepSeconds(0.4);
    EXPECT_EQ(Fader().GetAlpha(), 0);
    EXPECT_FALSE(Fader().BlocksInput);
}

}  // namespace
}  // namespace Game
