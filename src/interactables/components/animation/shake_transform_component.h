#pragma once

#include "core/prelude.h"

namespace Game {

enum class ShakeComponentType { Rotate = 0, Shake = 1 };

/// Makes a prop move on its own for as long as it lives: `Shake` gives it a jolt every `_length` seconds, and
/// `Rotate` rocks it to and fro by `_shakeForce` degrees.
class ShakeTransformComponent final : public Component {
public:
    static constexpr float JoltDegrees = 5;
    static constexpr float JoltTime = 0.5f;
    static constexpr float RockTime = 1;

    void Describe(Fields& fields) override;
    void OnCreate() override;

private:
    ShakeComponentType _movementType = ShakeComponentType::Shake;
    float _shakeForce = 5;
    float _length = 3;
};

}  // namespace Game
