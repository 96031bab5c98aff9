#pragma once

#include "interactables/components/animation/skeleton_animation_producing_handler.h"

namespace Engine {
class SpriteRenderer;
}

namespace Game {

/// A producing machine drawn as a still picture while idle and as its moving figure while its bar runs.
class SkeletonAnimationAndSpriteProducingHandler final : public SkeletonAnimationProducingHandler {
public:
    SpriteRenderer* SpriteView = nullptr;

    void Describe(Fields& fields) override;
    void OnStart() override;

protected:
    void Construct() override;
    void OnBarStart(const RoundBarStartSignal& signal) override;
    void OnBarStop() override;

private:
    void ShowMoving(bool isMoving) const;
};

}  // namespace Game
