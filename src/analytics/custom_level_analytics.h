#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/prelude.h"
#include "engine/container/installer.h"
#include "engine/data/json.h"
#include "level/vocabulary/resource_type.h"

namespace Game {

class BaseState;
class IInteractableManager;
class ResourceManager;
class StateController;
class TimeManager;
struct BaseBuildingUpgrade;
struct DroppedResourcesCollectedSignal;
struct GameStateChangedSignal;
struct GoalEventSignal;
struct InteractionFinishedGlobalSignal;
struct SpawnEnemySignal;
struct SubLevelChangedSignal;
struct TaskStatusChangedSignal;

/// What a level designer's measurement watches. Values are data: never reorder.
enum class EAnalyticsAction {
    None,
    InteractionFinishTime,
    CollectedResourcesCount,
    SpawnedEnemiesCount,
    DestroyedEnemiesCount,
    TaskCancelCount,
    StateUseCount,
    ControllerInteractionFinishTime,
    GoalCompleteTime,
    ManyObjectTaskCancelCount,
    FirstDestroyEnemyTime,
    ManyObjectsUseCount,
    FirstInteractionFinishTime,
    FirstFloorChangeCollectedResourceCount,
};

/// Level-wide measurements, each sent under its own name.
enum class EGeneralEvent { None, resources_start, resources_end, van_upgrade_2, van_upgrade_3, cancels };

/// One measurement that a level designer configured.
struct AnalyticsEvent {
    EAnalyticsAction Action = EAnalyticsAction::None;
    BaseState* TargetState = nullptr;
    StateController* TargetStateController = nullptr;
    std::vector<StateController*> TargetStateControllers;
    std::vector<BaseState*> TargetStates;
    std::vector<StateController*> TargetEnemySpawner;
    EResourceType ResourceType = EResourceType::Food;
    std::string EventID;  ///< The key under which the value is sent.
    std::optional<int> Data;
    bool IsEventComplete = false;  ///< The value no longer changes.

    void Describe(Fields& fields);
    /// Which fields the designer's form shows for the action.
    bool IsStateHidden() const;
    bool IsControllerHidden() const;
    bool IsManyObjectHidden() const;
    bool IsResourceTypeHidden() const;
};

/// The extra measurements of one level, placed in its scene. During play it fills one value per measurement; at the
/// end `GetEventData` hands them to the level's custom records.
///
/// As an installer it is injected from the scope above the level's, so it takes the level's services from its own
/// scope when that scope starts.
class CustomLevelAnalytics final : public Installer, public IInitializable, public IDisposable {
public:
    void Describe(Fields& fields) override;
    void InstallBindings(DiContainer& container) override;
    void Initialize() override;
    void Dispose() override;

    /// Every measurement with an id, then every general one, each with its value or its default: 0 for counts, "-"
    /// for times.
    Json GetEventData();

private:
    struct SpawnedEnemy {
        StateController* Enemy = nullptr;
        StateController* Spawner = nullptr;
    };

    void OnDroppedResourcesCollected(const DroppedResourcesCollectedSignal& signal);
    void OnTaskStatusChanged(const TaskStatusChangedSignal& signal);
    void OnSpawnEnemy(const SpawnEnemySignal& signal);
    void OnGameStateChanged(const GameStateChangedSignal& signal);
    void OnInteractionFinished(const InteractionFinishedGlobalSignal& signal);
    void OnGoalEvent(const GoalEventSignal& signal);
    void OnSubLevelChanged(const SubLevelChangedSignal& signal);
    void OnBaseBuildingUpgrade(const BaseBuildingUpgrade& signal);

    void ValidateEvents();
    void OnTaskCancelled(StateController& target);
    bool IsListed(EGeneralEvent event) const;
    void SetGeneral(EGeneralEvent event, int value);
    int CountFreeResources() const;
    int PlayedMilliseconds() const;
    bool IsRemembered(const StateController* enemy, const StateController* spawner) const;

    // Designer lists.
    std::vector<AnalyticsEvent> _events;
    std::vector<EGeneralEvent> _generalEvents;

    std::vector<SpawnedEnemy> _enemies;
    Engine::OrderedMap<EGeneralEvent, std::optional<int>> _generalEventsDictionary;
    bool _isFloorChanged = false;

    SignalBus* _signalBus = nullptr;
    const TimeManager* _timeManager = nullptr;
    const IInteractableManager* _interactableManager = nullptr;
    const ResourceManager* _resourceManager = nullptr;
};

}  // namespace Game
