#pragma once

#include "engine/tween/tween.h"
#include "interactables/components/idle/skeleton_animation_idle_controller.h"

namespace Engine {
class Renderer;
}

namespace Game {

/// An idle prop with a sign that fades in over it, stays a moment and fades out whenever an idle is due.
class SkeletonAnimationIdleWithSignController final : public SkeletonAnimationIdleController {
public:
    FigurePlayer* SignAnimation = nullptr;

    void Describe(Fields& fields) override;
    void OnCreate() override;
    /// The sign shows even when the idle clip itself is skipped.
    void StartIdle() override;

private:
    void SetSignAlpha(float alpha);

    Renderer* _renderer = nullptr;
    TweenSequence _sign;
};

}  // namespace Game
