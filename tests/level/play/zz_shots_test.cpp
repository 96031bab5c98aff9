/*
 * Plays the first two levels and takes named pictures at the start, on the way, at work and
 * afterwards; the short waits choose the moment shown, and little is asserted beyond the second
 * level's jobs being finished.
 */
#include "engine/scene/scene_object.h"
#include "map/tasks/task.h"
#include "tests/level/play/play_test.h"
#include "tests/support/screenshot.h"
#include "workers/worker.h"

namespace Game {
namespace {
class ShotsPlayTest : public Testing::PlayTest {};
TEST_F(ShotsPlayTest, Level0) {
    Play(0);
    Testing::Screenshot s0("l0_start");
    auto t = Order("berry_bush");
    StepSeconds(3);
    Testing::Screenshot s1("l0_walk");
    (void)StepUntil([&] { return t->GetStatus() == ETaskStatus::Running; });
    StepSeconds(0.5);
    Testing::Screenshot s2("l0_work");
    (void)StepUntil([&] { return t->GetStatus() == ETaskStatus::Finished; });
    StepSeconds(2);
    Testing::Screenshot s3("l0_carry");
}
TEST_F(ShotsPlayTest, Level1) {
    Play(1);
    Testing::Screenshot s0("l1_start");
    // The cottage's upgrade needs these four portions, and the boulder needs the second worker
    // whom the upgrade brings, so the order of the jobs is fixed.
    for (int i = 0; i < 4; ++i) {
        Work("woodpile");
    }
    auto c = Order("cottage");
    (void)StepUntil([&] { return c->GetStatus() == ETaskStatus::Running; });
    StepSeconds(1);
    Testing::Screenshot s1("l1_upgrade");
    ASSERT_TRUE(Finish(c));
    StepSeconds(2);
    auto b = Order("boulder");
    StepSeconds(2);
    Testing::Screenshot s2("l1_two_walk");
    (void)StepUntil([&] { return b->GetStatus() == ETaskStatus::Running; });
    StepSeconds(1);
    Testing::Screenshot s3("l1_boulder");
    ASSERT_TRUE(Finish(b));
    StepSeconds(2);
    Testing::Screenshot s4("l1_rolled");
}
}  // namespace
}  // namespace Game
