#pragma once

#include <functional>

#include "engine/math/affine.h"
#include "engine/particles/particle_settings.h"

namespace Engine {

class Component;
class DrawList;
class SceneObject;

/// Gives off particles. In the world it is a `ParticleRenderer` and in the UI a `ParticleGraphic`; link to this class
/// and either will do. The fields are those of `ParticleSettings`:
///
///     ParticleRenderer: {Sprites: [fx/spark], Burst: 12, Life: [0.4, 0.7], Speed: [2, 4], Gravity: 6}
///     ParticleRenderer: {Sprites: [fx/puff], Loop: true, Rate: 3, Speed: 0.6, Direction: [80, 100], Grow: [0.4, 1]}
///
/// It advances with the scaled clock, seen or not, and loses its particles when it is switched off.
class ParticleEmitter {
public:
    ParticleSettings Settings;

    virtual ~ParticleEmitter() = default;

    virtual SceneObject& Object() const = 0;

    // These four also reach the emitters beneath its object.

    /// Goes on after `Pause`; otherwise begins to emit, unless it already does.
    void Play();
    /// Ends the emission; the particles live on.
    void Stop();
    void Pause();
    /// Removes the particles.
    void Clear();

    /// While off, its time runs but no particles are born.
    void SetEmissionEnabled(bool isEnabled) { _isEmissionEnabled = isEnabled; }
    bool IsEmissionEnabled() const { return _isEmissionEnabled; }

    int GetParticleCount() const { return static_cast<int>(_particles.size()); }
    /// Whether it emits or still has particles, and is not paused.
    bool IsPlaying() const { return !_isPaused && (_isEmitting || !_particles.empty()); }
    bool IsPaused() const { return _isPaused; }

    using ParticleVisitor = std::function<void(const Sprite& sprite, const Affine& place, Color color)>;

    /// Visits the particles, the oldest first, placed in the space of its object.
    void VisitParticles(const ParticleVisitor& visit) const;

protected:
    void StartAdvancing(Component& self);
    void StopAdvancing(const Component& self);
    /// `pixelLength` is the length of one pixel of the art in the object's units.
    void DrawParticles(DrawList& list, float pixelLength, Color tint) const;

private:
    /// Only its birth is stored; where it is follows from its age, so an unseen particle costs one addition a frame.
    struct Particle {
        Affine Birthplace;
        Vector2 Start;
        Vector2 Velocity;
        float Age = 0;
        float Life = 0;
        float Size = 1;
        float Turn = 0;
        float Spin = 0;
        Color Tint;
        size_t Picture = 0;
    };

    std::vector<ParticleEmitter*> GetFamily() const;
    void Resume();
    void Advance();
    void EmitBetween(double from, double to);
    void Emit(float age);
    Vector2 PositionOf(const Particle& particle) const;

    std::vector<Particle> _particles;
    /// Seconds since the emission began; negative during the delay.
    double _time = 0;
    bool _isEmitting = false;
    bool _isPaused = false;
    bool _isEmissionEnabled = true;
};

}  // namespace Engine
