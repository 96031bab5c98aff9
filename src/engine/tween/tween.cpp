/*
 * Passes calls on tween handles to the nodes behind them. A handle holds just a weak pointer, and
 * `FindNode` turns it into a live node or null, which is why calls on an ended tween do nothing.
 * Settings return the handle for chaining. `TweenSequence` adds the calls that need a
 * `SequenceNode`, and hands it other tweens by their nodes.
 */
#include "engine/tween/tween.h"

#include <algorithm>

#include "engine/tween/sequence_node.h"
#include "engine/tween/tween_node.h"

namespace Engine {

TweenNode* Tween::FindNode() const {
    // Only the end of the tween phase frees nodes, so the pointer outlasts any call made through it.
    TweenNode* node = _node.lock().get();
    return node && node->IsAlive() ? node : nullptr;
}

template <class Change>
Tween Tween::With(Change change) const {
    if (TweenNode* node = FindNode()) {
        change(*node);
    }
    return *this;
}

Tween Tween::SetEase(Ease ease) const {
    return With([&](TweenNode& node) { node.Easing = ease; });
}

Tween Tween::SetDelay(float seconds) const {
    return With([&](TweenNode& node) { node.Delay = std::max(seconds, 0.0f); });
}

Tween Tween::SetLoops(int count, LoopMode mode) const {
    return With([&](TweenNode& node) {
        // Any negative count means forever, and 0 still plays once.
        node.Loops = count < 0 ? Forever : std::max(count, 1);
        node.Looping = mode;
    });
}

Tween Tween::SetRealTime() const {
    return With([](TweenNode& node) { node.IsRealTime = true; });
}

Tween Tween::SetTarget(const Owner* target) const {
    return With([&](TweenNode& node) { node.SetTarget(target); });
}

Tween Tween::OnStart(Callback callback) const {
    return With([&](TweenNode& node) { node.OnStart = std::move(callback); });
}

Tween Tween::OnUpdate(Callback callback) const {
    return With([&](TweenNode& node) { node.OnUpdate = std::move(callback); });
}

Tween Tween::OnComplete(Callback callback) const {
    return With([&](TweenNode& node) { node.OnComplete = std::move(callback); });
}

bool Tween::IsActive() const {
    const TweenNode* node = FindNode();
    // A child of a sequence stays alive after completing, because the sequence may play it again,
    // so being alive is not enough here.
    return node && !node->HasCompleted();
}

bool Tween::IsPlaying() const {
    return IsActive() && !FindNode()->IsPaused;
}

void Tween::SetPaused(bool isPaused) const {
    if (TweenNode* node = FindNode()) {
        node->IsPaused = isPaused;
    }
}

void Tween::Kill() const {
    if (TweenNode* node = FindNode()) {
        node->Kill();
    }
}

void Tween::Complete(TweenCallbacks callbacks) const {
    if (TweenNode* node = FindNode()) {
        node->Complete(callbacks);
    }
}

template <class Change>
TweenSequence TweenSequence::WithSequence(Change change) const {
    // The cast gives null for an ended handle and for a node that is no sequence; both leave the
    // call without effect.
    if (auto* sequence = dynamic_cast<SequenceNode*>(FindNode())) {
        change(*sequence);
    }
    return *this;
}

TweenSequence TweenSequence::Append(const Tween& tween) const {
    // The empty interval moves the last append time to the present end. After appending A of 0.2
    // seconds, appending B moves that time from 0 to 0.2, where B starts, and a following `Join`
    // starts there too.
    return AppendInterval(0).Join(tween);
}

TweenSequence TweenSequence::Join(const Tween& tween) const {
    return WithSequence([&](SequenceNode& node) { node.Adopt(node.GetLastAppendTime(), tween.FindNode()); });
}

TweenSequence TweenSequence::Insert(float seconds, const Tween& tween) const {
    return WithSequence([&](SequenceNode& node) { node.Adopt(seconds, tween.FindNode()); });
}

TweenSequence TweenSequence::AppendInterval(float seconds) const {
    return WithSequence([&](SequenceNode& node) { node.AppendInterval(seconds); });
}

TweenSequence TweenSequence::AppendCallback(Callback callback) const {
    // The callback takes the append time as a tween would, so a `Join` after it starts at the same
    // moment.
    return AppendInterval(0).WithSequence(
        [&](SequenceNode& node) { node.AddCallback(node.GetLastAppendTime(), std::move(callback)); });
}

TweenSequence TweenSequence::InsertCallback(float seconds, Callback callback) const {
    return WithSequence([&](SequenceNode& node) { node.AddCallback(seconds, std::move(callback)); });
}

}  // namespace Engine
