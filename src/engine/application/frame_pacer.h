#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace Engine {

/// Holds the frames of a window to the display's rate, where the display does not: software drivers, virtual displays
/// and some others hand a picture over at once, however often they get one.
class FramePacer {
public:
    /// The rate of a display that does not tell its own.
    static constexpr double UsualRate = 60;

    /// A rate of 0 or less is unknown.
    void SetRate(double framesPerSecond);
    double GetFrameSeconds() const { return _frameSeconds; }

    /// Sleeps until the next frame is due, unless the display held the last picture until it was: answers the seconds
    /// since the last frame. A frame that handed no picture over took no beat of the display, so after one a `Wake`
    /// ends the sleep at once: a chain of answers from the server, as at the start, goes on without a beat for each.
    double WaitForFrame();
    /// A picture took `seconds` to hand over. One that is held for a good part of a frame shows that the display keeps
    /// the pace itself, and waiting as well would only miss its beat now and then.
    void NoteHandover(double seconds);
    /// From any thread: something for the next frame has arrived.
    static void Wake();

private:
    using SteadyClock = std::chrono::steady_clock;

    void SleepUntilDue(bool isWakeable) const;

    static inline std::mutex _wakeMutex;
    static inline std::condition_variable _wakeCondition;
    static inline bool _isWoken = false;

    double _frameSeconds = 1 / UsualRate;
    bool _isPacedByDisplay = false;
    bool _wasPictureHandedOver = false;
    SteadyClock::time_point _lastFrame = SteadyClock::now();
    SteadyClock::time_point _due = _lastFrame;
};

}  // namespace Engine
