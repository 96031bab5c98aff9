/*
 * Takes a rocket from its wait through its fall to its hit. Launch sets the fields that describe
 * the flight, OnUpdate advances them frame by frame, and clearing `_isLaunched` at the hit ends
 * it. Construct has to come before Launch, since it finds the figure and the clip names that
 * Launch picks from. The pause signal changes only how the rocket looks; whether it moves is
 * decided in OnUpdate, which asks the pause manager itself.
 */
#include "fx/rockets/fx_firework_rocket.h"

#include "engine/animation/figure.h"
#include "engine/animation/figure_player.h"
#include "engine/container/signal_bus.h"
#include "engine/data/fields.h"
#include "engine/graphics/camera.h"
#include "engine/particles/trail_renderer.h"
#include "engine/runtime/random.h"
#include "engine/runtime/time.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "fx/audio/ui_audio_signals.h"
#include "fx/rockets/fx_firework_rocket_signals.h"
#include "fx/sound/audio_manager.h"
#include "interactables/framework/state.h"
#include "interactables/framework/state_controller.h"
#include "level/states/game_pause_manager.h"
#include "level/states/game_state_signals.h"
#include "map/cameras/interface_camera.h"

namespace Game {

namespace {

/// The rocket hits once it is less than this far above its target's height.
constexpr float HitDistance = 1;

}  // namespace

void FXFireworkRocket::Describe(Fields& fields) {
    fields("InitialY", InitialY);
    fields("Velocity", Velocity);
    fields("LaunchSound", LaunchSound);
}

void FXFireworkRocket::Construct() {
    // Inactive children are searched too, so a figure that is switched off at this point is still
    // found.
    _skeletonAnimation = Object().GetComponentInChildren<FigurePlayer>(Inactive::Include);
    if (_skeletonAnimation != nullptr && _skeletonAnimation->GetFigure()) {
        _animations = _skeletonAnimation->GetFigure()->GetClipNames();
    }
    _signalBus->Subscribe(this, &FXFireworkRocket::OnPauseChanged);
}

void FXFireworkRocket::OnDestroy() {
    _signalBus->Unsubscribe(this, &FXFireworkRocket::OnPauseChanged);
}

void FXFireworkRocket::Launch(SceneObject* target, float launchTimeout, bool isPreLevelBooster) {
    _isPreLevelBooster = isPreLevelBooster;
    // Set before the target check, so a rocket without a target reports its resting height as its
    // target height.
    _targetY = InitialY + CameraTop();
    _isLaunched = target != nullptr;
    if (target == nullptr) {
        return;
    }
    SetTarget(target);
    _launchTimeout = launchTimeout;
    _launchSoundPlayed = false;
    // It comes down to where the object now shows, which its current state's object says.
    const auto* controller = target->GetComponent<StateController>();
    const IState* state = controller != nullptr ? controller->GetCurrentState() : nullptr;
    const SceneObject* shown = state != nullptr ? state->GetSceneObject() : nullptr;
    // Read once, so the fall needs nothing more from the target, even if that object moves or goes
    // before the hit.
    _targetY = (shown != nullptr ? shown : target)->GetPosition().Y;
    const Vector3 position = Object().GetPosition();
    Object().SetPosition({target->GetPosition().X, InitialY + CameraTop(), position.Z});
    if (_skeletonAnimation != nullptr && !_animations.empty()) {
        // The index relies on the upper bound being left out: with three clips it must be 0, 1 or
        // 2.
        const size_t clip = static_cast<size_t>(Random::Range(0, static_cast<int>(_animations.size())));
        _skeletonAnimation->Play(_animations[clip], true, 0);
    }
    // Comes after the move to the start position; otherwise the trail could stretch from where the
    // rocket last was.
    ClearTrail();
}

void FXFireworkRocket::OnUpdate() {
    if (!_isLaunched || (_gamePauseManager->IsPaused() && !_isPreLevelBooster)) {
        return;
    }
    // The frame that uses up the delay still returns here, so the sound and the fall begin on the
    // frame after it.
    if (_launchTimeout > 0) {
        _launchTimeout -= Time::Delta();
        return;
    }
    if (!_launchSoundPlayed) {
        _launchSoundPlayed = true;
        if (_audioManager) {
            _audioManager->Play(LaunchSound, EPlayMode::Single, -1, false, EMixer::Sound, true);
        }
    }
    const Vector3 position = Object().GetPosition();
    Object().SetPosition({position.X, position.Y - Velocity * Time::Delta(), position.Z});
    // With the view's top at 5 and `InitialY` at 10 the rocket starts at 15. For a target at
    // height 2 it hits at 3 or below, after 12 units or about 0.6 seconds at a velocity of 20. A
    // long frame may carry it past the target, which still counts as a hit.
    if (_targetY >= Object().GetPosition().Y - HitDistance) {
        // Once: the manager takes the rocket back, and a rocket that is no longer launched waits for the next launch.
        _isLaunched = false;
        _signalBus->Fire(FXFireworkRocketHitsTargetSignal{this});
        _signalBus->Fire(UIAudioPlaySignal{.Clip = EUIAudioClip::FireworkRocketHit, .IsIgnorePause = false});
    }
}

float FXFireworkRocket::CameraTop() const {
    const Camera* camera = _interfaceCamera ? _interfaceCamera->GetCamera() : nullptr;
    if (camera == nullptr) {
        camera = Camera::Main();
    }
    // The middle of the view's upper edge. Without any camera the top counts as 0, so the rocket
    // starts at `InitialY` itself.
    return camera != nullptr ? camera->ViewportToWorld({0.5f, 1}).Y : 0;
}

void FXFireworkRocket::ClearTrail() const {
    const std::vector<SceneObject*>& children = Object().GetChildren();
    if (auto* trail = children.empty() ? nullptr : children[0]->GetComponent<TrailRenderer>()) {
        trail->Clear();
    }
}

void FXFireworkRocket::OnPauseChanged(const GamePauseChangedSignal& signal) {
    if (_skeletonAnimation != nullptr) {
        _skeletonAnimation->TimeScale = signal.Flag ? 0.0f : 1.0f;
    }
    if (const std::vector<SceneObject*>& children = Object().GetChildren(); children.size() > 1) {
        children[1]->SetActive(!signal.Flag);
    }
    if (signal.Flag) {
        ClearTrail();
    }
}

const ComponentType<FXFireworkRocket> fxFireworkRocketType;

}  // namespace Game
