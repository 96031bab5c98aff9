#pragma once

#include "interactables/components/animation/bar_animation_handler.h"

namespace Game {

/// A figure that simply moves at its own pace while its state's round bar runs, and stands while it is stopped or
/// stands still.
class SkeletonAnimationWhileProducingHandler final : public BarAnimationHandler {
protected:
    void OnBarStart(const RoundBarStartSignal& signal) override;
    void OnBarSpeedChanged(float speed) override;
    void OnBarStop() override;
};

}  // namespace Game
