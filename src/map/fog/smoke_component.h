#pragma once

#include "core/prelude.h"

namespace Game {

class VisionComponent;

/// The smoke that hangs over a circle until it opens. A circle lit from the start has none.
class SmokeComponent final : public Component {
public:
    Game::VisionComponent* VisionComponent = nullptr;
    SceneObject* SmokeParticle = nullptr;

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnStart() override;
};

}  // namespace Game
