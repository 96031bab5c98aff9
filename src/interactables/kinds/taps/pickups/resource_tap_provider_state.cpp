/*
 * Runs a cycle of two phases, told apart by `IsResourceDrop`: a countdown, then a wait while the
 * thrown collectable lies on the map. `Tick` drives both: when the countdown falls below zero it
 * throws through `DropResources`, and when the thrown object is gone it begins the next countdown
 * through `RestartProvider`. The looped sound and the round timer belong to the countdown, so a
 * throw, `Exit` and `OnDestroy` each end them.
 */
#include "interactables/kinds/taps/pickups/resource_tap_provider_state.h"

#include <limits>

#include "engine/assets/templates/template.h"
#include "engine/container/di_container.h"
#include "engine/container/signal_bus.h"
#include "engine/data/fields.h"
#include "engine/runtime/time.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"
#include "fx/sound/audio_manager.h"
#include "interactables/kinds/taps/pickups/resource_tap.h"
#include "level/feedback/producing_signals.h"
#include "level/feedback/round_bar_signals.h"

namespace Game {

namespace {

constexpr float ThrowSeconds = 0.4f;

}  // namespace

void ResourceTapProviderState::Describe(Fields& fields) {
    ResourceProviderState::Describe(fields);
    fields("ResourceDropSettings", ResourceDropSettings);
}

void ResourceTapProviderState::Enter() {
    ResourceProviderState::Enter();
    // No producing bar: the round timer shows the countdown once the collectable is gone.
    _signalBus->Fire(ProducingStopSignal{this});
}

void ResourceTapProviderState::Tick() {
    if (!IsGameplay()) {
        return;
    }
    if (!IsResourceDrop) {
        // The multiplier scales the time that passes: at 2 a period of 10 runs out after about 5,
        // and at 0, as when frozen, the countdown stands still.
        _currentTimeout -= Time::Delta() * _currentMultiplier;
        if (_currentTimeout < 0) {
            _signalBus->Fire(RoundBarStopSignal{this});
            DropResources();
        }
        return;
    }
    // The weak reference may be empty, or may still lead to an object already marked as destroyed;
    // both count as collected.
    if (_resource.Get() == nullptr || _resource->IsDestroyed()) {
        RestartProvider();
    }
}

void ResourceTapProviderState::Exit() {
    ResourceProviderState::Exit();
    StopCountdown();
}

void ResourceTapProviderState::OnDestroy() {
    ResourceProviderState::OnDestroy();
    StopCountdown();
}

void ResourceTapProviderState::StopCountdownSound() {
    _audioManager->Stop(_playableAudio);
}

void ResourceTapProviderState::StopCountdown() {
    StopCountdownSound();
    _signalBus->Fire(RoundBarStopSignal{this});
}

// `IsResourceDrop` goes back to false here, which returns `Tick` to its countdown branch.
void ResourceTapProviderState::RestartProvider() {
    IsResourceDrop = false;
    _currentTimeout = GetPeriod();
    // The old loop is stopped before its handle is overwritten; otherwise nothing would be left to
    // stop it by.
    _audioManager->Stop(_playableAudio);
    _playableAudio = _audioManager->Play(AudioSettings.Interaction, EPlayMode::Loop);
    _signalBus->Fire(RoundBarStartSignal{this, EResourceType::Food, GetPeriod(), GetPeriod(), _currentMultiplier});
}

void ResourceTapProviderState::DropResources() {
    _audioManager->Stop(_playableAudio);
    PlaySound(AudioSettings.Finish);
    if (!ResourceDropSettings.ResourceTemplate) {
        return;
    }
    // It is created under the provider's parent and then detached, so the collectable does not
    // stay a child of that parent while it waits.
    SceneObject& resource =
        _container->Instantiate(ResourceDropSettings.ResourceTemplate,
                                {.Parent = Object().GetParent(), .Position = GetStartResourceDropSettings()});
    resource.SetParent(nullptr);
    _resource = &resource;
    if (auto* tap = resource.GetComponent<ResourceTap>()) {
        // A `ResourceTapState` draws its icon while it takes the stacks, so an override set after
        // them would come too late to show.
        tap->SetOverrideIcon(GetOverrideIcon());
        tap->SetResourceStack(GetProvidedResources(), IsAdditionalResources());
    }
    Throw(resource);
    // Set last, once `_resource` points to the new object, because from now on `Tick` watches that
    // object instead of the countdown.
    IsResourceDrop = true;
}

void ResourceTapProviderState::Throw(SceneObject& resource) {
    Tweens::Path(this, &resource, ThrowPath(GetPosition(), ResourceDropSettings), ThrowSeconds, PathShape::CatmullRom);
}

// `_speedMultiplier` keeps the requested speed even while frozen; just the multiplier in effect
// drops to 0, and that is the one the round timer hears.
void ResourceTapProviderState::SetSpeedMultiplier(float multiplier) {
    _speedMultiplier = multiplier;
    _currentMultiplier = _isFrozen ? 0 : multiplier;
    _signalBus->Fire(RoundBarSpeedChangedSignal{this, _currentMultiplier});
}

float ResourceTapProviderState::GetLastTime() const {
    // The largest float is no smaller than any finite time it is compared with.
    return std::numeric_limits<float>::max();
}

Vector3 ResourceTapProviderState::GetStartResourceDropSettings() const {
    return GetPosition() + ResourceDropSettings.StartDropPosition;
}

Vector3 ResourceTapProviderState::GetEndResourceDropSettings() const {
    return GetPosition() + ResourceDropSettings.EndDropPosition;
}

Asset<Sprite> ResourceTapProviderState::GetOverrideIcon() const {
    return ResourceDropSettings.OverrideIcon;
}

const ComponentType<ResourceTapProviderState> resourceTapProviderStateType;

}  // namespace Game
