#include "engine/application/frame_pacer.h"

#include <algorithm>
#include <mutex>
#include <thread>
#include <utility>

namespace Engine {

namespace {

using RealDuration = std::chrono::duration<double>;

/// The share of a frame for which a display that keeps the pace holds a picture at the least, while the frame's own
/// work is light; a driver that copies the picture out takes far less.
constexpr double HeldShareOfFrame = 0.25;

}  // namespace

void FramePacer::SetRate(double framesPerSecond) {
    _frameSeconds = 1 / (framesPerSecond > 0 ? framesPerSecond : UsualRate);
}

double FramePacer::WaitForFrame() {
    // Counting from when a frame was due keeps oversleeping from adding up; a late frame is not made up for.
    _due = std::max(_due, SteadyClock::now());
    const bool isWakeable = !std::exchange(_wasPictureHandedOver, false);
    if (!std::exchange(_isPacedByDisplay, false)) {
        SleepUntilDue(isWakeable);
        // A frame woken early counts the next beat from now.
        _due = std::min(_due, SteadyClock::now());
    }
    _due += std::chrono::duration_cast<SteadyClock::duration>(RealDuration(_frameSeconds));

    const SteadyClock::time_point now = SteadyClock::now();
    return RealDuration(now - std::exchange(_lastFrame, now)).count();
}

void FramePacer::NoteHandover(double seconds) {
    _isPacedByDisplay = seconds >= HeldShareOfFrame * _frameSeconds;
    _wasPictureHandedOver = true;
}

void FramePacer::Wake() {
    {
        const std::lock_guard lock(_wakeMutex);
        _isWoken = true;
    }
    _wakeCondition.notify_one();
}

void FramePacer::SleepUntilDue(bool isWakeable) const {
    std::unique_lock lock(_wakeMutex);
    // What woke the game during the last frame is taken by this one, as it is by one that follows a picture.
    if (isWakeable) {
        _wakeCondition.wait_until(lock, _due, [] { return _isWoken; });
    } else {
        lock.unlock();
        std::this_thread::sleep_until(_due);
        lock.lock();
    }
    _isWoken = false;
}

}  // namespace Engine
