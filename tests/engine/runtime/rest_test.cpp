/*
 * Tests when frames draw and how long the loop may rest between them. The fixture hooks the Draw
 * phase to Rendering::DrawFrameIfChanged, and StepFrame plays one frame and tells whether that
 * hook drew. The tests compare this with Runtime::GetRestSeconds, which is 0 while frames must
 * keep coming and at most MaxRestSeconds when the picture is still. Changes of colour, tweens and
 * waiting routines are the things that cut a rest short here.
 */
#include "engine/async/routine.h"
#include "engine/data/format.h"
#include "engine/runtime/time.h"
#include "engine/tween/tweens.h"
#include "tests/engine/graphics/drawing_test.h"

namespace Testing {
namespace {

/// Steps frames as a window does: each draws only a picture that differs from the last.
class RestTest : public DrawingTest {
protected:
    RestTest() {
        Runtime::On(FramePhase::Draw).Add(this, [this] { _isDrawn = Rendering::DrawFrameIfChanged(); });
    }

    /// Whether the frame drew.
    bool StepFrame() {
        // Cleared before the step, so a frame that never reaches the Draw hook counts as not drawn
        // instead of repeating the last answer.
        _isDrawn = false;
        Step();
        return _isDrawn;
    }

    // Takes the operation by value: a coroutine keeps its parameters in its own frame, so the
    // operation lives as long as the wait.
    static Routine Wait(auto operation) { co_await operation; }

private:
    bool _isDrawn = false;
};

TEST_F(RestTest, AStillPictureIsDrawnOnceAndTheFramesRestUntilItChanges) {
    SpriteRenderer& box = AddBox({{0, 0}, {50, 50}}, Red);
    EXPECT_TRUE(StepFrame());
    EXPECT_EQ(Runtime::GetRestSeconds(), 0) << "what was new may go on moving";

    EXPECT_FALSE(StepFrame());
    EXPECT_EQ(Runtime::GetRestSeconds(), Runtime::MaxRestSeconds);
    EXPECT_FALSE(StepFrame());

    box.SetColor(Green);
    EXPECT_TRUE(StepFrame());
    EXPECT_FALSE(StepFrame());
    Rendering::ForgetPicture();
    EXPECT_TRUE(StepFrame()) << "the window lost its picture";
    Runtime::Wake();
    EXPECT_EQ(Runtime::GetRestSeconds(), 0);
}

TEST_F(RestTest, ATweenDrawsEveryFrameUntilItEndsAndItsDelayKeepsTheFramesComing) {
    SpriteRenderer& box = AddBox({{0, 0}, {50, 50}}, Red);
    StepFrame();
    StepFrame();
    Tweens::MoveX(this, &box.Object(), 100, 0.5f).SetDelay(0.25f);

    int frames = 0;
    int drawn = 0;
    // The delay must hold the rest at 0 although nothing changes on the screen; otherwise the loop
    // would end before the box moves.
    for (; Runtime::GetRestSeconds() == 0; ++frames) {
        drawn += StepFrame() ? 1 : 0;
    }

    // Frames cover the delay and the move, 0.25 + 0.5 = 0.75 s, while drawn ones cover the 0.5 s
    // of the move alone.
    EXPECT_NEAR(frames * FrameSeconds, 0.75, 3 * FrameSeconds);
    EXPECT_NEAR(drawn * FrameSeconds, 0.5, 2 * FrameSeconds);
    EXPECT_EQ(box.Object().GetPosition().X, 100);
}

TEST_F(RestTest, AWaitForTheClockEndsTheRestInTime) {
    struct Case {
        const char* Wait;
        float Scale;
        /// Real seconds until it is over.
        double Seconds;
    };
    for (const Case& wait : {Case{"scaled", 1, 2}, Case{"scaled", 4, 0.5}, Case{"real", 0, 2}}) {
        SCOPED_TRACE(Format("{0} seconds at a scale of {1}", wait.Wait, wait.Scale));
        Time::SetScale(wait.Scale);
        // Turns real seconds into the clock that the wait counts by: 0.5 real seconds at a scale
        // of 4 are 2 scaled ones. At a scale of 0 the wait is a real one and needs no factor.
        const double seconds = wait.Seconds * (wait.Scale > 0 ? wait.Scale : 1);
        const RoutineHandle routine = std::string_view(wait.Wait) == "real" ? StartRoutine(Wait(RealSeconds(seconds)))
                                                                            : StartRoutine(Wait(Seconds(seconds)));
        const double start = Time::Real();
        StepFrame();
        StepFrame();
        EXPECT_EQ(Runtime::GetRestSeconds(), Runtime::MaxRestSeconds);

        // Stops 0.05 s before the end, less the time the two frames above took. So little is left
        // that the rest is the remaining time and no longer MaxRestSeconds.
        StepSeconds(wait.Seconds - 0.05 - (Time::Real() - start));

        EXPECT_NEAR(Runtime::GetRestSeconds(), start + wait.Seconds - Time::Real(), 1e-4);
        EXPECT_TRUE(routine.IsRunning());
        StepSeconds(0.05);
        StepFrame();
        EXPECT_TRUE(routine.IsDone());
    }
}

}  // namespace
}  // namespace Testing
