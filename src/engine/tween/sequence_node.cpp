/*
 * Plays child nodes on one time line by seeking each to the sequence's own time less the child's
 * start. Children come in through `Adopt` and `AddCallback`, which both end in `Add`; the base
 * class then drives them through `Show` and `RewindContent`.
 */
#include "engine/tween/sequence_node.h"

#include <algorithm>
#include <utility>

#include "engine/math/scalar.h"
#include "engine/tween/tweener.h"

namespace Engine {

void SequenceNode::AppendInterval(float seconds) {
    _lastAppendTime = _duration;
    _duration += std::max(seconds, 0.0f);
}

void SequenceNode::Adopt(double start, const TweenNode* node) {
    // Refuses the sequence itself and whatever contains it, since a ring of parents would make
    // `IsAlive` recurse without end.
    for (const TweenNode* outer = this; outer; outer = outer->_parent) {
        if (outer == node) {
            return;
        }
    }
    if (auto released = Runtime::Get<Tweener>().Release(node)) {
        Add(start, std::move(released));
    }
}

void SequenceNode::AddCallback(double start, Tween::Callback callback) {
    auto node = std::make_shared<TweenNode>(_owner, 0);
    node->OnComplete = std::move(callback);
    Add(start, std::move(node));
}

void SequenceNode::Add(double start, std::shared_ptr<TweenNode> node) {
    start = std::max(start, 0.0);
    node->_parent = this;
    // `Forever` is negative, so it becomes one loop. This must precede `GetLength`, which would
    // otherwise be infinite.
    node->Loops = std::max(node->Loops, 1);
    _duration = std::max(_duration, start + node->Delay + node->GetLength());
    _entries.insert(std::ranges::upper_bound(_entries, start, {}, &Entry::Start), {start, std::move(node)});
}

void SequenceNode::Collect(const Owner* target, std::vector<TweenNode*>& found) {
    TweenNode::Collect(target, found);
    for (const Entry& entry : _entries) {
        entry.Node->Collect(target, found);
    }
}

void SequenceNode::Kill() {
    // The children go first: once the parent is dead they count as dead too, and a punch or shake
    // would not return to rest.
    for (const Entry& entry : _entries) {
        entry.Node->Kill();
    }
    TweenNode::Kill();
}

void SequenceNode::Show(float fraction, TweenCallbacks callbacks) {
    const double time = Clamp01(fraction) * _duration;
    // Going back, the later entries go first, so that of two tweens of one property the earlier has the last word.
    const bool isGoingBack = time < std::exchange(_shownTime, time);
    const size_t count = _entries.size();
    for (size_t step = 0; step < count; ++step) {
        const Entry& entry = _entries[isGoingBack ? count - 1 - step : step];
        entry.Node->Seek(time - entry.Start, callbacks);
    }
}

void SequenceNode::RewindContent() {
    _shownTime = 0;
    // Backwards, so that the earliest tween of a property restores its value last.
    for (size_t index = _entries.size(); index-- > 0;) {
        _entries[index].Node->Rewind();
    }
}

}  // namespace Engine
