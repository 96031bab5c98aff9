#pragma once

#include "core/prelude.h"

namespace Engine {
class ParticleRenderer;
}

namespace Game {

struct GamePauseChangedSignal;

/// Holds a level decoration's particles still while the game is paused.
class PauseParticleSystem final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void OnGamePauseChanged(const GamePauseChangedSignal& signal);

    Inject<SignalBus> _signalBus;
    /// The object's own when left empty.
    Engine::ParticleRenderer* _particleSystem = nullptr;
};

}  // namespace Game
