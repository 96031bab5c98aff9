/*
 * Turns time into loops, an eased fraction and callbacks. `Advance` adds to the node's own clock
 * and calls `Seek`, while a sequence calls `Seek` on its children directly; `Seek` settles the
 * position, `ShowPosition` plays the loops up to it through the virtual `Show`, and `Finish` marks
 * the end. Callbacks may kill or complete the node at any step, so life is checked again after
 * them.
 */
#include "engine/tween/tween_node.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/base/guarded.h"
#include "engine/base/owner.h"

namespace Engine {

namespace {

/// Sums of float lengths miss round numbers by a hair; a moment this near counts as reached.
constexpr double TweenTolerance = 1e-5;

}  // namespace

TweenNode::TweenNode(Lifetime owner, float seconds) : _duration(std::max(0.0f, seconds)), _owner(std::move(owner)) {}

void TweenNode::SetTarget(const Owner* target) {
    _target = target;
    _targetLife = target ? target->GetHandleLifetime() : Lifetime();
}

void TweenNode::Collect(const Owner* target, std::vector<TweenNode*>& found) {
    if (_target == target && IsAlive()) {
        found.push_back(this);
    }
}

void TweenNode::Complete(TweenCallbacks callbacks) {
    if (Loops != Tween::Forever) {
        Seek(Delay + GetLength(), callbacks);
        // A callback of the last moment may get here before that moment has been shown to its end.
        if (IsAlive() && !_hasCompleted) {
            ShowPosition(callbacks);
            Finish(callbacks);
        }
        // `Finish` leaves a sequence's child alive; this ends it as well, so later loops of the
        // sequence pass it over.
        _owner = {};
    }
}

double TweenNode::GetLength() const {
    // An endless tween of no length counts as finite, which also keeps `ShowPosition` from
    // dividing by zero.
    const bool isEndless = Loops == Tween::Forever && _duration > 0;
    return isEndless ? std::numeric_limits<double>::infinity() : _duration * std::max(Loops, 1);
}

void TweenNode::Seek(double time, TweenCallbacks callbacks) {
    const double length = GetLength();
    const double elapsed = time - Delay;
    // With a delay of 0.5 and a length of 1, time 0.2 is not reached, 0.5 is position 0, and 2 is
    // position 1, the end.
    double position = elapsed < -TweenTolerance ? NotReached : std::max(elapsed, 0.0);
    if (elapsed >= length - TweenTolerance) {
        position = length;
    }
    if (position == _position || !IsAlive()) {
        return;
    }
    // The position is stored before any callback runs, so a call back into `Seek` sees the new
    // one.
    if (std::exchange(_position, position) == NotReached) {
        Notify(OnStart, callbacks);
    }
    ShowPosition(callbacks);
    Notify(OnUpdate, callbacks);
    if (position == length) {
        Finish(callbacks);
    }
}

void TweenNode::ShowPosition(TweenCallbacks callbacks) {
    double loops = _position == NotReached ? 0 : std::max(Loops, 1);
    if (_position > NotReached && _position < GetLength()) {
        loops = _position / _duration;
    }
    auto loop = static_cast<std::int64_t>(loops);
    if (Loops != Tween::Forever) {
        // At the end of 3 loops `loops` is 3 and `loop` is held at 2, so the fraction is 1, the
        // end of the last loop and not the start of a fourth.
        loop = std::min<std::int64_t>(loop, Loops - 1);
    }
    // A long frame plays every loop that it crosses to its end, so that no callback is lost.
    while (_loop < loop && IsAlive()) {
        Show(IsPlayingBackwards() ? 0 : 1, callbacks);
        ++_loop;
        // A backward loop carries on from where the content stands, so only a forward one needs it
        // rewound.
        if (!IsPlayingBackwards() && IsAlive()) {
            RewindContent();
        }
    }
    _loop = loop;
    if (IsAlive()) {
        const auto fraction = static_cast<float>(loops - static_cast<double>(loop));
        Show(Evaluate(Easing, IsPlayingBackwards() ? 1 - fraction : fraction), callbacks);
    }
}

void TweenNode::Finish(TweenCallbacks callbacks) {
    if (!IsAlive() || std::exchange(_hasCompleted, true)) {
        return;
    }
    // A child keeps its owner so that its sequence can rewind and replay it.
    if (!_parent) {
        _owner = {};
    }
    if (OnComplete && callbacks == TweenCallbacks::Run) {
        Guarded(Tween::Callback(OnComplete));
    }
}

void TweenNode::Rewind() {
    if (_position != NotReached && IsAlive()) {
        _position = NotReached;
        _loop = 0;
        Show(0, TweenCallbacks::Skip);
    }
    RewindContent();
    _hasCompleted = false;
}

void TweenNode::Notify(const Tween::Callback& callback, TweenCallbacks callbacks) const {
    if (callback && callbacks == TweenCallbacks::Run && IsAlive()) {
        // The copy lets a callback replace itself.
        Guarded(Tween::Callback(callback));
    }
}

FunctionNode::FunctionNode(Lifetime owner, float seconds, std::function<void(float)> show)
    : TweenNode(std::move(owner), seconds), _show(std::move(show)) {}

void FunctionNode::Show(float fraction, TweenCallbacks) {
    if (!Guarded([&] { _show(fraction); })) {
        // The base version is called by name because `SwingNode::Kill` would show the failing
        // function again.
        TweenNode::Kill();
    }
}

}  // namespace Engine
