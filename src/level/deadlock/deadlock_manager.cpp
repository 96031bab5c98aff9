/*
 * Signals about paths, resources, tasks and game state only raise a flag; Tick turns the flag into
 * at most one scan, when the timer fires and no task is running. The scan looks for proof that the
 * level can go on and stops at the first one it meets, so a deadlock is what remains when every
 * usable target turned out to be blocked. A finding then goes out as a signal, a log warning and
 * an analytics event. The scan itself changes no state here, so it can also be called directly.
 */
#include "level/deadlock/deadlock_manager.h"

#include <algorithm>

#include "analytics/game_analytics.h"
#include "core/logging/log.h"
#include "engine/container/signal_bus.h"
#include "engine/data/enum.h"
#include "engine/scene/scene_object.h"
#include "interactables/framework/i_state_controller.h"
#include "interactables/framework/interactable_target.h"
#include "interactables/framework/providers/moving_provider.h"
#include "interactables/framework/providers/resource_consumer.h"
#include "interactables/framework/providers/resource_provider.h"
#include "interactables/kinds/buttons/clamped_button_controller.h"
#include "interactables/kinds/sequences/animation_after_interact_state.h"
#include "level/deadlock/deadlock_signals.h"
#include "level/goals/goal_manager.h"
#include "level/settings/level_settings_manager.h"
#include "level/states/game_manager.h"
#include "level/states/game_state_signals.h"
#include "map/interactables/i_interactable_manager.h"
#include "map/paths/path_changed_signal.h"
#include "map/resources/i_resource_manager.h"
#include "map/resources/resource_changed_signal.h"
#include "map/tasks/i_task_manager.h"
#include "map/tasks/task_signals.h"
#include "map/tasks/task_target.h"
#include "map/workers/i_worker_manager.h"
#include "save/save_manager.h"
#include "workers/worker.h"

namespace Game {

// The handlers do no work beyond the flag, so a burst of changes between two timer beats costs a
// single scan.
void DeadlockManager::Initialize() {
    _signalBus->Subscribe<PathChangedSignal>(this, [this] { _isNeedToCheck = true; });
    _signalBus->Subscribe<ResourceChangedSignal>(this, [this] { _isNeedToCheck = true; });
    _signalBus->Subscribe<TaskRemovedSignal>(this, [this] { _isNeedToCheck = true; });
    _signalBus->Subscribe(this, &DeadlockManager::OnGameStateChanged);
    const int level = _saveManager->GetActiveStorage().GetCurrentLevel();
    // The level is looked up once, here; on an ignored level Tick stays idle, while a direct call
    // of FindDeadlock still scans.
    _isWorking = std::ranges::find(_ignoreLevels, level) == _ignoreLevels.end();
}

void DeadlockManager::Dispose() {
    _signalBus->UnsubscribeAll(this);
}

void DeadlockManager::OnGameStateChanged(const GameStateChangedSignal& signal) {
    // Tick discards a pending check outside Gameplay, so entering Gameplay has to ask for a new
    // one.
    if (signal.NewGameState == GameState::Gameplay) {
        _isNeedToCheck = true;
    }
}

void DeadlockManager::Tick() {
    // The order matters: the timer advances before the flag is read, so it keeps its beat while
    // nothing changes. Running tasks leave the flag raised, which postpones the check to a later
    // beat instead of losing it.
    if (!_isWorking || !_timer.Tick() || !_isNeedToCheck || _taskManager->IsHaveAnyRunningTasks()) {
        return;
    }
    // Lowered before the scan and the report, so a change signalled while the report is being
    // handled raises it again and leads to another check.
    _isNeedToCheck = false;
    if (_gameManager->GetCurrentState() != GameState::Gameplay) {
        return;
    }
    if (const std::optional<Finding> finding = FindDeadlock()) {
        ReportDeadlock(*finding);
    }
}

bool DeadlockManager::IsAnythingStillMoving() const {
    const std::vector<IWorker*> workers = _workerManager->GetAllWorkers(ESubLevelType::Main);
    // What a worker of the main sublevel still carries may change the picture, so no verdict is
    // given before it is handed over.
    if (std::ranges::any_of(workers, [](const IWorker* worker) { return worker->IsContainsResources(); })) {
        return true;
    }
    // So does an object that moves on its own, or one still playing out the end of its work.
    return std::ranges::any_of(_interactableManager->GetInteractableTargets(), [](IInteractableTarget* interactable) {
        // The presence of such an object is enough; whether it is moving right now is not asked.
        if (dynamic_cast<const IMovingProvider*>(interactable) != nullptr) {
            return true;
        }
        const auto* controller = dynamic_cast<const IStateController*>(interactable);
        // A controller without a current state counts as at rest, because a dynamic_cast of a null
        // pointer gives null.
        return controller != nullptr &&
               dynamic_cast<const AnimationAfterInteractState*>(controller->GetCurrentState()) != nullptr;
    });
}

bool DeadlockManager::HasClampedButton() const {
    // A worker who holds a button down opens what it opens for as long as the player lets him: never stuck.
    return std::ranges::any_of(_interactableManager->GetInteractableTargets(), [](const IInteractableTarget* target) {
        return dynamic_cast<const ClampedButtonController*>(target) != nullptr;
    });
}

// Only targets that want their whole crew at once can fail. One that wants 3 workers of its type
// fails while the level has 2 and passes with 3; the count covers all workers of the type, busy or
// not, as far as this rule is concerned.
bool DeadlockManager::PassesWorkerRule(const ITaskTarget& target) const {
    return !target.IsAllWorkersAtOnce() ||
           _workerManager->GetWorkerCount(target.GetWorkerType()) >= target.GetWorkerCount();
}

// Gathers kinds, not amounts, and does not ask whether a provider's own cost can be met. A
// provider that is itself short of something still counts as a source, which leans the scan
// towards reporting nothing.
std::set<EResourceType> DeadlockManager::CollectProducible() const {
    std::set<EResourceType> producible;
    for (const IInteractableTarget* interactable : _interactableManager->GetInteractableTargets()) {
        const auto* target = dynamic_cast<const ITaskTarget*>(interactable);
        if (target == nullptr || !interactable->IsAvailableForDeadlockManager() ||
            !interactable->IsInteractableOrWorkingForDeadlockManager() || !PassesWorkerRule(*target)) {
            continue;
        }
        if (const auto* provider = dynamic_cast<const IResourceProvider*>(interactable)) {
            for (const ResourceStack& stack : provider->GetProvidedResourcesForDeadlockManager()) {
                producible.insert(stack.ResourceType);
            }
        }
    }
    return producible;
}

// A level that defines no goals also has an empty current list, so the full list must hold
// something before this counts as a win. Without a goal manager the answer is false.
bool DeadlockManager::IsWinUnderWay() const {
    // Once every goal is met, the win waits only for the level's last words to be heard out; an object that no goal
    // needs may stay out of reach meanwhile.
    return _goalManager && _goalManager->GetCurrentGoals().empty() && !_goalManager->GetAllGoals().empty();
}

// One target with a way forward clears the whole level. If the first target lacks a kind that
// nobody makes and the second lacks a kind that some provider makes, the first becomes the
// candidate and the second still ends the scan with an empty result.
std::optional<DeadlockManager::Finding> DeadlockManager::FindDeadlock() const {
    if (IsWinUnderWay() || IsAnythingStillMoving() || HasClampedButton()) {
        return std::nullopt;
    }
    const std::set<EResourceType> producible = CollectProducible();
    std::optional<Finding> candidate;
    for (IInteractableTarget* interactable : _interactableManager->GetInteractableTargets()) {
        auto* target = dynamic_cast<ITaskTarget*>(interactable);
        // Targets that cannot be worked on now neither prove nor disprove a deadlock. If all of
        // them are skipped, the candidate stays empty and nothing is reported.
        if (target == nullptr || !interactable->IsInteractable() || !PassesWorkerRule(*target) ||
            !_taskManager->CheckWorkerPathHomeAvailable(*target)) {
            continue;
        }
        // This target can be paid for at once, so the player has a move left.
        if (_taskManager->CheckRequireResources(*target)) {
            return std::nullopt;
        }
        const auto* consumer = dynamic_cast<const IResourceConsumer*>(interactable);
        const ResourceStacks consumed = consumer != nullptr ? consumer->GetConsumedResources() : ResourceStacks{};
        // The requirement failed, yet no consumed kind can be named as the cause, so the scan
        // gives up without a verdict.
        if (consumed.empty()) {
            return std::nullopt;
        }
        // Only a kind that the stock lacks can hold the object up: a kind in stock is no cause, however nothing
        // else makes it.
        const ResourceStacks lacking = _resourceManager->GetNotEnoughResources(consumed);
        const auto missing = std::ranges::find_if(lacking, [&](const ResourceStack& stack) {
            return !producible.contains(stack.ResourceType) &&
                   !_notCausingDeadlockResources.contains(stack.ResourceType);
        });
        // Each lacking kind can still be made or is exempt, so waiting for it is no deadlock.
        if (missing == lacking.end()) {
            return std::nullopt;
        }
        // A later blocked target replaces an earlier one, so the report names the last in list
        // order, with the first missing kind of that target.
        candidate = Finding{missing->ResourceType, target};
    }
    return candidate;
}

void DeadlockManager::ReportDeadlock(const Finding& finding) {
    // The save's level number stands in until the level settings are initialized.
    const int level = _levelSettingsManager->IsInitialized() ? _levelSettingsManager->GetCurrentLevel()
                                                             : _saveManager->GetActiveStorage().GetCurrentLevel();
    _signalBus->Fire(DeadlockSignal{finding.ResourceType, level, finding.Target});
    // The target itself is not null, since FindDeadlock stores it only after its null test; its
    // scene object may be, and the log then shows an empty name.
    const SceneObject* object = finding.Target->GetSceneObject();
    Log::TraceWarning(GameLogTag::Level,
                      Format("DeadlockManager: Deadlock founded, can't provide resource {0} for target {1}",
                             finding.ResourceType, object != nullptr ? object->GetName() : std::string()));
    _analytics->LevelDeadlockDetected(level, finding.ResourceType);
}

}  // namespace Game
