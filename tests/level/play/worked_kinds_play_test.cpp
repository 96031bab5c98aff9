#include "interactables/kinds/buttons/clamped_button_controller.h"
#include "map/tasks/task.h"
#include "tests/level/play/play_test.h"

namespace Game {
namespace {

/// Kinds whose workers run steps of their own, set down in a real level at the end of one of its roads and worked
/// as a player works them.
class WorkedKindsPlayTest : public Testing::PlayTest {
protected:
    void SetUp() override { PlayWithoutTheScript(4); }

    template <class Controller>
    Controller& SpawnInPlaceOfTheWoodpile(const std::string& key) {
        return dynamic_cast<Controller&>(SpawnInPlaceOf("woodpile", key));
    }

    /// Plays until the condition holds; false when it still does not after that much play.
    [[nodiscard]] bool PlayUntil(const std::function<bool()>& condition, double seconds = 60) {
        for (double played = 0; played < seconds && !condition(); played += 0.1) {
            StepSeconds(0.1);
        }
        return condition();
    }
};

TEST_F(WorkedKindsPlayTest, AWorkerHoldsTheLeverUntilTheSecondTapLetsItGo) {
    auto& lever = SpawnInPlaceOfTheWoodpile<ClampedButtonController>("objects/buttons/hold_lever");
    std::vector<std::string> heard;
    lever.Subscrube(&heard, [&](IButton&) { heard.push_back("pull@" + StateOf("spawned")); });
    lever.SubscrubeCancel(&heard, [&](IButton&) { heard.push_back("release@" + StateOf("spawned")); });

    const std::shared_ptr<Task> hold = Order("spawned");
    ASSERT_NE(hold, nullptr);
    EXPECT_TRUE(heard.empty()) << "a task is not yet a pull";
    ASSERT_TRUE(PlayUntil([&] { return lever.IsBusy(); }));
    EXPECT_EQ(hold->GetStatus(), ETaskStatus::WaitingCancel);
    StepSeconds(10);
    EXPECT_EQ(StateOf("spawned"), "Held");
    EXPECT_EQ(Order("spawned"), nullptr) << "the second tap makes no task";
    ASSERT_TRUE(Finish(hold, 5));
    EXPECT_TRUE(lever.IsEmpty());
    EXPECT_EQ(StateOf("spawned"), "Up");
    EXPECT_EQ(heard, (std::vector<std::string>{"pull@Held", "release@Up"}));
}

}  // namespace
}  // namespace Game
