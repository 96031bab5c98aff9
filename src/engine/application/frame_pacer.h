#pragma once

#include <chrono>

namespace Engine {

/// Holds the frames of a window to 60 a second, whatever the screen's own rate.
class FramePacer {
public:
    static constexpr double FrameSeconds = 1.0 / 60;

    /// Sleeps until the next frame is due, and answers the seconds since the last one.
    double WaitForFrame();

private:
    using SteadyClock = std::chrono::steady_clock;

    SteadyClock::time_point _lastFrame = SteadyClock::now();
    SteadyClock::time_point _due = _lastFrame;
};

}  // namespace Engine
