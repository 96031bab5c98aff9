#pragma once

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>

namespace Engine {

/// What the frames of a real run cost, for measuring the game from outside (see the `meter` script command). While it
/// is off, a frame pays one test for it.
///
/// The frame's logic is what a player's device pays for: the main thread's time less the drawing and less the work of
/// the player's stand-in (the bot), which looks the level over to pick a tap where a player's hand would just tap, and
/// reports its run (log lines, screenshots, results) to its test server. What the game does in answer to a tap is logic
/// like any other.
class FrameMeter {
public:
    // Recording

    /// Writes a line for each frame from now on: the milliseconds of the frame's logic, those of making the picture and
    /// handing it to the screen (0 without a window), the draw calls, and the milliseconds that the stand-in spent
    /// choosing. Each line is written as its frame ends, so a run that breaks off keeps what it measured. Throws if the
    /// file cannot be made.
    static void Start(const std::filesystem::path& tsvFile);
    static void Stop();
    static bool IsOn() { return _file.is_open(); }

    using Clock = std::chrono::steady_clock;
    static double MillisecondsSince(Clock::time_point start) {
        return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    }

    // What the main loop and the window tell it

    /// A whole frame took `milliseconds`, the drawing within it included.
    static void NoteFrame(double milliseconds);
    static void NoteDrawing(double milliseconds, int drawCalls);

    /// While one lives, the main thread's time is the player's stand-in's own work, left out of the frame's logic. A
    /// span inside another counts once, with the outer one. While the meter is off, a span pays one test.
    class StandInSpan {
    public:
        StandInSpan();
        ~StandInSpan();
        StandInSpan(const StandInSpan&) = delete;
        StandInSpan& operator=(const StandInSpan&) = delete;

    private:
        bool _isCounting = false;
        Clock::time_point _start;
    };
    /// The window shows a picture. Only the first one counts.
    static void NotePicture();

    /// Seconds since 1970 at which the window showed its first picture; none before, and none without a window.
    static std::optional<double> GetFirstPictureTime() { return _firstPicture; }
    /// The wall clock, which other processes read alike.
    static double SecondsSince1970();

private:
    static std::ofstream _file;
    /// What the frame under way has drawn so far.
    static double _drawMilliseconds;
    static int _drawCalls;
    static double _standInMilliseconds;
    /// How many stand-in spans are open; only the outermost one times.
    static int _standInDepth;
    static std::optional<double> _firstPicture;
};

}  // namespace Engine
