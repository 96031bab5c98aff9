#pragma once

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>

namespace Engine {

/// What the frames of a real run cost, for measuring the game from outside (see the `meter` script command). While it
/// is off, a frame pays one test for it.
class FrameMeter {
public:
    // Recording

    /// Writes a line for each frame from now on: the main thread's milliseconds of everything but the drawing, those
    /// of making the picture and handing it to the screen (0 without a window), and the draw calls. Each line is
    /// written as its frame ends, so a run that breaks off keeps what it measured. Throws if the file cannot be made.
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
    static std::optional<double> _firstPicture;
};

}  // namespace Engine
