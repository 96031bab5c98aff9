/*
 * Fires the signals of failed and created tasks for two objects and follows the marks that appear
 * over them. An object has at most one mark, which stays for a second, fades and then returns to
 * the pool. HasMarker turns false as soon as the fade begins, while the pool counts the mark until
 * the fade is over, so the two together tell showing, fading and gone apart.
 */
#include "fx/markers/fx_task_marker_failed_manager.h"

#include "engine/container/signal_bus.h"
#include "engine/graphics/renderers/sprite_renderer.h"
#include "map/tasks/task.h"
#include "map/tasks/task_signals.h"
#include "tests/level/goals/goal_level_test.h"

namespace Game {
namespace {

using namespace testing;

class FXTaskMarkerFailedManagerTest : public Fakes::GoalLevelTest {
protected:
    void SetUp() override { StartLevel({"type=event\nevent=never\ncount=1"}, {"well", "mill"}); }

    static FXTaskMarkerFailedManager& Markers() { return Get<FXTaskMarkerFailedManager>(); }
    static int Out() { return Get<FXTaskMarkerFailed::Pool>().GetActiveCount(); }

    void Fail(size_t index) const { Bus().Fire(TaskCreationFailedNotEnoughWorkersSignal{&ObjectTagged(index)}); }
    // The task costs nothing; the object it names is what matters, as that is how its mark is
    // found.
    void Create(size_t index) const {
        Bus().Fire(TaskCreatedSignal{std::make_shared<Task>(&ObjectTagged(index), ResourceStacks{}, 0,
                                                            ETaskPriority::Low, false, ETaskType::Sync)});
    }
};

TEST_F(FXTaskMarkerFailedManagerTest, RepeatedFailuresShowOneMarkOverTheObjectThatFadesASecondAfterTheFirst) {
    ObjectTagged(0).Object().SetPosition({3, 2, 0});
    Fail(0);
    const FXTaskMarkerFailed* marker = Markers().FindMarker(ObjectTagged(0));
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->Object().GetPosition(), (Vector3{3, 2, 0})) << "over the object, which has no marker place";
    EXPECT_EQ(marker->GetSpriteRenderer().GetColor(), Color::White());
    StepSeconds(0.5);
    // The other kind of failure must fall to the mark already there, just as a repeat of the first
    // kind does.
    Bus().Fire(TaskCreationFailedPathBlockedSignal{&ObjectTagged(0)});
    Fail(0);
    EXPECT_EQ(Out(), 1);

    // Reaches 0.95 s from the first failure, just inside the mark's second; the next step goes to
    // 1.05 s. Had the repeats at 0.5 s restarted the time, the mark would have stayed until 1.5 s.
    StepSeconds(0.45);
    EXPECT_TRUE(Markers().HasMarker(ObjectTagged(0)));
    StepSeconds(0.1);
    EXPECT_FALSE(Markers().HasMarker(ObjectTagged(0))) << "fading: the later taps did not lengthen its second";
    EXPECT_EQ(Out(), 1);
    // At 1.4 s the fade is over too.
    StepSeconds(0.35);
    EXPECT_EQ(Out(), 0);
    EXPECT_EQ(Markers().GetLiveMarkerCount(), 0);
}

TEST_F(FXTaskMarkerFailedManagerTest, MarksThatExpireTogetherFadeOnConsecutiveFramesAndATaskFadesOneAtOnce) {
    Fail(0);
    Fail(1);
    ASSERT_TRUE(StepUntil([] { return Markers().GetLiveMarkerCount() == 2 && Out() == 2; }, 1));
    // Stops on the first frame in which either mark begins to fade.
    ASSERT_TRUE(StepUntil(
        [this] { return !Markers().HasMarker(ObjectTagged(0)) || !Markers().HasMarker(ObjectTagged(1)); }, 2));
    // The two answers add up as 0 or 1 each, so a sum of 1 means one mark is fading and the other
    // is not, whichever went first.
    EXPECT_EQ(Markers().HasMarker(ObjectTagged(0)) + Markers().HasMarker(ObjectTagged(1)), 1);
    Step();
    EXPECT_FALSE(Markers().HasMarker(ObjectTagged(0)) || Markers().HasMarker(ObjectTagged(1)));
    StepSeconds(0.4);
    EXPECT_EQ(Out(), 0);

    Fail(0);
    // Well inside the mark's second, so only the new task can be what makes it fade.
    StepSeconds(0.4);
    Create(0);
    EXPECT_FALSE(Markers().HasMarker(ObjectTagged(0))) << "a task fades its mark at once";
    StepSeconds(0.35);
    EXPECT_EQ(Out(), 0);
}

TEST_F(FXTaskMarkerFailedManagerTest, HidingTheInterfaceReturnsEveryMarkAndShowsNoneForFailuresMeanwhile) {
    Fail(0);
    Markers().OnDevHideUI(true);
    EXPECT_EQ(Out(), 0);
    // A failure while the interface is hidden is dropped, not kept for later.
    Fail(1);
    EXPECT_EQ(Out(), 0);
    Markers().OnDevHideUI(false);
    StepSeconds(1.5);
    EXPECT_EQ(Out(), 0) << "nothing shows afterwards for the failure while hidden";
    // Marks work again once the interface is back, for the very object whose failure was passed
    // over.
    Fail(1);
    EXPECT_EQ(Out(), 1);
}

}  // namespace
}  // namespace Game
