#pragma once

#include "interactables/kinds/spawn/spawn_enemy_animation.h"
#include "interactables/kinds/taps/pickups/resource_tap_provider_state.h"

namespace Game {

class StateController;
struct TaskCreatedSignal;
struct TaskRemovedSignal;

/// A lair that throws an enemy onto the map every period: a new level object that leaves the spawner's hand at its
/// throw, lands at the landing point and must be dealt with by the workers. The next countdown starts only once that
/// enemy is gone. A task for the spawner, or a worker at work on it, holds the countdown.
class SpawnEnemyState : public ResourceTapProviderState {
public:
    SpawnEnemyAnimation AnimationName;
    /// The first enemy comes at once rather than after a short random wait.
    bool IsForceSpawnOnStart = false;

    void Describe(Fields& fields) override;
    void Enter() override;
    void Tick() override;
    void Exit() override;

    void OnInteractionStarted() override;
    /// A worker who ends his work before the throw lets go also ends the enemy that was about to be thrown.
    void OnInteractionFinished(int multiplier) override;
    /// The spawner takes no booster.
    void AppliedBooster(const BoosterSceneSettings& /*settings*/) override {}

    /// Where enemies leave the spawner: the start offset, mirrored with the object.
    Vector3 GetStartResourceDropSettings() const override;
    /// Where they land: the end offset, never mirrored.
    Vector3 GetEndResourceDropSettings() const override;

protected:
    void DropResources() override;
    using ResourceTapProviderState::DropResources;
    /// Plays the throw and lets the enemy go at its release.
    virtual void ThrowEnemy(SceneObject& enemy);
    /// The enemy leaves the hand: it shows and makes for its landing point.
    void Release(SceneObject& enemy);

    bool _animationEventHappened = false;

private:
    void OnTaskCreated(const TaskCreatedSignal& signal);
    void OnTaskRemoved(const TaskRemovedSignal& signal);
    bool IsOwnTask(const TaskCreatedSignal& signal) const;
    bool IsOwnTask(const TaskRemovedSignal& signal) const;
    StateController* EnemyController() const;

    Inject<DiContainer> _container;
    Weak<SceneObject> _enemy;
    bool _ignoreFirstDrop = true;
    bool _taskCreated = false;
};

}  // namespace Game
