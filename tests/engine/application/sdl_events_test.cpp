/*
 * Feeds hand-made SDL events to the engine and reads the resulting input and pause state. A frame
 * is advanced after each event, since that is when the input becomes visible to the game.
 */
#include "engine/application/sdl_events.h"

#include <SDL2/SDL_events.h>

#include "engine/input/input.h"
#include "tests/support/engine_test.h"

namespace Testing {

using namespace Engine;

using SdlEventsTest = EngineTest;

TEST_F(SdlEventsTest, APressOnADenseScreenIsInPixelsAndIsCancelledByMinimising) {
    const auto forward = [this](const SDL_Event& event) {
        ForwardSdlEvent(event, {640, 360});
        Advance();
    };

    forward(
        {.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .state = SDL_PRESSED, .x = 100, .y = 9}});
    EXPECT_TRUE(Input::WasMousePressed());
    // Two pixels to a point, measured at the point's middle and with y counted from below: (100 +
    // 0.5) * 2 = 201 and (360 - 9 - 0.5) * 2 = 701.
    EXPECT_LT(Distance(Input::MousePosition(), {201, 701}), 0.01f);

    forward({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_MINIMIZED}});
    EXPECT_TRUE(Runtime::IsPaused());
    forward({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_RESTORED}});
    ASSERT_EQ(Input::Touches().size(), 1u);
    EXPECT_EQ(Input::Touches()[0].Phase, TouchPhase::Canceled);

    forward({.type = SDL_QUIT});
    EXPECT_TRUE(Runtime::IsQuitRequested());
}

}  // namespace Testing
