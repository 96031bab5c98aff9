#pragma once

#include "core/prelude.h"

namespace Game {

/// Undoes a mirroring inherited from a mirrored object, such as a sign that must read the right way round. It looks
/// once, when it is created.
class ReverseTransformComponent final : public Component {
public:
    SceneObject* TargetTransform = nullptr;

    void Describe(Fields& fields) override;
    void OnCreate() override;
};

}  // namespace Game
