/*
 * Runs one pooled effect from `Play` until its particles are gone. `OnLateUpdate` moves it, counts
 * down the timeout and the first frames, and notes when a particle has first been seen;
 * `IsPlaying` answers from those notes and the live count.
 */
#include "fx/player/fx_playable.h"

#include "engine/assets/templates/template.h"
#include "engine/particles/particle_emitter.h"
#include "engine/runtime/time.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "fx/player/i_position_provider.h"

namespace Game {

const Blueprint* FXPlayable::GetTemplate() const {
    return _currentSettings.EffectTemplate.Get();
}

void FXPlayable::OnSpawn(Settings settings) {
    _currentSettings = std::move(settings);
    // Placed before its first frame, even when it is one that its caller moves afterwards.
    if (_currentSettings.PositionProvider) {
        Object().SetPosition(_currentSettings.PositionProvider->GetPosition());
    }
}

void FXPlayable::OnCreate() {
    for (ParticleEmitter* emitter : Object().GetComponentsInChildren<ParticleEmitter>(Inactive::Include)) {
        // Inactive children count too. The cast is made now, while the emitter exists, so that
        // later checks can go through the component.
        _particleSystems.push_back({emitter, dynamic_cast<const Component*>(emitter)});
    }
}

void FXPlayable::Play() {
    // An instance may be played again after an earlier use, so both notes start over.
    _isParticlesCreated = false;
    _currentFrame = 0;
    for (const ParticleSystem& system : _particleSystems) {
        if (!system.Exists()) {
            continue;
        }
        system.Emitter->Clear();
        // A timeout in an earlier use may have left the emission off.
        system.Emitter->SetEmissionEnabled(true);
        system.Emitter->Play();
    }
}

void FXPlayable::Stop() {
    StopParticles();
}

void FXPlayable::StopParticles() {
    for (const ParticleSystem& system : _particleSystems) {
        if (system.Exists()) {
            system.Emitter->Stop();
        }
    }
}

bool FXPlayable::IsPlaying() const {
    // Two conditions must be met before the particle count decides: 15 late updates have passed
    // since `Play`, and a live particle has been counted in one of them.
    if (_currentFrame < SkipFrames || !_isParticlesCreated) {
        return true;
    }
    return CountParticles() > 0;
}

void FXPlayable::SetPosition() {
    if (_currentSettings.PositionProvider) {
        Object().SetPosition(_currentSettings.PositionProvider->GetPosition());
    }
}

int FXPlayable::CountParticles() const {
    int count = 0;
    for (const ParticleSystem& system : _particleSystems) {
        if (system.Exists()) {
            count += system.Emitter->GetParticleCount();
        }
    }
    return count;
}

void FXPlayable::OnLateUpdate() {
    SetPosition();
    CountDown();
    if (_currentFrame < SkipFrames) {
        ++_currentFrame;
    }
    if (!_isParticlesCreated) {
        _isParticlesCreated = CountParticles() > 0;
    }
}

void FXPlayable::CountDown() {
    if (!_currentSettings.UseTimeout) {
        return;
    }
    const bool wasRunning = _currentSettings.Timeout > 0;
    _currentSettings.Timeout -= Time::Delta();
    // Acts once, on the step that crosses zero: with 0.05 s left and frames of 0.02 s, the third
    // update reaches -0.01 and ends the emission. Particles already alive keep the effect playing.
    if (wasRunning && _currentSettings.Timeout <= 0) {
        SetEmissionEnabled(false);
    }
}

void FXPlayable::SetEmissionEnabled(bool isEnabled) {
    for (const ParticleSystem& system : _particleSystems) {
        if (system.Exists()) {
            system.Emitter->SetEmissionEnabled(isEnabled);
        }
    }
}

const ComponentType<FXPlayable> fxPlayableType;

}  // namespace Game
