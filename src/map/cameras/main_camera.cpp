/*
 * Runs the level camera's shakes and passes the view calls on to the injected `CameraEffectView`.
 * Both shake handlers are reached through the signal bus and share `_timeoutShake`: a handler sets
 * it, `Tick` counts it down, and `IsShaking` turns new shakes away until it has run out.
 * `Initialize` has to come first, since it subscribes the handlers.
 */
#include "map/cameras/main_camera.h"

#include <array>

#include "engine/container/signal_bus.h"
#include "engine/graphics/camera.h"
#include "engine/runtime/random.h"
#include "engine/runtime/time.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"
#include "map/cameras/camera_aspect_ratio_calculator.h"
#include "map/cameras/camera_effect_view.h"
#include "map/cameras/camera_signals.h"

namespace Game {
namespace {

using ShakeSteps = std::array<float, 6>;
using ShakeTable = std::array<ShakeSteps, 5>;

// Hand-tuned sways of a smooth shake; one row of each table is drawn for every shake.
constexpr ShakeTable numberSequenceForX{{
    {0.2f, -0.3f, 0.4f, -0.2f, 0.1f, 0},
    {0.1f, -0.2f, 0.3f, -0.2f, 0.2f, 0},
    {-0.1f, 0.3f, -0.2f, -0.1f, 0.2f, 0},
    {-0.2f, 0.2f, -0.2f, -0.2f, 0.1f, 0},
    {-0.3f, -0.1f, 0.3f, -0.1f, 0.2f, 0},
}};
constexpr ShakeTable numberSequenceForRotate{{
    {-0.2f, 0.2f, -0.3f, -0.1f, 0.1f, 0},
    {0.2f, -0.2f, 0.3f, 0.1f, -0.1f, 0},
    {-0.1f, 0.3f, -0.2f, -0.1f, 0.2f, 0},
    {0.1f, -0.2f, 0.3f, -0.2f, 0.2f, 0},
    {0.3f, -0.2f, -0.1f, 0.1f, -0.3f, 0},
}};
// Before the intensity is applied, the vertical sway stays within 0.1, against up to 0.4 sideways.
constexpr ShakeTable numberSequenceForY{{
    {-0.1f, 0.05f, -0.05f, 0.1f, -0.1f, 0},
    {0.1f, -0.05f, 0.05f, -0.1f, 0.1f, 0},
    {-0.05f, 0.1f, -0.1f, 0.05f, -0.05f, 0},
    {0.05f, -0.1f, 0.1f, -0.05f, 0.05f, 0},
    {-0.05f, 0.05f, -0.05f, 0.05f, -0.05f, 0},
}};

const ShakeSteps& PickRow(const ShakeTable& table) {
    return table[static_cast<std::size_t>(Random::Range(0, static_cast<int>(table.size())))];
}

}  // namespace

void MainCamera::Initialize() {
    RecalculateOrthoSize();
    _signalBus->Subscribe(this, &MainCamera::OnShake);
    _signalBus->Subscribe(this, &MainCamera::OnSmoothShake);
}

void MainCamera::Dispose() {
    _signalBus->UnsubscribeAll(this);
}

// The timer may end below zero, which `IsShaking` counts as over: 0.5 s with ticks of 0.2 s goes
// 0.3, 0.1, -0.1.
void MainCamera::Tick() {
    if (_timeoutShake > 0) {
        _timeoutShake -= Time::Delta();
    }
}

Engine::Camera* MainCamera::GetView() const {
    return _cameraView->GetCamera();
}

Engine::Vector3 MainCamera::GetPosition() const {
    return _cameraView->Object().GetPosition();
}

void MainCamera::RecalculateOrthoSize() {
    _cameraView->SetOrthoSize(CameraAspectRatioCalculator::GetOrthoSize());
}

void MainCamera::Zoom(float value, float time) {
    _cameraView->Zoom(value, time);
}

void MainCamera::AddEffect(ImageEffectBase& effect) {
    _cameraView->AddEffect(effect);
}

void MainCamera::RemoveEffect(ImageEffectBase& effect) {
    _cameraView->RemoveEffect(effect);
}

void MainCamera::OnShake(const CameraShakedSignal& signal) {
    if (IsShaking()) {
        return;
    }
    Tweens::ShakePosition(this, &_cameraView->Object(), {0, 0.1f, 0}, signal.Time, 10, 90);
    _timeoutShake = signal.Time;
}

// The sway is measured from where the camera rests, which a sub-level switch moves, and it ends there.
void MainCamera::OnSmoothShake(const CameraSmoothShakedSignal& signal) {
    if (IsShaking()) {
        return;
    }
    // Each table is drawn on its own, so the rows mix freely: 5 * 5 * 5 gives 125 patterns.
    const ShakeSteps& x = PickRow(numberSequenceForX);
    const ShakeSteps& rotate = PickRow(numberSequenceForRotate);
    const ShakeSteps& y = PickRow(numberSequenceForY);
    SceneObject* camera = &_cameraView->Object();
    // Read before the first move, since every step below is an offset from it.
    _restPosition = camera->GetPosition();
    // Six equal steps fill the signal's time: 1.2 s gives 0.2 s each.
    const float step = signal.Time / static_cast<float>(x.size());
    TweenSequence sequence = Tweens::Sequence(this);
    for (std::size_t i = 0; i < x.size(); ++i) {
        const Vector3 offset{signal.Intensity * x[i], signal.Intensity * y[i], 0};
        // Move and turn run together within a step, and the steps follow one another. With
        // intensity 2, a sideways value of 0.2 aims 0.4 away from rest; the 0 that closes every
        // row ends the sway at rest.
        sequence.Append(Tweens::Move(this, camera, _restPosition + offset, step))
            .Join(Tweens::Rotate(this, camera, signal.Intensity * rotate[i], step));
    }
    _timeoutShake = signal.Time;
}

}  // namespace Game
