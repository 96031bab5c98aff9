#pragma once

#include <memory>

#include "core/pools/custom_template_poolable.h"
#include "core/prelude.h"

namespace Engine {
class ParticleEmitter;
}

namespace Game {

class IPositionProvider;

/// What one effect instance is spawned with.
struct FXPlayableSettings {
    /// Where it stands; without one the instance stays where its caller puts it.
    std::shared_ptr<IPositionProvider> PositionProvider;
    /// The template it was made from, whose pool takes it back.
    Asset<Template> EffectTemplate;
    /// Seconds of emission left while it plays.
    float Timeout = -1;
    /// Set when the requested timeout was above 0.
    bool UseTimeout = false;
};

/// The root of every effect template played by `FXPlayer`: it starts the particle systems beneath it, follows its
/// position and tells the player when its particles are gone, so that it can go back to its pool. The first frames
/// after `Play` never count as finished, so an effect whose particles start late is not taken back before it shows.
///
///     # templates/fx/player/spark_burst.yaml
///     FXPlayable:
///     children:
///       Sparks: {ParticleRenderer: {Sprites: [fx/sparkle], Burst: 12, Life: [0.4, 0.7], Speed: [2, 4]}}
class FXPlayable : public Component, public ICustomTemplatePoolable<FXPlayableSettings> {
public:
    using Settings = FXPlayableSettings;

    /// Frames after `Play` during which it counts as playing whatever its particles do.
    static constexpr int SkipFrames = 15;

    const Blueprint* GetTemplate() const override;
    void OnSpawn(Settings settings) override;
    void OnDespawn() override {}

    /// Clears the particles and begins to emit afresh.
    void Play();
    /// Ends the emission; the particles alive fade out by themselves.
    virtual void Stop();
    virtual bool IsPlaying() const;
    /// Follows the position provider.
    virtual void SetPosition();

    void OnCreate() override;
    void OnLateUpdate() override;

protected:
    bool IsParticlesCreated() const { return _isParticlesCreated; }
    int CountParticles() const;
    void StopParticles();

private:
    void SetEmissionEnabled(bool isEnabled);
    void CountDown();

    int _currentFrame = 0;
    Settings _currentSettings;
    bool _isParticlesCreated = false;
    /// A particle system and the component that it is, to tell whether it still exists.
    struct ParticleSystem {
        Engine::ParticleEmitter* Emitter = nullptr;
        const Component* Self = nullptr;

        bool Exists() const { return !Self->IsDestroyed(); }
    };

    /// Gathered once when the instance wakes; a system destroyed since then is skipped.
    std::vector<ParticleSystem> _particleSystems;
};

}  // namespace Game
