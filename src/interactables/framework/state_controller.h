#pragma once

#include "interactables/framework/i_state_controller.h"
#include "interactables/framework/interactable_target.h"
#include "interactables/framework/path_controller.h"
#include "interactables/framework/providers/bonus_effect_provider.h"
#include "interactables/framework/providers/bonus_provider.h"
#include "interactables/framework/providers/booster_provider.h"
#include "interactables/framework/providers/event_item_provider.h"
#include "interactables/framework/providers/fireworks_strike_provider.h"
#include "interactables/framework/providers/fx_settings_provider.h"
#include "interactables/framework/providers/goal_attention_settings_provider.h"
#include "interactables/framework/providers/hammer_bonus_provider.h"
#include "interactables/framework/providers/hint_tutorial_provider.h"
#include "interactables/framework/providers/outline_provider.h"
#include "interactables/framework/providers/path_blocked_provider.h"
#include "interactables/framework/providers/player_notify_controller.h"
#include "interactables/framework/providers/progress_bar_settings_provider.h"
#include "interactables/framework/providers/recovery_bonus_provider.h"
#include "interactables/framework/providers/resource_attention_provider.h"
#include "interactables/framework/providers/resource_consumer.h"
#include "interactables/framework/providers/resource_provider.h"
#include "interactables/framework/providers/task_marker_position_provider.h"
#include "interactables/framework/providers/win_provider.h"
#include "interactables/framework/state.h"
#include "interactables/framework/state_capabilities.h"
#include "interactables/framework/sub_level_provider.h"
#include "level/goals/goal_target.h"
#include "level/vocabulary/balance_settings_provider.h"
#include "level/vocabulary/bounds.h"
#include "level/vocabulary/hint_provider.h"
#include "level/vocabulary/map_entity.h"
#include "map/input/input_provider.h"
#include "map/tasks/task_target.h"

namespace Engine {
class StateGraph;
}

namespace Game {

class GameManager;
class GamePauseManager;
class IAviabilityHandler;
class IPathGraph;
class IState;
class ITaskManager;
class SubLevelManager;
class WayPoint;

/// The root of every level object. It holds the object's states in a fixed order, one of them current, and is the
/// object's face towards the level: tasks, workers, goals, hints, outlines, boosters, bonuses, the fog of war and the
/// deadlock rescue all talk to it, and it answers by asking its current state, with a fixed default where the state
/// has no answer. It never moves on by itself when work finishes; the controllers derived from it decide that.
///
/// Each step is reported on the object's own bus and to its script, when it has one.
class StateController : public MapEntity,
                        public ITaskTarget,
                        public IInteractableTarget,
                        public IStateController,
                        public IPathController,
                        public IGoalTarget,
                        public IResourceProvider,
                        public IResourceConsumer,
                        public IPlayerNotifyController,
                        public IFXSettingsProvider,
                        public IResourceAttentionProvider,
                        public IBounds,
                        public IHintProvider,
                        public IBalanceSettingsProvider,
                        public IProgressBarSettingsProvider,
                        public ITaskMarkerPositionProvider,
                        public IRecoveryBonusProvider,
                        public IBonusEffectProvider,
                        public IHammerBonusProvider,
                        public IFireworksStrikeProvider,
                        public IPathBlockedProvider,
                        public IGoalAttentionSettingsProvider,
                        public IOutlineProvider,
                        public IBoosterProvider,
                        public IBonusProvider,
                        public IWinProvider,
                        public IInputProvider,
                        public IHintTutorialProvider,
                        public ISubLevelProvider,
                        public IEventItemProvider {
public:
    // Designer settings.
    /// The index of the state that is current after construction.
    int StartState = 0;
    /// The timed-event item spawner may pick it.
    bool IsItemEventTargetObject = false;
    /// Reported to tasks for achievements.
    std::string AchievementTag;
    /// It stays active on every sub-level.
    bool IsIgnoreDeactiveOnSubLevel = false;
    /// Its current state ticks in any game state, not only in play.
    bool IsIgnoreGameState = false;
    /// Set by what makes it during play, before it wakes, as a spawner its enemy: it then looks at once whether a
    /// worker can reach it and pay for it. Not read from the designer's data.
    bool IsMadeInPlay = false;

    void Describe(Fields& fields) override;

    // Life in the level.
    void Initialize() override;
    void Tick() override;
    void OnDestroy() override;
    /// Hides `Component::NoteKind`, which `SceneObject` calls with the class it made, to learn what the kind overrides.
    /// A kind that overrides `Tick` or the update ticks every frame, whatever its state.
    template <class T>
    void NoteKind() {
        _ticksItself = Engine::Overrides<T, StateController, TickOf> || Engine::Overrides<T, StateController, UpdateOf>;
    }

    // The states.
    IState* GetCurrentState() const override;
    const std::vector<IState*>& GetStates() const override { return _states.Get(); }
    int GetCurrentStateIndex() const override { return _currentState; }
    int GetStatesCount() const override;
    IState* GetPreviousState(const IState& relative) const override;
    bool IsSpotState() const override { return _currentState == 0; }
    bool IsLastState() const override;
    bool IsPreLastState() const override;

    // Moving on.
    void SetState(int index) override;
    void NextState() override;
    void ToEndState() override;
    void SafeDestroy(float delay) override;
    void SendFsmEvent(std::string_view event) override;
    bool IsFSMExists() const override { return _fsm != nullptr; }
    void InputToggle(bool available) override { _isInputAvailable = available; }
    void UpdateAviability() override;
    void UpdateOutline() override;

    // What tasks ask.
    Engine::SceneObject* GetSceneObject() const override;
    EWorkerType GetWorkerType() const override;
    EHandleType GetHandleType() const override;
    ESubLevelType GetSubLevelType() const override { return MapEntity::GetSubLevelType(); }
    int GetWorkerCount() const override;
    /// The current cost less the super worker's discount, never below 0 of a kind.
    ResourceStacks GetRequireResourceStack() const override;
    bool IsInputAvailable() const override { return _isInputAvailable; }
    std::string GetAchievementTag() const override { return AchievementTag; }
    bool IsAllWorkersAtOnce() const override;
    ECancelCommandType GetCancelType() const override;
    bool IsCheckPathToTarget() const override;
    bool IsCheckCustomAbilityCreateTask() const override;
    bool CheckCustomAbilityCreateTask() override;
    /// Takes back its task; true when it had none.
    virtual bool CancelTask();

    // What workers do.
    void OnInteractionStarted() override;
    void OnInteractionProcessed(std::string_view event) override;
    void OnInteractionFinished(int multiplier) override;
    void OnInteractionCancelled() override;
    bool IsLightAvailable() const override;
    bool IsInteractable() const override;
    virtual bool IsInteractaion() const;
    bool IsAvailable() const override;
    bool IsAvailableForDeadlockManager() const override { return IsAvailable(); }
    bool IsInteractableOrWorking() const override;
    bool IsInteractableOrWorkingForDeadlockManager() const override { return IsInteractableOrWorking(); }
    bool IsProvideCustomPipeline() const override;
    void ProvisionCustomPipeline(AIController& ai, const std::shared_ptr<Task>& task, IAIFacade& worker,
                                 bool isPrimaryMode) override;
    bool IsProvideCustomPostPipeline() const override;
    void ProvisionCustomPostPipeline(AIController& ai, const std::shared_ptr<Task>& task, IAIFacade& worker,
                                     bool isPrimaryMode) override;

    // Goals. A goal counts a finished task on the object only while `IsCountGoals` holds.
    std::string GetGoalTag() const override { return GoalTag; }
    bool IsCountGoals() const override { return true; }

    // Resources.
    const BalanceSettings* GetBalanceSettings() const override;
    ResourceStacks GetCostResources() const override;
    ResourceStacks GetProvidedResources() const override;
    ResourceStacks GetProvidedResourcesForDeadlockManager() const override { return GetProvidedResources(); }
    std::optional<DropResources> GetDropResources() override;
    ResourceStacks GetGiveResources() const override;
    ResourceStacks GetConsumedResources() const override { return GetRequireResourceStack(); }
    ResourceStacks GetProvidedResourcesForAttention() const override;
    /// The costs and gifts of all its interactable states with a balance, in state order.
    virtual ResourceStacks GetAllConsumedResources() const;
    virtual ResourceStacks GetAllProvidedResources() const;

    // Player notifications.
    void NotifyStartTask() override;
    void NotifyPathBlocked() override;
    void NotifyFailedTask(ETaskFailedReason reason) override;
    void NotifyCanProvideResources(bool softMode) override;
    void NotifyHighlightGoal() override;
    void NotifyHighlightEntity() override;
    const HighlightSettings* GetHighlightSettings() const override;

    // Hints, outline and anchors: the current state's, or the object's own position.
    bool IsShowingHint() const override;
    void OnHintShown(UIHint& hint) override;
    Vector3 GetHintPosition(EHintPositionType type) const override;
    EHintPositionType GetHintTutorialPosition() const override;
    const OutlineSettings* GetOutlineSettings() const override;
    bool IsShowingOutline() const override;
    bool IsCheckPath() const override;
    Vector3 GetOutlinePosition() const override;
    Vector3 GetFXPosition() const override;
    Vector3 GetProgressBarPosition() const override;
    Vector3 GetRoundProgressBarPosition() const override;
    Vector3 GetTaskMarkerPosition() const override;
    Vector3 GetCancelButtonPosition() const override;
    Vector3 GetGoalAttentionPosition() const override;
    Vector3 GetHammerBonusIconPosition() const override;
    Vector3 GetTapResourceSpawnPosition() const override;
    Vector3 GetEventItemSpawnPosition() const override;
    Engine::Rect GetBounds() const override;

    // Input.
    Engine::SceneObject* GetInputSceneObject() const override;
    EInputType GetInputType() const override;

    // Boosters and bonuses.
    void AppliedBooster(const BoosterSceneSettings& settings) override;
    std::vector<BoosterSceneSettings> GetAppliedBoosters() const override;
    void AppliedBonus(BonusType bonusType, const ResourceStacks& stacks) override;
    void RemoveBonus(BonusType bonusType) override;
    void SetSpeedMultiplier(float multiplier) override;
    /// The answer of the last state that restores itself; false when none does.
    bool TrySetSpeedMultiplier(float multiplier) override;
    bool IsAvailableBonus() const override;
    /// The hammer finishes the current work at once.
    void ApplyHammerBonus(float multiplier) override;
    void SetApplyingBonus(bool applying) override;
    bool CanBeFireworkRocketTarget() const override;
    void OnFireworkRocketHit() override;
    bool TryChangeStateAfterFireworkRocketHit() override;

    // Lighting under a bonus.
    void StartLighting() override;
    void StopLighting() override;
    void StartLightRestorable() override;
    void StopLightRestorable() override;
    bool IsLight() const override { return _isLight; }
    bool IsLightRestorable() const override { return _isLightRestorable; }

    // The way-point graph.
    void AttachToPath() override;
    void DetachFromPath() override;
    bool CheckWayPoint(const WayPoint* point) const override { return point == _wayPoint; }
    std::vector<WayPoint*> GetWayPoints() const override { return {_wayPoint}; }
    void SetWayPoint(WayPoint* point) override;
    WayPoint* GetWayPoint() const { return _wayPoint; }
    bool IsPathWillUnblocked() const override { return false; }
    bool IsPathWillBeUnlockedDuringGameplay() const override { return false; }
    bool IsPathAvailable() const override;

    // Sub-levels.
    ESubLevelType GetInitSubLevelType() const override { return MapEntity::GetInitSubLevelType(); }
    void RecalculateSubLevel() override;

protected:
    void Construct() override;

    /// Asks the current state one question through the face of its capability table, or gives the fallback when the
    /// state does not answer that question.
    template <class Provider, class Result, class... Params, class... Args>
    Result Ask(Provider* StateCapabilities::* face, Result (Provider::*question)(Params...) const, Result fallback = {},
               Args&&... args) const;
    /// The same for a question that may change the state.
    template <class Provider, class Result, class... Params, class... Args>
    Result Order(Provider* StateCapabilities::* face, Result (Provider::*question)(Params...), Result fallback,
                 Args&&... args) const;
    template <class Provider, class... Params, class... Args>
    void Tell(Provider* StateCapabilities::* face, void (Provider::*order)(Params...), Args&&... args) const;
    /// Every state, in order, that shows that face.
    template <class Provider, class Action>
    void ForEachFace(Provider* StateCapabilities::* face, Action action) const;
    /// The current state's table; empty when there is no current state.
    const StateCapabilities& Current() const;
    Vector3 OwnPosition() const;
    Engine::Rect OwnBounds() const;

    /// The next state, heard only on the object's own bus: no level-wide change, no visual event, no detach. Past the
    /// last state the object is destroyed.
    void NextStateQuietly();
    /// The hammer and the fireworks look again for the objects that they can reach.
    void UpdateBonusTargets() const;
    /// Leaves the current state for the one at `index`, with no signal, script event or removal: for the kinds whose
    /// steps are their own affair. The same index leaves and enters it again.
    void StepQuietly(int index);
    /// `layers` depth layers further back, stopping at the back, and its depth set again.
    void SinkLayers(int layers = 1);
    /// Makes the state at `index` current without leaving or entering any state: for a kind that leaves one state,
    /// waits, and enters the next itself.
    void SetCurrentIndexQuietly(int index) { SetCurrentIndex(index); }
    /// Moves the object's place on the graph without detaching from the old one or attaching to the new one.
    void ReplaceWayPoint(WayPoint* point) { _wayPoint = point; }
    IAviabilityHandler& GetAviabilityHandler() const { return *_aviabilityHandler; }
    ITaskManager& GetTaskManager() const { return *_taskManager; }
    SignalBus& GetSignalBus() const { return *_signalBus; }

private:
    template <class T>
    using TickOf = decltype(&T::Tick);
    template <class T>
    using UpdateOf = decltype(&T::OnUpdate);

    /// Every change of the current state goes through here.
    void SetCurrentIndex(int index);
    void EnterCurrent();
    void ExitCurrent();
    void AnnounceStateChanged();
    /// The current state blocks the object's way point.
    bool IsCurrentAttached() const;
    void FindWayPoint();
    void FinishWithHammerTask();

    InjectAll<IState> _states;
    Inject<IAviabilityHandler> _aviabilityHandler;
    Inject<SignalBus> _signalBus;
    Inject<IPathGraph> _pathGraph;
    Inject<ITaskManager> _taskManager;
    Inject<GameManager> _gameManager;
    Inject<GamePauseManager> _gamePauseManager;
    Inject<SubLevelManager> _subLevelManager;

    int _currentState = 0;
    /// Its own `Tick` does more than tick the current state.
    bool _ticksItself = true;
    bool _isInputAvailable = true;
    bool _isLight = false;
    bool _isLightRestorable = false;
    /// The object's script, which follows what happens to it through named events; most objects have none.
    StateGraph* _fsm = nullptr;
    WayPoint* _wayPoint = nullptr;
};

template <class Provider, class Result, class... Params, class... Args>
Result StateController::Ask(Provider* StateCapabilities::* face, Result (Provider::*question)(Params...) const,
                            Result fallback, Args&&... args) const {
    Provider* provider = Current().*face;
    return provider != nullptr ? (provider->*question)(std::forward<Args>(args)...) : fallback;
}

template <class Provider, class Result, class... Params, class... Args>
Result StateController::Order(Provider* StateCapabilities::* face, Result (Provider::*question)(Params...),
                              Result fallback, Args&&... args) const {
    Provider* provider = Current().*face;
    return provider != nullptr ? (provider->*question)(std::forward<Args>(args)...) : fallback;
}

template <class Provider, class Action>
void StateController::ForEachFace(Provider* StateCapabilities::* face, Action action) const {
    for (const IState* state : GetStates()) {
        if (Provider* provider = state->GetCapabilities().*face) {
            action(*provider);
        }
    }
}

template <class Provider, class... Params, class... Args>
void StateController::Tell(Provider* StateCapabilities::* face, void (Provider::*order)(Params...),
                           Args&&... args) const {
    if (Provider* provider = Current().*face) {
        (provider->*order)(std::forward<Args>(args)...);
    }
}

}  // namespace Game
