/*
 * Queues raw events, steps frame by frame and checks what `Input` reports in each. Queued events
 * reach `Input` only through a step, and those that would hide one another are spread over several
 * frames.
 */
#include "engine/input/input.h"

#include "engine/input/input_queue.h"
#include "tests/support/engine_test.h"

namespace Testing {

using namespace Engine;

using InputTest = EngineTest;

TEST_F(InputTest, TwoClicksWithinOneFrameAreBothSeenWhereTheyHappened) {
    InputQueue::Click({10, 20});
    // A move between the clicks must not shift the place of either.
    InputQueue::MoveMouse({99, 99});
    InputQueue::Click({30, 40});
    EXPECT_TRUE(Input::Touches().empty());

    // A click takes two frames, one for the press and one for the release.
    for (const Vector2 position : {Vector2{10, 20}, Vector2{30, 40}}) {
        Step();
        EXPECT_TRUE(Input::WasMousePressed());
        EXPECT_EQ(Input::MousePosition(), position);
        Step();
        ASSERT_EQ(Input::Touches().size(), 1u);
        EXPECT_EQ(Input::Touches()[0].Phase, TouchPhase::Ended);
        EXPECT_EQ(Input::Touches()[0].Position, position);
    }
    Step();
    EXPECT_TRUE(Input::Touches().empty());
}

TEST_F(InputTest, FingersMoveApartAndAreCancelledTogether) {
    InputQueue::PressFinger(0, {1, 1});
    InputQueue::PressFinger(1, {5, 5});
    InputQueue::MoveFinger(1, {6, 5});
    InputQueue::MoveFinger(1, {8, 5});
    Step(2);
    ASSERT_EQ(Input::Touches().size(), 2u);
    EXPECT_EQ(Input::Touches()[0].Phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::Touches()[1].Phase, TouchPhase::Moved);
    // Both moves fall into one frame and add up: from 5 by way of 6 to 8 makes 3.
    EXPECT_EQ(Input::Touches()[1].Delta, (Vector2{3, 0}));
    // The mouse stands where the first finger is.
    EXPECT_EQ(Input::MousePosition(), (Vector2{1, 1}));

    InputQueue::CancelAll();
    Step();
    EXPECT_THAT(Input::Touches(), testing::Each(testing::Field(&Touch::Phase, TouchPhase::Canceled)));
}

TEST_F(InputTest, KeysAndTextKeepTheirOrder) {
    InputQueue::Type("ab");
    InputQueue::PressKey(Key::Backspace);
    InputQueue::TapKey(Key::Backspace);
    InputQueue::Type("c");

    std::string seen;
    // The log shows the order: "ab", then "!<" for the press, "<" alone for the tap of a key
    // already held, which counts as a repeat, then "c".
    while (!InputQueue::IsEmpty()) {
        Step();
        seen += Input::WasPressed(Key::Backspace) ? "!" : "";
        seen += Input::WasPressedOrRepeated(Key::Backspace) ? "<" : "";
        seen += Input::TypedText();
    }
    EXPECT_EQ(seen, "ab!<<c");
    EXPECT_FALSE(Input::IsHeld(Key::Backspace));
}

}  // namespace Testing
