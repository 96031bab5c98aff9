#pragma once

#include <map>
#include <set>

#include "analytics/level_usage_info.h"
#include "core/prelude.h"
#include "level/vocabulary/resource_type.h"

namespace Game {

class AnalyticsGlobalContext;
class BoosterManager;
class ChestManager;
class CustomLevelAnalytics;
class DifficultyManager;
class GoalManager;
class EventManager;
class IGameAnalyticsGroup;
class IInteractableTarget;
class ISaveManager;
class LevelSettingsManager;
class RemoteSettingsManager;
class ResourceManager;
class TimeManager;
struct BaseBuildingUpgrade;
struct BoosterAppliedSignal;
struct BoosterPromoAppliedSignal;
struct GameStateChangedSignal;
struct HammerBonusApplied;
struct IncreaseLevelTimeSignal;
struct InteractableCreatedSignal;
struct InteractableDeattachedSignal;
struct InteractableDestroyedSignal;
struct StartBonusSignal;
struct TaskCreatedSignal;
struct TaskStatusChangedSignal;
enum class ELevelType;
enum class GameState;

/// What the player used in one level and how far the level got. On each change of the game state it feeds the
/// difficulty assistance with passed and failed levels, which it alone does, grants the achievement of a super-hard
/// level won without help, and sends the level's start, won or lost event of the level type's family.
class AnalyticsLevelContext final : public Service, public IDisposable {
public:
    /// The crash-report key set at every start of a common level.
    static constexpr const char* CurrentLevelKey = "current_level";

    // Usage

    int GetBoosterAndBonusUsedCount() const;
    int GetUsedBoostersCount() const { return static_cast<int>(_boostersUsed.size()); }
    int GetUsedBonusesCount() const;
    BoosterUsedInfo GetBoosterUsedInfo() const;
    TimeBoosterUsedInfo GetTimeBoosterUsedInfo() const;
    BonusUsedInfo GetBonusUsedInfo() const;
    int GetExtraTimeUsedPrice() const;
    int GetBoostExtraTimeUsed() const { return _additionalTimeUsed; }
    float GetBonusFirstApplied() const { return _bonusFirstApplied; }
    int GetBonusFirstAppliedCloseness() const { return _bonusFirstAppliedCloseness; }

    // The level

    int GetGoalsLeftCount() const;
    int GetLevelSettingsHardLevel() const;
    /// The coins the level pays when won.
    int GetAddedCurrency() const;
    int GetBestUsersTime() const;
    /// How far the level got, 0 to 99: seven tenths by the resources committed, three by the paths cleared.
    int GetCurrentSpentProgress() const;
    /// The win stars, 0 to 3, that the stock and the rest time would earn on that level.
    int GetWinStarsCount(int level) const;
    int GetWinStarsCountForCurrentLevel() const;
    std::string GetEventConfigPatchForActiveLevelType() const;
    bool IsRandomLevelPlaying() const;
    int GetBaseBuildingState() const { return _baseBuildingState; }
    int GetTotalTaskCount() const { return _finishedTasksCount; }
    /// Nothing sets it yet, so the records report false.
    bool GetLikeLevel() const { return _isLikeLevel; }
    void SetLikeLevel(bool isLike) { _isLikeLevel = isLike; }

    // For the developer panel

    int GetResourceProgress() const;
    int GetTotalResources() const;
    int GetBlockedProgress() const { return static_cast<int>(_interactablePathBlockedCurrentList.size()); }
    int GetBlockedTotal() const { return static_cast<int>(_interactablePathBlockedList.size()); }

    void Dispose() override;

private:
    void Construct() override;

    void OnInteractableCreated(const InteractableCreatedSignal& signal);
    void OnInteractableDestroyed(const InteractableDestroyedSignal& signal);
    void OnHammerBonusApplied(const HammerBonusApplied& signal);
    void OnTaskCreated(const TaskCreatedSignal& signal);
    void OnTaskStatusChanged(const TaskStatusChangedSignal& signal);
    void OnStartBonus(const StartBonusSignal& signal);
    void OnIncreaseLevelTime(const IncreaseLevelTimeSignal& signal);
    void OnBoosterApplied(const BoosterAppliedSignal& signal);
    void OnBoosterPromoApplied(const BoosterPromoAppliedSignal& signal);
    void OnGameStateChanged(const GameStateChangedSignal& signal);
    void OnInteractableDeattached(const InteractableDeattachedSignal& signal);
    void OnBaseBuildingUpgrade(const BaseBuildingUpgrade& signal);

    void FeedDifficulty(GameState state);
    void GrantSuperHardAchievement();
    void SendLevelEvent(ELevelType levelType, GameState state);
    void SendChallengeLevelEvent(GameState state);
    void SendEventLevelEvent(GameState state);
    void SendCommonLevelEvent(GameState state);
    void MarkPathCleared(IInteractableTarget* target);
    bool IsInfinityBooster(BoosterType type) const;

    std::set<BoosterType> _boostersUsed;
    Engine::OrderedMap<BonusType, int> _bonusUsed;
    int _additionalTimeUsed = 0;
    int _finishedTasksCount = 0;
    std::map<EResourceType, int> _spentResources;
    std::map<EResourceType, int> _totalConsumedResources;
    std::vector<IInteractableTarget*> _interactablePathBlockedList;
    std::vector<IInteractableTarget*> _interactablePathBlockedCurrentList;
    int _baseBuildingState = 0;
    bool _bonusFirstUsed = false;
    float _bonusFirstApplied = 0;
    int _bonusFirstAppliedCloseness = 0;
    bool _isLikeLevel = false;

    Inject<SignalBus> _signalBus;
    Inject<ISaveManager> _saveManager;
    Inject<IGameAnalyticsGroup> _gameAnalytics;
    Inject<AnalyticsGlobalContext> _globalContext;
    Inject<LevelSettingsManager> _levelSettingsManager;
    Inject<DifficultyManager> _difficultyManager;
    InjectOptional<EventManager> _eventManager;
    Inject<RemoteSettingsManager> _remoteSettingsManager;
    Inject<GoalManager> _goalManager;
    Inject<BoosterManager> _boosterManager;
    Inject<ChestManager> _chestManager;
    Inject<ResourceManager> _resourceManager;
    Inject<TimeManager> _timeManager;
    InjectOptional<CustomLevelAnalytics> _customLevelAnalytics;
};

}  // namespace Game
