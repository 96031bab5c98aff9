#pragma once

#include <memory>
#include <vector>

#include "engine/tween/tween_node.h"

namespace Engine {

/// The time line behind a `TweenSequence`.
class SequenceNode final : public TweenNode {
public:
    explicit SequenceNode(Lifetime owner) : TweenNode(std::move(owner), 0) {}

    double GetLastAppendTime() const { return _lastAppendTime; }
    void AppendInterval(float seconds);
    /// Takes a free-running node away from the tweener. Anything else, null included, is left alone.
    void Adopt(double start, const TweenNode* node);
    void AddCallback(double start, Tween::Callback callback);

    void Collect(const Owner* target, std::vector<TweenNode*>& found) override;
    void Kill() override;

private:
    struct Entry {
        double Start;
        std::shared_ptr<TweenNode> Node;
    };

    void Add(double start, std::shared_ptr<TweenNode> node);
    void Show(float fraction, TweenCallbacks callbacks) override;
    void RewindContent() override;

    /// By start, and then in the order of adding.
    std::vector<Entry> _entries;
    double _lastAppendTime = 0;
    double _shownTime = 0;
};

}  // namespace Engine
