#pragma once

#include "core/prelude.h"

namespace Game {

/// Starts its figure's clip at a random point of its pass.
class SkeletonAnimationOffset final : public Component {
public:
    /// Kept for the designers' data; the point is drawn whatever it says.
    float Offset = 0;

    void Describe(Fields& fields) override;
    void OnStart() override;
};

}  // namespace Game
