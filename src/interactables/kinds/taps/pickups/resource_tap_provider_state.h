#pragma once

#include "interactables/kinds/production/resource_provider_state.h"
#include "interactables/kinds/taps/pickups/resource_drop_settings_provider.h"

namespace Game {

/// A timed producer that throws its batch onto the map as a collectable instead of stocking it, and starts its next
/// cycle only once the player has collected it: at most one of its collectables lies on the map at a time.
class ResourceTapProviderState : public ResourceProviderState, public IResourceDropSettingsProvider {
public:
    Game::ResourceDropSettings ResourceDropSettings;
    /// A thrown collectable waits on the map.
    bool IsResourceDrop = false;

    void Describe(Fields& fields) override;
    void Enter() override;
    void Tick() override;
    void Exit() override;
    void OnDestroy() override;

    void SetSpeedMultiplier(float multiplier) override;
    /// A collectable never counts as stock on its way.
    float GetLastTime() const override;

    Vector3 GetStartResourceDropSettings() const override;
    Vector3 GetEndResourceDropSettings() const override;
    virtual Asset<Sprite> GetOverrideIcon() const;

    /// The collectable waiting on the map; empty once it is collected.
    SceneObject* GetResource() const { return _resource.Get(); }
    /// Starts the countdown to the next throw, with its looped sound and round timer.
    void RestartProvider();

protected:
    /// Throws a collectable that carries the balance's `Give`.
    void DropResources() override;
    using ResourceProviderState::DropResources;
    /// A cycle restarts only through `RestartProvider`.
    void Restart() override {}
    /// What lies thrown on the map now, whose going restarts the countdown.
    void SetResource(SceneObject* resource) { _resource = resource; }
    /// Ends the looped sound of a running countdown.
    void StopCountdownSound();

private:
    void Throw(SceneObject& resource);
    /// Ends the countdown's looped sound and its round timer.
    void StopCountdown();

    Inject<DiContainer> _container;
    /// The countdown's loop while the collectable regrows.
    Weak<PlayableAudio> _playableAudio;
    Weak<SceneObject> _resource;
};

}  // namespace Game
