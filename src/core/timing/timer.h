#pragma once

namespace Game {

/// A countdown that its owner ticks, once or a number of times over.
///
///     Timer _check{1.0f, -1};                 // every second, for ever
///     if (_check.Tick()) { LookForDeadlock(); }
///
/// The overshoot of an expiry is added to the next period, so that period comes later, not sooner. Once its count is
/// spent, a timer answers true on every tick until it is restarted.
class Timer {
public:
    /// A negative count repeats for ever; 0 is spent from the start.
    explicit Timer(float timeout, int count = 1);

    /// Whether it expired on this tick. A negative `dt` stands for the scaled time of this frame.
    bool Tick(float dt = -1);
    void Restart(float timeout);
    /// Brings the expiry closer by `time` seconds.
    void Append(float time) { _timeout -= time; }

    /// From 0 at the start of a period towards 1 at its end.
    float Progress() const { return 1 - _timeout / _maxTimeout; }
    /// Seconds left until the next expiry.
    float GetRest() const { return _timeout; }

private:
    int _defaultCount;
    int _count;
    float _maxTimeout;
    float _timeout;
};

}  // namespace Game
