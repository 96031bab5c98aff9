/*
 * Starts nodes in the shared Tweener and wraps the weak pointers it returns in Tween or
 * TweenSequence handles. The functions by target look up the matching nodes there and act on each.
 */
#include "engine/tween/tweens.h"

#include <algorithm>

#include "engine/tween/sequence_node.h"
#include "engine/tween/tweener.h"

namespace Engine::Tweens {

TweenSequence Sequence(const Owner* owner) {
    return TweenSequence(Runtime::Get<Tweener>().Start<SequenceNode>(owner));
}

Tween DelayedCall(const Owner* owner, float seconds, Tween::Callback callback) {
    return Tween(Runtime::Get<Tweener>().Start<TweenNode>(owner, seconds)).OnComplete(std::move(callback));
}

// The handle comes back with OutQuad already set.
Tween Progress(const Owner* owner, float seconds, std::function<void(float)> show) {
    return Tween(Runtime::Get<Tweener>().Start<FunctionNode>(owner, seconds, std::move(show))).SetEase(Ease::OutQuad);
}

bool IsTweening(const Owner* target) {
    // With no matching nodes all_of is true, so a target without tweens gives false.
    return !std::ranges::all_of(Runtime::Get<Tweener>().FindByTarget(target), &TweenNode::HasCompleted);
}

void Kill(const Owner* target) {
    for (TweenNode* node : Runtime::Get<Tweener>().FindByTarget(target)) {
        node->Kill();
    }
}

void Complete(const Owner* target, TweenCallbacks callbacks) {
    for (TweenNode* node : Runtime::Get<Tweener>().FindByTarget(target)) {
        node->Complete(callbacks);
    }
}

}  // namespace Engine::Tweens
