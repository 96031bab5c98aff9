#pragma once

#include "core/prelude.h"

namespace Engine {
class FigurePlayer;
}

namespace Game {

/// A figure that plays its clip once, fades out and hides its object.
class SkeletonAnimationPlayAndHideController final : public Component {
public:
    FigurePlayer* SkeletalAnimation = nullptr;

    void Describe(Fields& fields) override;
    void OnStart() override;

private:
    void FadeAndHide();

    bool _isHiding = false;
};

}  // namespace Game
