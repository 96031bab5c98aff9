#pragma once

#include <chrono>
#include <optional>
#include <vector>

namespace Engine {

/// What the frames of a real run cost, for measuring the game from outside (see the `meter` script command). While it
/// is off, a frame pays one test for it.
class FrameMeter {
public:
    struct Frame {
        /// Main-thread milliseconds of everything but the drawing.
        double LogicMilliseconds = 0;
        /// Making the picture and handing it to the screen; 0 without a window.
        double DrawMilliseconds = 0;
        int DrawCalls = 0;
    };

    // Recording

    static void Start();
    /// The frames since `Start`, oldest first; the meter is off again.
    static std::vector<Frame> Stop();
    static bool IsOn() { return _isOn; }

    using Clock = std::chrono::steady_clock;
    static double MillisecondsSince(Clock::time_point start) {
        return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    }

    // What the main loop and the window tell it

    /// A whole frame took `milliseconds`, the drawing within it included.
    static void NoteFrame(double milliseconds);
    static void NoteDrawing(double milliseconds, int drawCalls);
    /// The window shows a picture. Only the first one counts.
    static void NotePicture();

    /// Seconds since 1970 at which the window showed its first picture; none before, and none without a window.
    static std::optional<double> GetFirstPictureTime() { return _firstPicture; }
    /// The wall clock, which other processes read alike.
    static double SecondsSince1970();

private:
    static bool _isOn;
    static std::vector<Frame> _frames;
    /// What the frame under way has drawn so far.
    static Frame _drawing;
    static std::optional<double> _firstPicture;
};

}  // namespace Engine
