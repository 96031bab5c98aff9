/*
 * Keeps a fixed list of places filled with enemies. `DropResources` makes hidden enemies for the
 * places to fill and `Release` sends each to its own place. The destruction signal of a known
 * enemy leads to `RestartProvider`, which starts the countdown that `Tick` runs down to the next
 * throw. `_slotEnemies`, `_slotTargets` and `EndObjects` share one index, so their sizes must
 * agree. `Restart` does nothing here, which leaves `RestartProvider` to start the countdown.
 */
#include "interactables/kinds/spawn/spawn_many_enemy_state.h"

#include <limits>

#include "engine/assets/templates/template.h"
#include "engine/container/di_container.h"
#include "engine/container/signal_bus.h"
#include "engine/data/fields.h"
#include "engine/math/codecs.h"
#include "engine/runtime/time.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "fx/sound/audio_manager.h"
#include "interactables/framework/providers/moving_provider.h"
#include "interactables/framework/state_controller.h"
#include "level/feedback/producing_signals.h"
#include "level/feedback/round_bar_signals.h"
#include "map/interactables/interactable_signals.h"
#include "map/paths/path_changed_signal.h"
#include "map/tasks/task.h"
#include "map/tasks/task_signals.h"

namespace Game {

void EndObjectSettings::Describe(Fields& fields) {
    fields("Resource", Resource);
    fields("Position", Position);
}

void EndObjectSettings::SetResourcePosition() {
    if (Resource != nullptr) {
        Position = Resource->GetPosition();
    }
}

void ManyDropSettings::Describe(Fields& fields) {
    fields("ResourceTemplate", ResourceTemplate);
    fields("StartPositionOffset", StartPositionOffset);
    fields("EndObjects", EndObjects);
}

void SpawnManyEnemyState::Describe(Fields& fields) {
    ResourceProviderState::Describe(fields);
    fields("ResourceDropSettings", ResourceDropSettings);
    fields("AnimationName", AnimationName);
    fields("IsForceSpawnOnStart", IsForceSpawnOnStart);
    fields("AllowFirstDrop", AllowFirstDrop);
}

void SpawnManyEnemyState::Init() {
    ResourceProviderState::Init();
    const size_t count = ResourceDropSettings.EndObjects.size();
    // A repeated `Init` finds the sizes equal and leaves the records alone; otherwise places would
    // be moved to wherever their enemies had since wandered.
    if (_slotEnemies.size() == count) {
        return;
    }
    _slotEnemies.assign(count, nullptr);
    _slotTargets.assign(count, nullptr);
    for (size_t i = 0; i < count; ++i) {
        EndObjectSettings& slot = ResourceDropSettings.EndObjects[i];
        // A place with an enemy already set takes that enemy's position; an empty one keeps the
        // position from its data.
        slot.SetResourcePosition();
        Keep(static_cast<int>(i), slot.Resource);
    }
}

void SpawnManyEnemyState::Enter() {
    ResourceProviderState::Enter();
    _signalBus->Fire(ProducingStopSignal{this});
    _signalBus->Subscribe(this, &SpawnManyEnemyState::OnTaskCreated);
    _signalBus->Subscribe(this, &SpawnManyEnemyState::OnTaskRemoved);
    _signalBus->Subscribe(this, &SpawnManyEnemyState::OnInteractableDestroyed);
}

void SpawnManyEnemyState::Exit() {
    ResourceProviderState::Exit();
    StopCountdownSound();
    _signalBus->Unsubscribe(this, &SpawnManyEnemyState::OnTaskCreated);
    _signalBus->Unsubscribe(this, &SpawnManyEnemyState::OnTaskRemoved);
    _signalBus->Unsubscribe(this, &SpawnManyEnemyState::OnInteractableDestroyed);
}

void SpawnManyEnemyState::OnDestroy() {
    ResourceProviderState::OnDestroy();
    StopCountdownSound();
}

void SpawnManyEnemyState::Tick() {
    // `IsResourceDrop` is true from a throw until an enemy is lost, so nothing counts down in
    // between. Time runs at the current multiplier: 10 seconds at a multiplier of 2 pass in about
    // 5, and at 0 they stand still.
    if (_taskCreated || !IsGameplay() || IsResourceDrop) {
        return;
    }
    _currentTimeout -= Time::Delta() * _currentMultiplier;
    if (_currentTimeout < 0) {
        _signalBus->Fire(RoundBarStopSignal{this});
        DropResources();
    }
}

void SpawnManyEnemyState::RestartProvider() {
    // One countdown serves all losses. With a period of 10, an enemy lost at second 0 starts it
    // and another lost at second 3 changes nothing; the throw at second 10 refills both places.
    // The flag is cleared by that throw.
    if (_isProviderAlreadyRestarted || _isInteractionProcess) {
        return;
    }
    IsResourceDrop = false;
    _currentTimeout = GetPeriod();
    StopCountdownSound();
    _playableAudio = _audioManager->Play(AudioSettings.Interaction, EPlayMode::Loop);
    _signalBus->Fire(RoundBarStartSignal{this, EResourceType::Food, GetPeriod(), GetPeriod(), _currentMultiplier});
    _isProviderAlreadyRestarted = true;
}

void SpawnManyEnemyState::DropResources() {
    // A new countdown starts its own loop; the last one's ends here.
    StopCountdownSound();
    AnimationEventHappened = false;
    std::vector<int> filled;
    const bool mayFill = AllowFirstDrop || !_isFirstDrop;
    for (int i = 0; i < static_cast<int>(_slotEnemies.size()); ++i) {
        // The first throw ignores whether a place is taken, and later ones skip places with a
        // living enemy. If enemies 0 and 2 of three are gone, `filled` becomes {0, 2}. With
        // `AllowFirstDrop` false the first throw makes nothing, yet the flags below still change,
        // so the spawner waits for a loss.
        if (!mayFill || (GetEnemy(i) != nullptr && !_isFirstDrop) || !ResourceDropSettings.ResourceTemplate) {
            continue;
        }
        SceneObject& enemy = _container->Instantiate(ResourceDropSettings.ResourceTemplate,
                                                     {.Parent = Object().GetParent(),
                                                      .Position = GetStartResourceDropSettings(),
                                                      .Prepare = [](SceneObject& made) { made.SetActive(false); }});
        enemy.SetParent(nullptr);
        enemy.SetLocalScale({1, 1, 1});
        _resource = &enemy;
        ResourceDropSettings.EndObjects[i].Resource = &enemy;
        Keep(i, &enemy);
        filled.push_back(i);
    }
    // `filled` is copied into the callback because the release may come after this method has
    // returned. It holds indices rather than pointers, so `Release` looks each enemy up again and
    // passes over one destroyed meanwhile.
    AnimationName.Throw(GetAnimator(), this, [this, filled] { Release(filled); });
    AnimationEventHappened = true;
    _isFirstDrop = false;
    _isProviderAlreadyRestarted = false;
    IsResourceDrop = true;
}

void SpawnManyEnemyState::Release(const std::vector<int>& filled) {
    _signalBus->Fire(PathChangedSignal{});
    PlaySound(AudioSettings.Special1);
    for (const int i : filled) {
        SceneObject* enemy = GetEnemy(i);
        if (enemy == nullptr) {
            continue;
        }
        enemy->SetActive(true);
        if (auto* moving = enemy->GetComponent<IMovingProvider>()) {
            moving->SetTargetPoint(GetEndResourceDropSettings(i));
        }
    }
}

// Both records must change together: the first tells whether the place is taken, the second whose
// destruction frees it. The raw target pointer is only compared, never followed, so it may outlive
// its enemy.
void SpawnManyEnemyState::Keep(int index, SceneObject* enemy) {
    _slotEnemies[index] = enemy;
    _slotTargets[index] = enemy != nullptr ? enemy->GetComponent<StateController>() : nullptr;
}

SceneObject* SpawnManyEnemyState::GetEnemy(int index) const {
    SceneObject* enemy = _slotEnemies.at(index).Get();
    // An object already marked as destroyed counts as gone even while the weak reference still
    // finds it.
    return enemy != nullptr && !enemy->IsDestroyed() ? enemy : nullptr;
}

void SpawnManyEnemyState::StopCountdownSound() {
    _audioManager->Stop(_playableAudio);
}

void SpawnManyEnemyState::OnInteractionStarted() {
    ResourceProviderState::OnInteractionStarted();
    _signalBus->Fire(RoundBarStopSignal{this});
    _isInteractionProcess = true;
}

void SpawnManyEnemyState::OnInteractionFinished(int multiplier) {
    ResourceProviderState::OnInteractionFinished(multiplier);
    _isInteractionProcess = false;
}

void SpawnManyEnemyState::OnInteractionCancelled() {
    ResourceProviderState::OnInteractionCancelled();
    // A cancelled worker has left the spawner as surely as one who finished: enemies lost from now on count again.
    _isInteractionProcess = false;
}

void SpawnManyEnemyState::SetSpeedMultiplier(float multiplier) {
    _speedMultiplier = multiplier;
    // The wanted speed is remembered even while frozen, but the countdown stays at 0: a call with
    // 2 when frozen stores 2 and still runs at 0.
    _currentMultiplier = _isFrozen ? 0 : multiplier;
    _signalBus->Fire(RoundBarSpeedChangedSignal{this, _currentMultiplier});
}

void SpawnManyEnemyState::PauseTimer() {
    SetSpeedMultiplier(0);
}

float SpawnManyEnemyState::GetLastTime() const {
    return std::numeric_limits<float>::max();
}

Vector3 SpawnManyEnemyState::GetStartResourceDropSettings() const {
    return Object().GetPosition() + FlipOnX(ResourceDropSettings.StartPositionOffset);
}

Vector3 SpawnManyEnemyState::GetEndResourceDropSettings(int index) const {
    // A world position used as it is, neither offset from the spawner nor mirrored. An index
    // outside the list throws.
    return ResourceDropSettings.EndObjects.at(index).Position;
}

void SpawnManyEnemyState::OnTaskCreated(const TaskCreatedSignal& signal) {
    if (signal.Task == nullptr || !IsOwnTarget(signal.Task->GetMainTarget())) {
        return;
    }
    _taskCreated = true;
    _signalBus->Fire(RoundBarStopSignal{this});
}

void SpawnManyEnemyState::OnTaskRemoved(const TaskRemovedSignal& signal) {
    if (signal.Task == nullptr || !IsOwnTarget(signal.Task->GetMainTarget())) {
        return;
    }
    // The task is gone whatever the spawner does: it holds nothing any more. Only a countdown shows its timer.
    _taskCreated = false;
    if (!IsResourceDrop) {
        // `_currentTimeout` was not touched while the task held it, so the timer shows the time
        // really left, such as 4 of 10 seconds.
        _signalBus->Fire(
            RoundBarStartSignal{this, EResourceType::Food, _currentTimeout, GetPeriod(), _currentMultiplier});
    }
}

void SpawnManyEnemyState::OnInteractableDestroyed(const InteractableDestroyedSignal& signal) {
    // Places without an enemy hold null in `_slotTargets`, so a signal without a target would
    // match one of them if null were not ruled out first.
    if (signal.InteractableTarget != nullptr &&
        std::ranges::find(_slotTargets, signal.InteractableTarget) != _slotTargets.end()) {
        RestartProvider();
    }
}

bool SpawnManyEnemyState::IsOwnTarget(const void* target) const {
    // One object can have different addresses for its different bases. As plain addresses are
    // compared here, the controller is first cast to `ITaskTarget`, the base that task targets are
    // compared by.
    return target != nullptr && target == dynamic_cast<const ITaskTarget*>(_stateController.Get());
}

const ComponentType<SpawnManyEnemyState> spawnManyEnemyStateType;

}  // namespace Game
