/*
 * Turns the level's goal definitions into goal objects and follows them to completion over the
 * signal bus. Definitions are parsed, matched to tagged map entities, made by one of three
 * factories and then registered. _allGoals owns the goals until the manager goes, while
 * _currentGoals holds plain pointers to the unfinished ones. A goal reports its progress by
 * signal, and the manager answers by retiring it and, after the last one, announcing that all are
 * done. It also tracks citizens on their way home, to stop the level timer once enough of them are
 * running.
 */
#include "level/goals/goal_manager.h"

#include <algorithm>

#include "config/remote/remote_settings_manager.h"
#include "core/logging/log.h"
#include "engine/container/signal_bus.h"
#include "engine/data/enum.h"
#include "engine/data/numbers.h"
#include "engine/scene/scenes.h"
#include "interactables/framework/interactable_target.h"
#include "interactables/framework/providers/player_notify_controller.h"
#include "interactables/framework/providers/resource_provider.h"
#include "level/goals/goal_definition.h"
#include "level/goals/goal_factories.h"
#include "level/goals/goal_signals.h"
#include "level/goals/goal_target.h"
#include "level/goals/worker_home_signals.h"
#include "level/settings/level_settings_manager.h"
#include "level/settings/level_settings_signals.h"
#include "level/states/game_manager.h"
#include "level/states/game_state_signals.h"
#include "level/timer/time_signals.h"
#include "level/vocabulary/map_entity.h"
#include "level/win/goal_audio_handler.h"
#include "map/interactables/i_interactable_manager.h"
#include "meta/currency/coin_manager.h"
#include "save/save_manager.h"
#include "workers/worker.h"

namespace Game {

// Settings may be ready before this service starts, in which case their signal could have passed
// already, so the goals are built at once. Otherwise the subscription below builds them when the
// settings arrive.
void GoalManager::Initialize() {
    if (_levelSettingsManager->IsInitialized()) {
        BuildGoals(_levelSettingsManager->GetLevelSettings());
    }
    _signalBus->Subscribe(this, &GoalManager::OnLevelSettingsInitialized);
    _signalBus->Subscribe(this, &GoalManager::OnGoalProgressUpdated);
    _signalBus->Subscribe(this, &GoalManager::OnHighlightGoals);
    _signalBus->Subscribe(this, &GoalManager::OnWorkerMovingToHome);
    _signalBus->Subscribe(this, &GoalManager::OnWorkerMovedToHome);
}

void GoalManager::Dispose() {
    // The goals listen on the project's bus too, and their memory outlasts the scene for a while.
    _signalBus->UnsubscribeAll(this);
    // Walks _allGoals rather than _currentGoals, because a completed goal is still subscribed. The
    // cast yields the Owner pointer under which a goal subscribed, and goals that are no Owner are
    // passed over.
    for (const std::unique_ptr<IGoal>& goal : _allGoals) {
        if (const auto* owner = dynamic_cast<const Owner*>(goal.get())) {
            _signalBus->UnsubscribeAll(owner);
        }
    }
}

int GoalManager::GetPredictedCoinReward() const {
    return _coinManager ? _coinManager->GetCoinsPerLevel() : 0;
}

// The pointers are borrowed: the manager keeps ownership, and completed goals are included.
std::vector<IGoal*> GoalManager::GetAllGoals() const {
    std::vector<IGoal*> goals;
    for (const std::unique_ptr<IGoal>& goal : _allGoals) {
        goals.push_back(goal.get());
    }
    return goals;
}

// The plain pointer is taken first, since the move leaves `goal` null. Both lists are filled
// before the signal fires, so a listener that asks for the current goals already finds this one.
void GoalManager::RegisterGoal(std::unique_ptr<IGoal> goal) {
    IGoal* registered = goal.get();
    _allGoals.push_back(std::move(goal));
    _currentGoals.push_back(registered);
    _signalBus->Fire(GoalCreatedSignal{registered});
}

// any_of stops at the first goal that returns true, so an object shared by two goals leaves just
// the earlier one. A destroyed object gives false. No progress signal is fired here, and a menu
// goal's RemoveTarget throws.
bool GoalManager::RemoveTargetFromGoals(const IGoalTarget& target) {
    const Engine::SceneObject* object = target.GetSceneObject();
    if (object == nullptr) {
        return false;
    }
    return std::ranges::any_of(_currentGoals, [object](IGoal* goal) { return goal->RemoveTarget(*object); });
}

void GoalManager::OnLevelSettingsInitialized(const LevelSettingsInitializedSignal& signal) {
    BuildGoals(*signal.LevelSettings);
}

// Works in two passes: every goal is made first, and only then are they registered in definition
// order. A listener to the first GoalCreatedSignal therefore runs when the whole set has been
// constructed.
void GoalManager::BuildGoals(const LevelSettings& settings) {
    const ELevelType type = _saveManager->GetActiveStorage().GetTypeLevel();
    const int level = _levelSettingsManager->GetCurrentLevel();
    const std::vector<std::string> definitions = _remoteSettings->GetLevelGoals(level, settings.GoalDefinitions, type);
    std::vector<std::unique_ptr<IGoal>> built;
    // A search of the whole scene for each goal would find the same objects again.
    const std::vector<IGoalTarget*> candidates = FindCandidateTargets();
    for (const std::string& text : definitions) {
        const std::optional<GoalDefinition> definition = GoalDefinition::Parse(text);
        if (!definition) {
            // A goal without a type ends the list.
            break;
        }
        // A null goal is skipped without ending the list, unlike a definition that fails to parse.
        if (std::unique_ptr<IGoal> goal = CreateGoal(*definition, candidates)) {
            built.push_back(std::move(goal));
        }
    }
    for (std::unique_ptr<IGoal>& goal : built) {
        RegisterGoal(std::move(goal));
    }
}

std::unique_ptr<IGoal> GoalManager::CreateGoal(const GoalDefinition& definition,
                                               const std::vector<IGoalTarget*>& candidates) {
    // Must precede `look`, which dereferences the optional multiplier.
    if (!definition.Multiplier) {
        Log::TraceError(GameLogTag::Level, "GoalManager: Unknown goal multiplier, the goal is skipped.");
        return nullptr;
    }
    GoalBase::Look look{definition.Icon, *definition.Multiplier, definition.Hidden};
    switch (definition.Kind) {
        case GoalDefinition::EKind::Event:
            return _eventFactory->Create(definition.Event, definition.EventCount,
                                         FindTargets(definition.Event, candidates), std::move(look));
        case GoalDefinition::EKind::Count: {
            const std::optional<EResourceType> resource = definition.ParseResource();
            if (!resource) {
                Log::TraceError(GameLogTag::Level, "GoalManager: Unknown goal resource, the goal is skipped.");
                return nullptr;
            }
            // An unreadable count falls back to all that the map's providers hold of the resource:
            // stacks of 3 and 2 make a goal of 5. An unknown resource has no such fallback and
            // drops the goal.
            std::optional<int> count = ParseInt(definition.Count);
            if (!count) {
                Log::TraceError(GameLogTag::Level,
                                "GoalManager: Can't parse count, consider to fill it with right value.");
                count = CountProvidedResources(*resource);
            }
            return _countFactory->Create(FindTargets(definition.Guids, candidates), *count, *resource, std::move(look));
        }
        case GoalDefinition::EKind::Task:
            return _taskFactory->Create(FindTargets(definition.Guids, candidates), std::move(look));
        case GoalDefinition::EKind::Unknown:
            return nullptr;
    }
    return nullptr;
}

std::vector<IGoalTarget*> GoalManager::FindCandidateTargets() {
    std::vector<IGoalTarget*> candidates;
    for (MapEntity* entity : Scenes::FindComponents<MapEntity>()) {
        if (auto* target = dynamic_cast<IGoalTarget*>(entity)) {
            candidates.push_back(target);
        }
    }
    return candidates;
}

// Every candidate whose tag equals a listed tag joins, so one tag can bring in several objects.
// The result follows the order of the tags first and of the candidates second. No match gives an
// empty list, not an error.
std::vector<IGoalTarget*> GoalManager::FindTargets(const std::string& tags,
                                                   const std::vector<IGoalTarget*>& candidates) {
    std::vector<IGoalTarget*> targets;
    for (const std::string& tag : GoalDefinition::SplitTags(tags)) {
        for (IGoalTarget* target : candidates) {
            if (target->GetGoalTag() == tag) {
                targets.push_back(target);
            }
        }
    }
    return targets;
}

// Without an interactable manager the total is 0. Targets that provide no resources fail the cast
// and add nothing.
int GoalManager::CountProvidedResources(EResourceType type) const {
    if (!_interactableManager) {
        return 0;
    }
    int total = 0;
    for (IInteractableTarget* interactable : _interactableManager->GetInteractableTargets()) {
        if (const auto* provider = dynamic_cast<const IResourceProvider*>(interactable)) {
            for (const ResourceStack& stack : provider->GetProvidedResources()) {
                total += stack.ResourceType == type ? stack.ResourceCount : 0;
            }
        }
    }
    return total;
}

// An unfinished goal only triggers the update sound. A finished one leaves _currentGoals before
// GoalCompleteSignal fires, so listeners see just the goals that remain. Its pointer stays valid,
// because _allGoals still owns it, even while the goal's own Fire call is running.
void GoalManager::OnGoalProgressUpdated(const GoalProgressUpdated& signal) {
    IGoal* goal = signal.Goal;
    if (!goal->IsComplete()) {
        if (_audioHandler) {
            _audioHandler->GoalUpdated();
        }
        return;
    }
    std::erase(_currentGoals, goal);
    _signalBus->Fire(GoalCompleteSignal{goal});
    if (_audioHandler) {
        _audioHandler->GoalCompleted();
    }
    if (_currentGoals.empty()) {
        _signalBus->Fire(AllGoalsCompletedSignal{});
    }
}

void GoalManager::OnHighlightGoals(const HighlightGoalsSignal& /*signal*/) {
    for (const IGoal* goal : _currentGoals) {
        for (IGoalTarget* target : goal->GetGoalTargets()) {
            if (auto* notify = dynamic_cast<IPlayerNotifyController*>(target)) {
                notify->NotifyHighlightGoal();
            }
        }
    }
}

// Sums GetCurrentCount over the unfinished goals: two task goals with 2 and 1 targets left give 3.
int GoalManager::CountMissing() const {
    int missing = 0;
    for (const IGoal* goal : _currentGoals) {
        missing += goal->GetCurrentCount();
    }
    return missing;
}

// Counts only citizens, and only during Gameplay. With 3 still missing, the third citizen on the
// way fires the timer stop, before any of them has arrived.
void GoalManager::OnWorkerMovingToHome(const WorkerMovingToHomeSignal& signal) {
    if (_gameManager->GetCurrentState() != GameState::Gameplay || signal.Worker == nullptr ||
        signal.Worker->GetWorkerType() != EWorkerType::Citizen) {
        return;
    }
    _runningWorkers.push_back(signal.Worker);
    if (static_cast<int>(_runningWorkers.size()) >= CountMissing()) {
        _signalBus->Fire(LevelTimerStopSignal{true});
    }
}

// A worker that was never listed, such as one that is no citizen, is simply not found.
void GoalManager::OnWorkerMovedToHome(const WorkerMovedToHomeSignal& signal) {
    const auto found = std::ranges::find(_runningWorkers, signal.Worker);
    if (found != _runningWorkers.end()) {
        _runningWorkers.erase(found);
    }
}

}  // namespace Game
