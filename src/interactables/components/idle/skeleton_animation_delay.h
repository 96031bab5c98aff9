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

/// Starts its figure's clip at a random point of its pass.
class SkeletonAnimationOffset final : public Component {
public:
    /// Kept for the designers' data; the point is drawn whatever it says.
    float Offset = 0;

    void Describe(Fields& fields) override;
    void OnStart() override;
};

}  // namespace Game
