/*
 * Emits, ages and draws particles. `Advance` runs in the Animation phase: it ages the living,
 * removes the dead and then emits for the time that has passed. A particle keeps the values drawn
 * at its birth and its age; place, size and tint are computed from these on each visit, so the
 * frame rate does not bend its path. `Play`, `Stop`, `Pause` and `Clear` act on the whole family,
 * while `Resume` and the advancing concern one emitter.
 */
#include "engine/particles/particle_emitter.h"

#include "engine/graphics/draw_list.h"
#include "engine/graphics/sprite.h"
#include "engine/runtime/random.h"
#include "engine/runtime/runtime.h"
#include "engine/runtime/time.h"
#include "engine/scene/scene_object.h"

namespace Engine {

namespace {

// Spreads the factors evenly over the life and blends neighbours: {0, 1, 0} at 0.25 gives place
// 0.5 and so 0.5. No factors means no change.
float SampleOverLife(const std::vector<float>& factors, float fraction) {
    if (factors.empty()) {
        return 1;
    }
    const float place = Clamp01(fraction) * static_cast<float>(factors.size() - 1);
    const auto index = static_cast<size_t>(place);
    // At the end of the life the index is already the last one, so its neighbour is capped to stay
    // in range.
    return Lerp(factors[index], factors[std::min(index + 1, factors.size() - 1)], place - std::floor(place));
}

// Answers 0 for an empty list too, so callers must check for that before they use the index.
size_t DrawIndex(size_t count) {
    return count > 1 ? static_cast<size_t>(Random::Range(0, static_cast<int>(count))) : 0;
}

}  // namespace

std::vector<ParticleEmitter*> ParticleEmitter::GetFamily() const {
    return Object().GetComponentsInChildren<ParticleEmitter>(Inactive::Include);
}

void ParticleEmitter::Play() {
    for (ParticleEmitter* emitter : GetFamily()) {
        emitter->Resume();
    }
}

void ParticleEmitter::Resume() {
    // Only a stopped emitter starts its clock anew; a paused one goes on where it was, and a
    // running one is left alone.
    if (!_isPaused && !_isEmitting) {
        _isEmitting = true;
        // Time below 0 is the delay still to pass; `Advance` emits nothing before 0.
        _time = -Settings.Delay;
    }
    _isPaused = false;
}

void ParticleEmitter::Stop() {
    for (ParticleEmitter* emitter : GetFamily()) {
        // Ends the emission only and leaves living particles alone. Lifting the pause lets a later
        // `Play` begin from the start.
        emitter->_isEmitting = false;
        emitter->_isPaused = false;
    }
}

void ParticleEmitter::Pause() {
    for (ParticleEmitter* emitter : GetFamily()) {
        emitter->_isPaused = true;
    }
}

void ParticleEmitter::Clear() {
    for (ParticleEmitter* emitter : GetFamily()) {
        emitter->_particles.clear();
    }
}

void ParticleEmitter::StartAdvancing(Component& self) {
    // Registered under the component, so `StopAdvancing` must be given the same one to remove it.
    Runtime::On(FramePhase::Animation).Add(&self, [this] { Advance(); });
    if (Settings.PlayOnEnable) {
        Resume();
    }
}

void ParticleEmitter::StopAdvancing(const Component& self) {
    Runtime::On(FramePhase::Animation).Remove(&self);
    _particles.clear();
    _isEmitting = false;
    _isPaused = false;
}

void ParticleEmitter::Advance() {
    const float delta = Time::Delta();
    if (!IsPlaying() || Time::GetScale() <= 0) {
        return;
    }
    // Stands before the test of the delta, so that a frame of no length still asks for the next
    // one.
    Runtime::RequestFrame();
    if (delta <= 0) {
        return;
    }
    for (Particle& particle : _particles) {
        particle.Age += delta;
    }
    // The dead go first, so that even in a long frame whoever waits for a first particle gets to count it.
    std::erase_if(_particles, [](const Particle& particle) { return particle.Age >= particle.Life; });
    if (_isEmitting) {
        if (_isEmissionEnabled) {
            // Cuts off the rest of the delay: from -0.01 with a delta of 0.03, only 0 to 0.02 is
            // emitted.
            EmitBetween(std::max(_time, 0.0), _time + delta);
        }
        _time += delta;
        _isEmitting = Settings.Loop || _time < Settings.Duration;
    }
}

void ParticleEmitter::EmitBetween(double from, double to) {
    const double end = Settings.Loop ? to : std::min<double>(to, Settings.Duration);
    const auto emitEvery = [&](double period, int count) {
        // Beats are whole multiples of the period, and one that falls on `end` is left to the next
        // frame, so none comes twice. At a rate of 10, the span from 0.25 to 0.5 holds the beats
        // 0.3 and 0.4.
        for (double beat = std::ceil(from / period); beat * period < end; ++beat) {
            for (int index = 0; index < count; ++index) {
                // The particle starts as old as the time since its beat, 0.2 and 0.1 in that
                // example, which spaces particles evenly even in a long frame.
                Emit(static_cast<float>(to - beat * period));
            }
        }
    };
    // The burst comes at time 0 and, when looping, again after every `Duration`.
    emitEvery(Settings.Duration, Settings.Burst);
    if (Settings.Rate > 0) {
        emitEvery(1.0 / Settings.Rate, 1);
    }
}

void ParticleEmitter::Emit(float age) {
    // When full, new particles are skipped; none of the living is replaced.
    if (GetParticleCount() >= Settings.MaxCount) {
        return;
    }
    const float direction = Settings.Direction.Draw() * DegreesToRadians;
    _particles.push_back({
        .Birthplace = Object().GetLocalToWorld(),
        .Start = Random::InsideUnitCircle() * Settings.Area / 2,
        .Velocity = Vector2{std::cos(direction), std::sin(direction)} * Settings.Speed.Draw(),
        .Age = age,
        .Life = Settings.Life.Draw(),
        .Size = Settings.Size.Draw(),
        .Turn = Settings.Turn.Draw(),
        .Spin = Settings.Spin.Draw(),
        .Tint = Settings.Colors.empty() ? Color::White() : Settings.Colors[DrawIndex(Settings.Colors.size())],
        .Picture = DrawIndex(Settings.Sprites.size()),
    });
}

Vector2 ParticleEmitter::PositionOf(const Particle& particle) const {
    const float age = particle.Age;
    const float drag = Settings.Drag;
    // Drag slows the speed exponentially, and this is the distance covered per unit of starting
    // speed; it tends to 1 / drag. `fall` is the same for gravity. Without drag, at age 2, a
    // velocity of {3, 0} and gravity 1 move the particle by {6, -2}.
    const float glide = drag > 0 ? (1 - std::exp(-drag * age)) / drag : age;
    const float fall = drag > 0 ? (age - glide) / drag : age * age / 2;
    return particle.Start + particle.Velocity * glide - Vector2{0, Settings.Gravity * fall};
}

void ParticleEmitter::VisitParticles(const ParticleVisitor& visit) const {
    const Affine worldToLocal = Object().GetLocalToWorld().Inverse();
    for (const Particle& particle : _particles) {
        // A particle can be emitted already older than its life, and a life of 0 must not reach
        // the division below. The second test covers an empty or shortened list of sprites.
        if (particle.Age >= particle.Life || particle.Picture >= Settings.Sprites.size()) {
            continue;
        }
        const float fraction = particle.Age / particle.Life;
        const float size = particle.Size * SampleOverLife(Settings.Grow, fraction);
        const float turn = particle.Turn + particle.Spin * particle.Age;
        // A following particle lives in the emitter's space and moves with it. Any other goes from
        // its birthplace to the world and back into the emitter's present space, so it stays put
        // when the emitter moves.
        const Affine space = Settings.Follow ? Affine{} : worldToLocal * particle.Birthplace;
        visit(*Settings.Sprites[particle.Picture], space * Affine::From(PositionOf(particle), turn, {size, size}),
              particle.Tint.WithAlpha(particle.Tint.A * SampleOverLife(Settings.Fade, fraction)));
    }
}

void ParticleEmitter::DrawParticles(DrawList& list, float pixelLength, Color tint) const {
    // Each particle sets a transform built on this one, so it is read once at the start and
    // restored at the end.
    const Affine localToWorld = list.GetTransform();
    VisitParticles([&](const Sprite& sprite, const Affine& place, Color color) {
        list.SetTransform(localToWorld * place);
        list.AddSprite(sprite, sprite.PlaceAtPivot(sprite.Size * pixelLength), color * tint);
    });
    list.SetTransform(localToWorld);
}

}  // namespace Engine
