#include "engine/tween/tweener.h"

#include <algorithm>

#include "engine/runtime/time.h"

namespace Engine {

Tweener::Tweener() {
    Runtime::On(FramePhase::Tweens).Add(this, &Tweener::Step);
}

std::shared_ptr<TweenNode> Tweener::Release(const TweenNode* node) {
    for (size_t index = _nodes.size(); node && index-- > 0;) {
        if (_nodes[index].get() == node) {
            return std::move(_nodes[index]);
        }
    }
    return nullptr;
}

std::vector<TweenNode*> Tweener::FindByTarget(const Owner* target) const {
    std::vector<TweenNode*> found;
    for (const auto& node : _nodes) {
        if (node && target) {
            node->Collect(target, found);
        }
    }
    return found;
}

void Tweener::Step() {
    const float scaled = Time::Delta();
    const float real = Time::UnscaledDelta();
    for (size_t index = 0, count = _nodes.size(); index < count; ++index) {
        TweenNode* node = _nodes[index].get();
        if (node && !node->IsPaused) {
            node->Advance(node->IsRealTime ? real : scaled);
        }
    }
    DropEnded();
    // A tween that waits out its delay, or moves what is hidden, still needs its frames.
    const bool isTimeRunning = Time::GetScale() > 0;
    const auto isMoving = [=](const auto& node) { return !node->IsPaused && (node->IsRealTime || isTimeRunning); };
    if (std::ranges::any_of(_nodes, isMoving)) {
        Runtime::RequestFrame();
    }
}

/// The nodes die once the list is whole again, because what their callbacks hold may use tweens as it goes.
void Tweener::DropEnded() {
    std::vector<std::shared_ptr<TweenNode>> ended;
    for (auto& node : _nodes) {
        if (node && !node->IsAlive()) {
            ended.push_back(std::move(node));
        }
    }
    std::erase(_nodes, nullptr);
}

}  // namespace Engine
