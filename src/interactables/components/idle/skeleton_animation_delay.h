#pragma once

#include "core/prelude.h"

namespace Game {

/// Holds back the start of its figure's clip by a designer delay and a little chance, so that props set side by side
/// do not start together.
class SkeletonAnimationDelay final : public Component {
public:
    float Delay = 0;  ///< Seconds.

    void Describe(Fields& fields) override;
    void OnStart() override;
};

}  // namespace Game
