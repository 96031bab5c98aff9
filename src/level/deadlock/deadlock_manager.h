#pragma once

#include <set>

#include "core/prelude.h"
#include "core/timing/timer.h"
#include "level/vocabulary/resource_type.h"

namespace Game {

class GameManager;
class GoalManager;
class IGameAnalyticsGroup;
class IInteractableManager;
class IInteractableTarget;
class IResourceManager;
class ISaveManager;
class ITaskManager;
class ITaskTarget;
class IWorkerManager;
class LevelSettingsManager;
struct DeadlockSignal;
struct GameStateChangedSignal;

/// Watches for a level that has got stuck: an object waits for a resource that nothing the player can still do will
/// make. After a change of paths, stock, tasks or state, and once no task is under way, it looks about once a second,
/// and tells `DeadlockSignal` when it finds one.
class DeadlockManager final : public Service, public IInitializable, public ITickable, public IDisposable {
public:
    /// What was found stuck, if anything.
    struct Finding {
        EResourceType ResourceType = EResourceType::Food;
        ITaskTarget* Target = nullptr;
    };

    /// Looks once, whatever changed; empty when the level can go on.
    std::optional<Finding> FindDeadlock() const;

    void Initialize() override;
    void Tick() override;
    void Dispose() override;

private:
    std::set<EResourceType> CollectProducible() const;
    /// Every goal is met, and the level only waits to show the win.
    bool IsWinUnderWay() const;
    bool IsAnythingStillMoving() const;
    bool HasClampedButton() const;
    bool PassesWorkerRule(const ITaskTarget& target) const;
    void ReportDeadlock(const Finding& finding);
    void OnGameStateChanged(const GameStateChangedSignal& signal);

    Timer _timer{1, -1};
    bool _isNeedToCheck = false;
    bool _isWorking = true;
    std::vector<int> _ignoreLevels{0};
    std::set<EResourceType> _notCausingDeadlockResources{EResourceType::FireworksJapan, EResourceType::Powerblock,
                                                         EResourceType::Potion};

    Inject<SignalBus> _signalBus;
    Inject<GameManager> _gameManager;
    Inject<ISaveManager> _saveManager;
    Inject<LevelSettingsManager> _levelSettingsManager;
    Inject<ITaskManager> _taskManager;
    Inject<IWorkerManager> _workerManager;
    Inject<IResourceManager> _resourceManager;
    Inject<IInteractableManager> _interactableManager;
    Inject<IGameAnalyticsGroup> _analytics;
    InjectOptional<GoalManager> _goalManager;
};

}  // namespace Game
