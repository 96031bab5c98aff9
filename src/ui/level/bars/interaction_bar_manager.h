#pragma once

#include <memory>
#include <vector>

#include "level/vocabulary/level_enums.h"
#include "ui/level/bars/bar_manager_base.h"
#include "ui/level/bars/interaction_bar.h"

namespace Game {

class ITaskTarget;
class Task;
struct GameStateChangedSignal;
struct FXUpgradeBuildingSignal;
struct SubLevelChangedSignal;
struct TaskStatusChangedSignal;

/// The bars of jobs that need all of their workers at once. They follow the task's status rather than signals of their
/// own, and fill at the pace of the task's workers; they also run while boosters are staged, which pauses the game.
class InteractionBarManager final : public BarManagerBase, public IInitializable, public ITickable, public IDisposable {
public:
    struct TimeoutData {
        float MaxTimeout = 0;
        float Timeout = 0;  ///< Seconds left.
        std::shared_ptr<Game::Task> Task;
        InteractionBar* Bar = nullptr;
    };

    /// How far, in map units, the middle of a bar stands at least above the feet of a worker at its job: clear of
    /// the worker's head, which is 1.6 above them.
    static constexpr float OverWorkersFeet = 1.95f;

    /// Set by the totems; the bars do not read it.
    float TotemMultiplier = 1;

    void Initialize() override;
    void Tick() override;
    void Dispose() override;

    InteractionBar* FindBar(const Task& task) const;

private:
    void OnTaskStatusChanged(const TaskStatusChangedSignal& signal);
    void OnSubLevelChanged(const SubLevelChangedSignal& signal);
    void OnUpgradeBuilding(const FXUpgradeBuildingSignal& signal);
    void OnGameStateChanged(const GameStateChangedSignal& signal);

    /// A second start for a task that still has its bar starts that bar again.
    void Start(const std::shared_ptr<Task>& task, float duration);
    void Stop(const Task& task);
    static float GetDuration(const ITaskTarget& target);
    /// Where the object asks for its bar, raised where its workers would hide it.
    static Vector3 GetBarPosition(const Task& task);
    void ShowSubLevel(const TimeoutData& data, ESubLevelType subLevel) const;

    std::vector<TimeoutData> _timeouts;

    Inject<InteractionBar::Pool> _interactionBarPool;
};

}  // namespace Game
