#pragma once

#include "interactables/components/animation/bar_animation_handler.h"

namespace Game {

/// A machine whose figure plays exactly one pass while its state's round bar fills, at the bar's speed, and rewinds
/// to its first frame when the bar stops.
class SkeletonAnimationProducingHandler : public BarAnimationHandler {
protected:
    void OnBarStart(const RoundBarStartSignal& signal) override;
    void OnBarSpeedChanged(float speed) override;
    void OnBarStop() override;

private:
    void PaceTo(float speed) const;
};

}  // namespace Game
