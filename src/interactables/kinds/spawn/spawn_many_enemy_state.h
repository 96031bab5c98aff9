#pragma once

#include "interactables/kinds/production/resource_provider_state.h"
#include "interactables/kinds/spawn/spawn_enemy_animation.h"

namespace Game {

class PlayableAudio;
struct InteractableDestroyedSignal;
struct TaskCreatedSignal;
struct TaskRemovedSignal;

/// One place on the map that a many-enemy spawner keeps filled: the enemy in it now, and where a new one lands.
struct EndObjectSettings {
    /// A designer may place the first enemy.
    SceneObject* Resource = nullptr;
    /// In the world.
    Vector3 Position;

    void Describe(Fields& fields);
    /// The place becomes where its enemy stands now, when it has one.
    void SetResourcePosition();
};

struct ManyDropSettings {
    Asset<Template> ResourceTemplate;
    /// Where enemies leave the spawner, from the state's place.
    Vector3 StartPositionOffset;
    std::vector<EndObjectSettings> EndObjects;

    void Describe(Fields& fields);
};

/// A lair that keeps a set of places on the map filled with enemies, one each. The entry fills them all; once one of
/// its enemies is destroyed, one countdown of `FloatParam0` seconds starts, and at its end a single throw refills every
/// place whose enemy is gone. A task for the spawner holds the countdown, and a worker at work on it keeps a
/// destroyed enemy from starting one.
class SpawnManyEnemyState : public ResourceProviderState {
public:
    ManyDropSettings ResourceDropSettings;
    SpawnEnemyAnimation AnimationName;
    /// Kept for the level data; the entry fills the places at once whatever it says.
    bool IsForceSpawnOnStart = false;
    /// The entry's throw fills every place; false leaves the designer's enemies as the first wave.
    bool AllowFirstDrop = true;
    /// Every place is served and the spawner waits for one to be freed.
    bool IsResourceDrop = false;
    /// Set as a throw starts.
    bool AnimationEventHappened = false;

    void Describe(Fields& fields) override;
    void Init() override;
    void Enter() override;
    void Tick() override;
    void Exit() override;
    void OnDestroy() override;

    void OnInteractionStarted() override;
    void OnInteractionFinished(int multiplier) override;
    void OnInteractionCancelled() override;
    void AppliedBooster(const BoosterSceneSettings& /*settings*/) override {}

    void SetSpeedMultiplier(float multiplier) override;
    /// An enemy on its way never counts as stock.
    float GetLastTime() const override;
    /// Stops the countdown where it is, and tells the round timer so.
    void PauseTimer();

    virtual Vector3 GetStartResourceDropSettings() const;
    Vector3 GetEndResourceDropSettings(int index) const;
    /// The enemy in that place, or null when it is empty.
    SceneObject* GetEnemy(int index) const;

protected:
    /// A throw that refills the empty places; the entry's first fills them all.
    void DropResources() override;
    using ResourceProviderState::DropResources;
    void Restart() override {}

private:
    /// Starts the one countdown to the next throw, unless it runs already or a worker is at the spawner.
    void RestartProvider();
    void Release(const std::vector<int>& filled);
    void StopCountdownSound();
    void OnTaskCreated(const TaskCreatedSignal& signal);
    void OnTaskRemoved(const TaskRemovedSignal& signal);
    void OnInteractableDestroyed(const InteractableDestroyedSignal& signal);
    bool IsOwnTarget(const void* target) const;
    void Keep(int index, SceneObject* enemy);

    Inject<DiContainer> _container;
    Weak<SceneObject> _resource;
    /// Place by place: the enemy there, and who it is, to know it in the signal of its destruction.
    std::vector<Weak<SceneObject>> _slotEnemies;
    std::vector<const IInteractableTarget*> _slotTargets;
    Weak<PlayableAudio> _playableAudio;
    bool _taskCreated = false;
    bool _isFirstDrop = true;
    bool _isProviderAlreadyRestarted = false;
    bool _isInteractionProcess = false;
};

}  // namespace Game
