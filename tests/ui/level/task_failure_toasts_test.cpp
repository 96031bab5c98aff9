#include <gmock/gmock.h>

#include "engine/container/signal_bus.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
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

}  // namespace
}  // namespace Game
