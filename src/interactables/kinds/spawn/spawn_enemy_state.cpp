/*
 * Runs a spawner's countdown and its throws, one enemy at a time. The inherited `Tick` counts down
 * unless a worker or a task holds it; `DropResources` then makes a hidden enemy, `ThrowEnemy`
 * plays the clip and `Release` shows the enemy and sends it off. `_animationEventHappened` tells
 * whether the enemy has left the hand, and `IsResourceDrop` that one has been thrown and no
 * countdown is under way. Task signals reach the state only between `Enter` and `Exit`.
 */
#include "interactables/kinds/spawn/spawn_enemy_state.h"

#include "engine/assets/templates/template.h"
#include "engine/container/di_container.h"
#include "engine/container/signal_bus.h"
#include "engine/data/fields.h"
#include "engine/runtime/random.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "interactables/framework/i_state_controller.h"
#include "interactables/framework/providers/moving_provider.h"
#include "interactables/framework/state_controller.h"
#include "level/feedback/round_bar_signals.h"
#include "map/interactables/interactable_signals.h"
#include "map/tasks/task.h"
#include "map/tasks/task_signals.h"

namespace Game {

void SpawnEnemyState::Describe(Fields& fields) {
    ResourceTapProviderState::Describe(fields);
    fields("AnimationName", AnimationName);
    fields("IsForceSpawnOnStart", IsForceSpawnOnStart);
}

void SpawnEnemyState::Enter() {
    ResourceTapProviderState::Enter();
    _signalBus->Subscribe(this, &SpawnEnemyState::OnTaskCreated);
    _signalBus->Subscribe(this, &SpawnEnemyState::OnTaskRemoved);
    // Set after the base entry so that this value stands. With a period of 20 the first wait is
    // between 0 and 2 seconds, or none when forced.
    _currentTimeout = IsForceSpawnOnStart ? 0 : Engine::Random::Range(0.0f, GetPeriod() / 10);
}

void SpawnEnemyState::Tick() {
    // Skipping the base tick freezes `_currentTimeout`, so the countdown later goes on from where
    // it stood.
    if (_isInteractaion || _taskCreated) {
        return;
    }
    ResourceTapProviderState::Tick();
}

void SpawnEnemyState::Exit() {
    // A timed producer's exit: the round timer was hidden as the worker came, so no word of it here.
    ResourceProviderState::Exit();
    // The direct parent's `Exit` is passed over above, so the sound is stopped here explicitly.
    StopCountdownSound();
    _signalBus->Unsubscribe(this, &SpawnEnemyState::OnTaskCreated);
    _signalBus->Unsubscribe(this, &SpawnEnemyState::OnTaskRemoved);
}

void SpawnEnemyState::OnInteractionStarted() {
    ResourceTapProviderState::OnInteractionStarted();
    _signalBus->Fire(RoundBarStopSignal{this});
}

void SpawnEnemyState::OnInteractionFinished(int multiplier) {
    ResourceTapProviderState::OnInteractionFinished(multiplier);
    // Once released, the enemy is on the map and has to be dealt with on its own. Before that it
    // is still hidden, and is finished with a multiplier of 1 whatever the worker's was.
    if (_animationEventHappened) {
        return;
    }
    if (StateController* enemy = EnemyController()) {
        enemy->OnInteractionFinished(1);
    }
}

void SpawnEnemyState::DropResources() {
    if (_ignoreFirstDrop) {
        // The entry's own throw, on the first entry of the state's life: the first enemy waits for the countdown.
        _ignoreFirstDrop = false;
        return;
    }
    StopCountdownSound();
    if (!ResourceDropSettings.ResourceTemplate) {
        return;
    }
    // Made inactive, so that it stays unseen until `Release`. Once it is detached, its local scale
    // of 1 is also its world scale, free of the parent's.
    SceneObject& enemy = _container->Instantiate(ResourceDropSettings.ResourceTemplate,
                                                 {.Parent = Object().GetParent(),
                                                  .Position = GetStartResourceDropSettings(),
                                                  .Prepare = [](SceneObject& made) { made.SetActive(false); }});
    enemy.SetParent(nullptr);
    enemy.SetLocalScale({1, 1, 1});
    // Recorded before the throw, because a spawner without a usable clip releases the enemy inside
    // `ThrowEnemy`.
    _enemy = &enemy;
    SetResource(&enemy);
    ThrowEnemy(enemy);
    _signalBus->Fire(SpawnEnemySignal{
        {.Enemy = EnemyController(), .Spawner = dynamic_cast<IInteractableTarget*>(_stateController.Get())}});
    IsResourceDrop = true;
}

void SpawnEnemyState::ThrowEnemy(SceneObject& enemy) {
    // Must be cleared before `Throw`, which may call `Release` at once; clearing it afterwards
    // would make a released enemy look as if it were still in the hand.
    _animationEventHappened = false;
    Weak<SceneObject> thrown = &enemy;
    AnimationName.Throw(GetAnimator(), this, [this, thrown] {
        // The enemy may be destroyed while the clip plays; the weak reference then gives null and
        // nothing is released.
        if (SceneObject* object = thrown.Get()) {
            Release(*object);
        }
    });
}

void SpawnEnemyState::Release(SceneObject& enemy) {
    PlaySound(AudioSettings.Special1);
    enemy.SetActive(true);
    if (auto* moving = enemy.GetComponent<IMovingProvider>()) {
        moving->SetTargetPoint(GetEndResourceDropSettings());
    }
    _animationEventHappened = true;
}

Vector3 SpawnEnemyState::GetStartResourceDropSettings() const {
    return Object().GetPosition() + FlipOnX(ResourceDropSettings.StartDropPosition);
}

Vector3 SpawnEnemyState::GetEndResourceDropSettings() const {
    return Object().GetPosition() + ResourceDropSettings.EndDropPosition;
}

void SpawnEnemyState::OnTaskCreated(const TaskCreatedSignal& signal) {
    if (!IsOwnTask(signal)) {
        return;
    }
    _taskCreated = true;
    _signalBus->Fire(RoundBarStopSignal{this});
}

void SpawnEnemyState::OnTaskRemoved(const TaskRemovedSignal& signal) {
    if (!IsOwnTask(signal)) {
        return;
    }
    // Whatever is out, the task is gone and holds nothing any more; only a countdown under way shows its timer again.
    _taskCreated = false;
    if (!IsResourceDrop) {
        // The timer resumes from the time left: held at 7.5 of 20 seconds, it shows 7.5 of 20
        // again.
        _signalBus->Fire(
            RoundBarStartSignal{this, EResourceType::Food, _currentTimeout, GetPeriod(), _currentMultiplier});
    }
}

bool SpawnEnemyState::IsOwnTask(const TaskCreatedSignal& signal) const {
    return signal.Task != nullptr && signal.Task->GetMainTarget() == dynamic_cast<ITaskTarget*>(_stateController.Get());
}

bool SpawnEnemyState::IsOwnTask(const TaskRemovedSignal& signal) const {
    return signal.Task != nullptr && signal.Task->GetMainTarget() == dynamic_cast<ITaskTarget*>(_stateController.Get());
}

// Null when there is no enemy yet, when it has been destroyed or when it has no state controller.
StateController* SpawnEnemyState::EnemyController() const {
    SceneObject* enemy = _enemy.Get();
    return enemy != nullptr ? enemy->GetComponent<StateController>() : nullptr;
}

const ComponentType<SpawnEnemyState> spawnEnemyStateType;

}  // namespace Game
