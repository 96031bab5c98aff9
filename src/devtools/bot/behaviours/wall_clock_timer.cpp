/*
 * Runs the countdown as a wait on a condition variable in its own thread, which a stop request
 * cuts short.
 */
#include "devtools/bot/behaviours/wall_clock_timer.h"

namespace Game {

void WallClockTimer::Start(std::chrono::milliseconds timerEnd, std::function<void()> elapsed) {
    Stop();
    _thread = std::jthread([this, timerEnd, elapsed = std::move(elapsed)](const std::stop_token& stop) {
        std::unique_lock lock(_mutex);
        // The predicate is always false, so a stray wake-up does not end the wait; the token then
        // tells a stop from an expiry.
        if (_wakeUp.wait_for(lock, stop, timerEnd, [] { return false; }) || stop.stop_requested()) {
            return;
        }
        lock.unlock();
        elapsed();
    });
}

void WallClockTimer::Stop() {
    // Must not be reached from the callback, since a thread cannot join itself.
    if (_thread.joinable()) {
        _thread.request_stop();
        _thread.join();
    }
}

}  // namespace Game
