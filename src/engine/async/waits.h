#pragma once

#include <functional>

namespace Engine {

/// When in the frame a waiting routine is looked at.
enum class WaitPhase { NextFrames, FixedStep, EndOfFrame };

/// What a routine can `co_await`: any type with `IsDone()`, which is asked once a frame from the next frame on.
///
/// The type may also have `BeginWait()`, called as the wait starts, and `GetResult()`, whose answer becomes the value
/// of the `co_await`. A `std::shared_ptr` to such a type can be awaited too.
template <class T>
concept Waitable = requires(T& operation) { static_cast<bool>(operation.IsDone()); };

/// Waits for scaled time.
class Seconds {
public:
    explicit Seconds(double seconds) : _seconds(seconds) {}

    void BeginWait();
    bool IsDone() const;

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

private:
    double _seconds;
    double _start = 0;
};

/// Waits for the next time that a phase comes round.
template <WaitPhase Next>
struct PhaseWait {
    static constexpr WaitPhase Phase = Next;

    static bool IsDone() { return true; }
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
