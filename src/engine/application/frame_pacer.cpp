#include "engine/application/frame_pacer.h"

#include <algorithm>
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
    if (!std::exchange(_isPacedByDisplay, false)) {
        std::this_thread::sleep_until(_due);
    }
    _due += std::chrono::duration_cast<SteadyClock::duration>(RealDuration(_frameSeconds));

    const SteadyClock::time_point now = SteadyClock::now();
    return RealDuration(now - std::exchange(_lastFrame, now)).count();
}

void FramePacer::NoteHandover(double seconds) {
    _isPacedByDisplay = seconds >= HeldShareOfFrame * _frameSeconds;
}

}  // namespace Engine
