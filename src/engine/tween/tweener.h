#pragma once

#include <memory>
#include <vector>

#include "engine/runtime/runtime.h"
#include "engine/tween/tween_node.h"

namespace Engine {

/// Advances the tweens that are in no sequence, in the order in which they were made.
class Tweener final : public Subsystem {
public:
    Tweener();

    template <class Node, class... Args>
    std::weak_ptr<TweenNode> Start(const Owner* owner, Args... args) {
        Runtime::RequestFrame();
        return _nodes.emplace_back(std::make_shared<Node>(owner->GetLifetime(), std::move(args)...));
    }

    /// Stops advancing a node and hands it over; null if it is not here.
    std::shared_ptr<TweenNode> Release(const TweenNode* node);
    std::vector<TweenNode*> FindByTarget(const Owner* target) const;

private:
    void Step();
    void DropEnded();

    /// A released node leaves a null until the end of the step.
    std::vector<std::shared_ptr<TweenNode>> _nodes;
};

}  // namespace Engine
