#pragma once

#include <deque>
#include <string>
#include <vector>

#include "core/prelude.h"

namespace Engine {
class FigureRenderer;
}

namespace Game {

/// One step of a passenger: a figure of its own, and the clips it plays in order.
struct SkeletonAnimationCombination {
    Engine::FigureRenderer* SkeletalAnimation = nullptr;
    std::vector<std::string> Animations;

    void Describe(Fields& fields);
};

/// A figure sitting in a boat, shown as a worker boards: its steps (sitting down, riding, waving) play one after the
/// other, each on its own figure, and the last clip of the last step goes on looping. A figure plays once in its life.
class SkeletonAnimationShipPassenger : public Component {
public:
    std::vector<SkeletonAnimationCombination> _skeletonAnimationSequence;

    void Describe(Fields& fields) override;

    /// It has not played yet.
    bool IsAvaibility() const { return !_isPlaying; }
    /// Shows the next step and plays its clips; the end of its first clip hands over to the step after it.
    void Play();

protected:
    void Construct() override;

private:
    void ShowStep(const SkeletonAnimationCombination& step, bool visible) const;

    std::deque<const SkeletonAnimationCombination*> _queue;
    bool _isPlaying = false;
};

}  // namespace Game
