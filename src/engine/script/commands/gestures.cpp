/*
 * Plays mouse gestures by queuing input and waiting for the queue to drain. Press and release are
 * small routines that the gestures chain, so a press has been shown to the game before what
 * follows is queued. Switching to the background bypasses the queue and acts on the runtime at
 * once.
 */
#include "engine/script/commands/gestures.h"

#include "engine/input/input_queue.h"
#include "engine/runtime/runtime.h"
#include "engine/runtime/time.h"

namespace Engine {

namespace {

Routine PressAt(Vector2 position) {
    InputQueue::MoveMouse(position);
    co_await Gestures::Settle();
    InputQueue::PressMouse(position);
    co_await Gestures::Settle();
}

Routine ReleaseAt(Vector2 position) {
    InputQueue::ReleaseMouse(position);
    co_await Gestures::Settle();
}

}  // namespace

Routine Gestures::Settle() {
    co_await Until{InputQueue::IsEmpty};
}

Routine Gestures::Hold(Vector2 position, double seconds) {
    co_await PressAt(position);
    co_await RealSeconds(seconds);
    co_await ReleaseAt(position);
}

Routine Gestures::Tap(Vector2 position) {
    co_await PressAt(position);
    co_await ReleaseAt(position);
}

Routine Gestures::Drag(Vector2 from, Vector2 to, double seconds) {
    co_await PressAt(from);
    // Zero seconds skips the loop, and with it the division; the release at `to` still follows.
    for (double elapsed = 0; elapsed < seconds;) {
        elapsed += Time::UnscaledDelta();
        InputQueue::MoveMouse(Lerp(from, to, static_cast<float>(elapsed / seconds)));
        co_await NextFrame{};
    }
    co_await ReleaseAt(to);
}

void Gestures::SetInBackground(bool isInBackground) {
    if (isInBackground) {
        // Focus goes before the pause and returns after it, so both focus changes happen while
        // unpaused.
        Runtime::SetFocused(false);
        Runtime::SetPaused(true);
    } else {
        Runtime::SetPaused(false);
        Runtime::SetFocused(true);
    }
}

}  // namespace Engine
