#pragma once

#include <functional>
#include <optional>

namespace Engine {

/// When in the frame a waiting routine is looked at.
enum class WaitPhase { NextFrames, FixedStep, EndOfFrame };

/// What a routine can `co_await`: any type with `IsDone()`, which is asked once a frame from the next frame on.
///
/// The type may also have `BeginWait()`, called as the wait starts, and `GetResult()`, whose answer becomes the value
/// of the `co_await`. A `std::shared_ptr` to such a type can be awaited too. A wait that knows when it ends tells it by
/// `GetSecondsLeft()`, in real time, so that a window at rest wakes for it; an empty answer is "not by the clock".
template <class T>
concept Waitable = requires(T& operation) { static_cast<bool>(operation.IsDone()); };

/// Waits for scaled time.
class Seconds {
public:
    explicit Seconds(double seconds) : _seconds(seconds) {}

    void BeginWait();
    bool IsDone() const;
    /// None while time stands still.
    std::optional<double> GetSecondsLeft() const;

private:
    double _seconds;
    double _start = 0;
};

/// Waits for time that the time scale does not touch.
class RealSeconds {
public:
    explicit RealSeconds(double seconds) : _seconds(seconds) {}

    void BeginWait();
    bool IsDone() const;
    std::optional<double> GetSecondsLeft() const;

private:
    double _seconds;
    double _start = 0;
};

/// Waits for the next time that a phase comes round.
template <WaitPhase Next>
struct PhaseWait {
    static constexpr WaitPhase Phase = Next;

    static bool IsDone() { return true; }
    static std::optional<double> GetSecondsLeft() { return 0; }
};

using NextFrame = PhaseWait<WaitPhase::NextFrames>;
using FixedStep = PhaseWait<WaitPhase::FixedStep>;
/// Goes on in this same frame, after it has been drawn.
using EndOfFrame = PhaseWait<WaitPhase::EndOfFrame>;

struct Until {
    std::function<bool()> Condition;

    bool IsDone() const { return Condition(); }
};

struct While {
    std::function<bool()> Condition;

    bool IsDone() const { return !Condition(); }
};

}  // namespace Engine
