#pragma once

#include <functional>
#include <memory>

#include "engine/tween/ease.h"

namespace Engine {

class Owner;
class TweenNode;

enum class LoopMode {
    Restart,
    Yoyo,  ///< Every second loop plays backwards.
};

/// Whether completing a tween ahead of time runs the callbacks that are still to come.
enum class TweenCallbacks { Run, Skip };

/// A handle to a running tween, made by the functions of `Tweens`.
///
/// It may be copied, dropped or kept past the tween's end; an empty or ended handle ignores every call. Make the
/// settings in the frame that creates the tween, and before adding it to a sequence.
class Tween {
public:
    using Callback = std::function<void()>;

    static constexpr int Forever = -1;

    Tween() = default;
    explicit Tween(std::weak_ptr<TweenNode> node) : _node(std::move(node)) {}

    /// `OutQuad` unless set; `Linear` for sequences, jumps, punches and shakes.
    Tween SetEase(Ease ease) const;
    /// The starting value is read after the delay.
    Tween SetDelay(float seconds) const;
    /// How often it plays in all, or `Forever`.
    Tween SetLoops(int count, LoopMode mode = LoopMode::Restart) const;
    /// Frees it from the time scale.
    Tween SetRealTime() const;
    /// Names what a sequence or a value tween animates: it then ends with that target, and is found by it.
    Tween SetTarget(const Owner* target) const;

    Tween OnStart(Callback callback) const;
    Tween OnUpdate(Callback callback) const;
    /// By the time this runs the tween is no longer active.
    Tween OnComplete(Callback callback) const;

    /// Not yet completed or killed, and its owner and target live.
    bool IsActive() const;
    bool IsPlaying() const;
    bool IsDone() const { return !IsActive(); }

    void Pause() const { SetPaused(true); }
    void Play() const { SetPaused(false); }
    void SetPaused(bool isPaused) const;

    /// Ends it where it is, without callbacks. A punch or a shake comes to rest.
    void Kill() const;
    /// Jumps to the end. A tween that loops forever has none, and goes on.
    void Complete(TweenCallbacks callbacks = TweenCallbacks::Run) const;

protected:
    /// Null once it has ended.
    TweenNode* FindNode() const;

private:
    friend class TweenSequence;

    template <class Change>
    Tween With(Change change) const;

    std::weak_ptr<TweenNode> _node;
};

/// Tweens and callbacks on one time line. It completes even when it is empty.
///
///     _show = Tweens::Sequence(this)
///                 .Append(Tweens::Scale(this, root, 1.05f, 0.2f))
///                 .Join(Tweens::Fade(this, _group, 1, 0.1f))
///                 .Append(Tweens::Scale(this, root, 1, 0.1f))
///                 .OnComplete([this] { OnShown(); });
///
/// A tween that is added is from then on played by the sequence, and one that would loop forever plays once. If its
/// target goes, the rest of the sequence goes on without it.
class TweenSequence : public Tween {
public:
    using Tween::Tween;

    /// Starts when everything so far has ended.
    TweenSequence Append(const Tween& tween) const;
    /// Starts together with what was appended last.
    TweenSequence Join(const Tween& tween) const;
    TweenSequence Insert(float seconds, const Tween& tween) const;

    TweenSequence AppendInterval(float seconds) const;
    TweenSequence AppendCallback(Callback callback) const;
    TweenSequence InsertCallback(float seconds, Callback callback) const;

private:
    template <class Change>
    TweenSequence WithSequence(Change change) const;
};

}  // namespace Engine
