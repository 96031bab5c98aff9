/*
 * Moves, presses and releases the mouse over placed objects and compares the ordered signal log
 * with what each gesture should cause. Every input is followed by at least one step, so that the
 * manager handles it before the next one comes.
 */
#include "map/input/mouse_input_manager.h"

#include "engine/input/input_queue.h"
#include "tests/map/input/input_signal_test.h"
#include "tests/map/support/pickable.h"

namespace Game {
namespace {

using namespace testing;
using Testing::MakePickable;

class MouseInputManagerTest : public InputSignalTest {
protected:
    void SetUp() override {
        StartPlay();
        WaitForTheCover();
    }
};

TEST_F(MouseInputManagerTest, HoversAndClicksObjectsAndHoldsWorkers) {
    // The project chooses the manager itself, and the rest would prove little if it had chosen
    // another one.
    ASSERT_NE(dynamic_cast<MouseInputManager*>(&Get<IInputManager>()), nullptr);
    MakePickable("Mill", {0, 0});
    MakePickable("Worker", {3, 0}, EInputType::Worker);

    InputQueue::MoveMouse(ScreenOf({0, 0}));
    Step();
    InputQueue::Click(ScreenOf({0, 0}));
    Step(2);
    InputQueue::MoveMouse(ScreenOf({3, 0}));
    Step();
    InputQueue::PressMouse(ScreenOf({3, 0}));
    Step();
    InputQueue::MoveMouse(ScreenOf({1, 2}));
    Step();
    InputQueue::ReleaseMouse(ScreenOf({1, 2}));
    Step();

    // The clicked mill gets a Down, while the worker that is pressed and moved gets Moved and Out
    // but no Down.
    EXPECT_THAT(_log, ElementsAre("Over:Mill", "PreDown:Mill", "Down:Mill", "Out:Mill", "Over:Worker", "PreDown:Worker",
                                  "Moved:Worker", "Out:Worker"));
}

TEST_F(MouseInputManagerTest, AnObjectThatGoesWhileHoveredIsLetGoWithoutASignal) {
    SceneObject& mill = MakePickable("Mill", {0, 0});
    InputQueue::MoveMouse(ScreenOf({0, 0}));
    Step();
    // The hovered mill is gone before the next frame, so the later move away has no object left to
    // report as Out.
    mill.DestroyNow();
    Step();
    InputQueue::MoveMouse(ScreenOf({5, 5}));
    Step();
    InputQueue::Click(ScreenOf({5, 5}));
    Step(2);

    EXPECT_THAT(_log, ElementsAre("Over:Mill", "PreDown:none", "Down:none"));
}

}  // namespace
}  // namespace Game
