/*
 * Fires the signals of a refused task by hand, with the first level's stump as the target, and
 * checks the toast that answers: its words, its place, or that none comes. No tap or worker takes
 * part, so a test can name any cost or reason it likes. Toasts share one window, so a test lets
 * the last one leave before it fires the next signal.
 */
#include <gmock/gmock.h>

#include "engine/container/signal_bus.h"
#include "engine/graphics/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
#include "engine/ui/canvas.h"
#include "map/tasks/task_signals.h"
#include "map/tasks/task_target.h"
#include "tests/level/authoring/level_test.h"
#include "ui/framework/dialogs/fast_message_window.h"
#include "ui/framework/windows/window_manager.h"

namespace Game {
namespace {

using namespace testing;

/// The toasts that tell the player why a tap on the first level was refused.
class TaskFailureToastsTest : public Testing::LevelTest {
protected:
    void SetUp() override {
        PlayLevel(0);
        Stump = &Object("stump").RequireComponentInChildren<ITaskTarget>();
    }

    std::string Toast() {
        // Gives the toast time to come up. A window that is not active reads as an empty string,
        // so words left from an earlier toast are not taken for a new one.
        StepSeconds(0.3);
        auto& toast = Get<WindowManager>().GetWindow<FastMessageWindow>();
        if (!toast.Object().IsActiveSelf()) {
            return {};
        }
        return toast.Object().Find("Background/Message")->RequireComponent<Engine::Text>().GetText();
    }

    ITaskTarget* Stump = nullptr;
};

TEST_F(TaskFailureToastsTest, AMissingResourceIsTheFirstKindThatTheStockCannotPay) {
    // The stock holds 2 Food and no Wood; the cost names Food first.
    const std::pair<ResourceStacks, std::string> cases[] = {
        {{{1, EResourceType::Food}, {3, EResourceType::Wood}}, "Not enough wood"},
        {{{5, EResourceType::Food}, {3, EResourceType::Wood}}, "Not enough berries"},
        {{{2, EResourceType::Club}}, "Not enough resources"},
    };
    for (const auto& [cost, text] : cases) {
        Get<SignalBus>().Fire(TaskCreationFailedNotEnoughResourcesSignal{.TaskTarget = Stump, .Stacks = cost});
        EXPECT_EQ(Toast(), text);
        StepSeconds(3);
    }
}

TEST_F(TaskFailureToastsTest, ABlockedPathIsToldButNotAMissingKindOrATeamWithAFreeWorker) {
    Get<SignalBus>().Fire(TaskCreationFailedPathBlockedSignal{.TaskTarget = Stump});
    EXPECT_EQ(Toast(), "The way there is blocked");
    StepSeconds(3);

    Get<SignalBus>().Fire(TaskCreationFailedNotEnoughWorkersSignal{.TaskTarget = Stump});
    EXPECT_EQ(Toast(), "");
    Get<SignalBus>().Fire(TaskCreationFailedNotEnoughFreeWorkersSignal{.TaskTarget = Stump});
    EXPECT_EQ(Toast(), "");
}

TEST_F(TaskFailureToastsTest, TheToastRisesToRestJustBeneathTheTappedObject) {
    Get<SignalBus>().Fire(TaskCreationFailedPathBlockedSignal{.TaskTarget = Stump});
    StepSeconds(1);
    const SceneObject& toast = Get<WindowManager>().GetWindow<FastMessageWindow>().Object();
    ASSERT_TRUE(toast.IsActiveSelf());
    // The toast lies on a canvas and the stump in the world, so each goes through its own
    // conversion to screen points before they are compared.
    const Vector2 shown = Engine::Canvas::GetWorldToScreen(toast).Apply(toast.GetPosition().XY());
    const Vector2 stump = Engine::Camera::Main()->WorldToScreen(Stump->GetSceneObject()->GetPosition());
    // Screen points run up from the lower left.
    EXPECT_NEAR(shown.X, stump.X, 1);
    EXPECT_LT(shown.Y, stump.Y);
    // For a stump at a height of 400, the toast must rest above 280 and below 400.
    EXPECT_GT(shown.Y, stump.Y - 120);
}

}  // namespace
}  // namespace Game
