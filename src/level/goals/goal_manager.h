#pragma once

#include "core/prelude.h"
#include "level/goals/goal_base.h"
#include "level/vocabulary/resource_type.h"

namespace Game {

class CoinManager;
class GameManager;
class GoalAudioHandler;
class GoalCountFactory;
class GoalEventFactory;
class GoalTaskFactory;
class IInteractableManager;
class ISaveManager;
class IWorker;
class LevelSettingsManager;
class RemoteSettingsManager;
struct GoalDefinition;
struct GoalProgressUpdated;
struct HighlightGoalsSignal;
struct LevelSettings;
struct LevelSettingsInitializedSignal;
struct WorkerMovedToHomeSignal;
struct WorkerMovingToHomeSignal;

/// The goals of the level being played: it builds them from the level's settings, retires each as it completes, and
/// tells when the last one has. In the menu it builds the briefing's copies, which never change.
///
///     for (IGoal* goal : _goalManager->GetCurrentGoals()) { ... }
class GoalManager final : public Service, public IInitializable, public IDisposable {
public:
    /// The goals not yet completed, in the order they were made.
    const std::vector<IGoal*>& GetCurrentGoals() const { return _currentGoals; }
    /// Every goal made in this scene.
    std::vector<IGoal*> GetAllGoals() const;

    /// Takes the goal into the current goals and announces it.
    void RegisterGoal(std::unique_ptr<IGoal> goal);
    /// The first current goal that holds the target's object drops it; true when one did.
    bool RemoveTargetFromGoals(const IGoalTarget& target);
    /// What a win pays before the level's hardness counts: the coins per level of the economy; 0 without coins.
    int GetPredictedCoinReward() const;

    void Initialize() override;
    void Dispose() override;

private:
    void BuildGoals(const LevelSettings& settings);
    /// `candidates` are the level's goal targets, found once for all its goals.
    std::unique_ptr<IGoal> CreateGoal(const GoalDefinition& definition, const std::vector<IGoalTarget*>& candidates);
    static std::vector<IGoalTarget*> FindCandidateTargets();
    static std::vector<IGoalTarget*> FindTargets(const std::string& tags, const std::vector<IGoalTarget*>& candidates);
    int CountProvidedResources(EResourceType type) const;
    int CountMissing() const;
    void OnLevelSettingsInitialized(const LevelSettingsInitializedSignal& signal);
    void OnGoalProgressUpdated(const GoalProgressUpdated& signal);
    void OnHighlightGoals(const HighlightGoalsSignal& signal);
    void OnWorkerMovingToHome(const WorkerMovingToHomeSignal& signal);
    void OnWorkerMovedToHome(const WorkerMovedToHomeSignal& signal);

    std::vector<std::unique_ptr<IGoal>> _allGoals;
    std::vector<IGoal*> _currentGoals;
    std::vector<IWorker*> _runningWorkers;

    Inject<SignalBus> _signalBus;
    Inject<LevelSettingsManager> _levelSettingsManager;
    Inject<RemoteSettingsManager> _remoteSettings;
    Inject<ISaveManager> _saveManager;
    Inject<GameManager> _gameManager;
    Inject<GoalEventFactory> _eventFactory;
    Inject<GoalCountFactory> _countFactory;
    Inject<GoalTaskFactory> _taskFactory;
    InjectOptional<IInteractableManager> _interactableManager;
    InjectOptional<CoinManager> _coinManager;
    InjectOptional<GoalAudioHandler> _audioHandler;
};

}  // namespace Game
