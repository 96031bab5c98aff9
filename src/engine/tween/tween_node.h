#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/base/lifetime.h"
#include "engine/tween/tween.h"

namespace Engine {

/// The time line behind a `Tween`: it turns a time into loops, an eased fraction and callbacks. By itself it shows
/// nothing, which makes it a delayed call.
class TweenNode {
public:
    TweenNode(Lifetime owner, float seconds);
    TweenNode(const TweenNode&) = delete;
    TweenNode& operator=(const TweenNode&) = delete;
    virtual ~TweenNode() = default;

    Ease Easing = Ease::Linear;
    float Delay = 0;
    int Loops = 1;
    LoopMode Looping = LoopMode::Restart;
    bool IsRealTime = false;
    bool IsPaused = false;
    Tween::Callback OnUpdate;
    Tween::Callback OnStart;
    Tween::Callback OnComplete;

    void SetTarget(const Owner* target);
    /// Adds this and the nodes inside it that animate the target.
    virtual void Collect(const Owner* target, std::vector<TweenNode*>& found);

    bool IsAlive() const {
        return _owner.IsAlive() && (!_target || _targetLife.IsAlive()) && (!_parent || _parent->IsAlive());
    }
    bool HasCompleted() const { return _hasCompleted; }

    void Advance(float seconds) { Seek(_clock += seconds, TweenCallbacks::Run); }
    void Complete(TweenCallbacks callbacks);
    virtual void Kill() { _owner = {}; }

protected:
    virtual void Show(float /*fraction*/, TweenCallbacks) {}
    /// Readies what is inside for another forward pass.
    virtual void RewindContent() {}

    bool IsUnderWay() const { return _position > 0 && !_hasCompleted; }

    /// The length of one loop.
    double _duration;

private:
    friend class SequenceNode;

    static constexpr double NotReached = -1;

    /// The length of all loops, without the delay.
    double GetLength() const;
    /// Shows the moment `time`, counted from before the delay. It may lie before the last one.
    void Seek(double time, TweenCallbacks callbacks);
    void ShowPosition(TweenCallbacks callbacks);
    bool IsPlayingBackwards() const { return Looping == LoopMode::Yoyo && _loop % 2 == 1; }
    void Finish(TweenCallbacks callbacks);
    void Rewind();
    void Notify(const Tween::Callback& callback, TweenCallbacks callbacks) const;

    Lifetime _owner;
    const Owner* _target = nullptr;
    Lifetime _targetLife;
    const TweenNode* _parent = nullptr;
    double _clock = 0;
    double _position = NotReached;
    std::int64_t _loop = 0;
    bool _hasCompleted = false;
};

/// Hands its fraction to a function.
class FunctionNode : public TweenNode {
public:
    FunctionNode(Lifetime owner, float seconds, std::function<void(float)> show);

protected:
    void Show(float fraction, TweenCallbacks) override;

private:
    std::function<void(float)> _show;
};

}  // namespace Engine
