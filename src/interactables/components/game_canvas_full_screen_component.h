#pragma once

#include "core/prelude.h"

namespace Game {

/// Covers the screen with a picture for a moment each time its object finishes an interaction.
class GameCanvasFullScreenComponent final : public Component {
public:
    void Describe(Fields& fields) override;

    void Fire();

protected:
    void Construct() override;

private:
    Asset<Sprite> _sprite;
    float _fadeInDuration = 0.25f;
    float _fadeWaitDuration = 0.25f;
    float _fadeOutDuration = 0.25f;
    Inject<SignalBus> _signalBus;
};

}  // namespace Game
