#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace Game {

/// A one-shot countdown of real time, whatever the game's time does, whose expiry is called on a thread of its own.
/// The callback must only touch what that thread may touch.
class WallClockTimer {
public:
    WallClockTimer() = default;
    WallClockTimer(const WallClockTimer&) = delete;
    WallClockTimer& operator=(const WallClockTimer&) = delete;
    ~WallClockTimer() { Stop(); }

    /// Counts `timerEnd` from now; a countdown under way is dropped first.
    void Start(std::chrono::milliseconds timerEnd, std::function<void()> elapsed);
    /// Nothing is called after this returns.
    void Stop();

private:
    std::mutex _mutex;
    std::condition_variable_any _wakeUp;
    std::jthread _thread;
};

}  // namespace Game
