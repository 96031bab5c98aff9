#pragma once

#include "core/prelude.h"
#include "engine/tween/tween.h"
#include "interactables/framework/interactable_target.h"
#include "interactables/framework/providers/additional_resources_provider.h"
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
#include "interactables/framework/providers/path_settings_provider.h"
#include "interactables/framework/providers/player_notify_controller.h"
#include "interactables/framework/providers/progress_bar_settings_provider.h"
#include "interactables/framework/providers/resource_provider.h"
#include "interactables/framework/providers/task_marker_position_provider.h"
#include "interactables/framework/providers/win_provider.h"
#include "interactables/framework/state.h"
#include "interactables/framework/state_capabilities.h"
#include "level/vocabulary/balance_settings.h"
#include "level/vocabulary/balance_settings_provider.h"
#include "level/vocabulary/bounds.h"
#include "level/vocabulary/hint_provider.h"
#include "level/vocabulary/map_object_settings.h"
#include "map/input/input_provider.h"
#include "map/tasks/task_state_provider.h"
#include "meta/boosters/booster_scene_settings.h"

namespace Engine {
class FigurePlayer;
class Renderer;
}  // namespace Engine

namespace Game {

class AudioManager;
class PlayableAudio;
class FXDropResourcesManager;
class FXFloatingResourcesManager;
class FXPlayer;
class IAviabilityHandler;
class IPathController;
class IResourceManager;
class ISaveManager;
class IStateController;
class MaterialAnimator;
class ISubLevelProvider;
class SceneManager;
class SkeletonAnimationWaitInteractHandler;

/// The base of every state of a level object. It carries the state's designer settings, keeps its run-time flags,
/// plays its feedback, and gives the default answer to every question that the object's controller asks its current
/// state. A kind overrides only what it does differently.
///
/// A state is a component on its own child of the object's root. The controller alone calls its life cycle:
/// `Init` once, then `Enter`, `Tick` or `PauseTick` every frame, and `Exit`, as often as it is current.
class BaseState : public Component,
                  public IState,
                  public IBalanceSettingsProvider,
                  public IPathSettingsProvider,
                  public IInteractableTarget,
                  public IResourceProvider,
                  public IPlayerNotifyController,
                  public IBounds,
                  public IHintProvider,
                  public IFXSettingsProvider,
                  public IProgressBarSettingsProvider,
                  public ITaskMarkerPositionProvider,
                  public IBonusEffectProvider,
                  public IHammerBonusProvider,
                  public IFireworksStrikeProvider,
                  public IGoalAttentionSettingsProvider,
                  public IOutlineProvider,
                  public IBoosterProvider,
                  public IBonusProvider,
                  public ITaskStateProvider,
                  public IWinProvider,
                  public IInputProvider,
                  public IHintTutorialProvider,
                  public IAdditionalResourcesProvider,
                  public IEventItemProvider {
public:
    // Designer settings.
    std::optional<Game::BalanceSettings> BalanceSettings;
    /// Used in place of `BalanceSettings` for players outside the first level group.
    std::optional<Game::BalanceSettings> BalanceSettingsGroupB;
    /// Decided at construction from the player's level group.
    bool UseDefaultBalanceSettings = true;
    /// The state takes taps and tasks; cleared when the object is removed.
    bool Interactable = true;
    bool IsHammerBonusAviable = true;
    bool CanBeRocketTarget = false;
    /// A rocket hit walks on through the following states that rockets may hit.
    bool ToLastStateAfterRocketHit = false;
    Vector3 TapResourceSpawnPosition;
    Vector3 EventItemSpawnPosition;
    Game::TaskMarkerSettings TaskMarkerSettings;
    Game::AudioSettings AudioSettings;
    Game::FXSettings FXSettings;
    Game::HintSettings HintSettings;
    Game::PathSettings PathSettings;
    Game::ProgressBarSettings ProgressBarSettings;
    Game::HammerBonusSettings HammerBonusSettings;
    Game::GoalAttentionSettings GoalAttentionSettings;
    Game::OutlineSettings OutlineSettings;
    Game::HighlightSettings HighlightSettings;
    Game::AppearanceSettings AppearanceSettings;
    Game::HintTutorialSettings HintTutorialSettings;

    void Describe(Fields& fields) override;

    // Life cycle, called by the controller only.
    void Init() override;
    void Enter() override;
    void Tick() override {}
    void Exit() override;
    void PauseTick() override {}
    bool HasTimedWork() const override { return _hasTimedWork; }
    /// Hides `Component::NoteKind`, which `SceneObject` calls with the class it made, to learn what the kind overrides.
    /// A kind has timed work when it overrides `Tick` or `PauseTick`.
    template <class T>
    void NoteKind() {
        _hasTimedWork = Engine::Overrides<T, BaseState, TickOf> || Engine::Overrides<T, BaseState, PauseTickOf>;
    }
    Engine::SceneObject* GetSceneObject() const override;
    /// Where it stood at `Init`; its live place while that is the origin.
    Vector3 GetPosition() const override;
    const StateCapabilities& GetCapabilities() const override { return _capabilities; }

    // Balance and path.
    const Game::BalanceSettings* GetBalanceSettings() const override;
    const Game::PathSettings& GetPathSettings() const override { return PathSettings; }

    // Task options.
    bool IsAllWorkersAtOnce() const override { return true; }
    ECancelCommandType GetCancelType() const override;
    bool IsCheckPathToTarget() const override { return true; }
    bool IsCheckCustomAbilityCreateTask() const override { return false; }
    bool CheckCustomAbilityCreateTask() override { return false; }

    // The work.
    void OnInteractionStarted() override;
    void OnInteractionProcessed(std::string_view event) override;
    void OnInteractionFinished(int multiplier) override;
    void OnInteractionCancelled() override;

    // Whether it can be worked.
    bool IsLightAvailable() const final;
    bool IsInteractable() const override;
    virtual bool IsInteractaion() const { return _isInteractaion; }
    bool IsAvailable() const override;
    bool IsAvailableForDeadlockManager() const override { return IsAvailable(); }
    virtual bool IsPathAvailable() const;
    bool IsInteractableOrWorking() const override { return IsInteractable(); }
    bool IsInteractableOrWorkingForDeadlockManager() const override { return IsInteractableOrWorking(); }

    // Pipelines of its own; a kind that answers true builds the matching steps.
    bool IsProvideCustomPipeline() const override { return false; }
    void ProvisionCustomPipeline(AIController& ai, const std::shared_ptr<Task>& task, IAIFacade& worker,
                                 bool isPrimaryMode) override;
    bool IsProvideCustomPostPipeline() const override { return false; }
    void ProvisionCustomPostPipeline(AIController& ai, const std::shared_ptr<Task>& task, IAIFacade& worker,
                                     bool isPrimaryMode) override;

    // Resources.
    ResourceStacks GetCostResources() const override;
    ResourceStacks GetProvidedResources() const override;
    ResourceStacks GetProvidedResourcesForDeadlockManager() const override { return GetProvidedResources(); }
    /// What it still gives when the level is won: nothing once it costs something.
    ResourceStacks GetGiveResources() const override;
    std::optional<DropResources> GetDropResources() override;
    void ToEndState() override {}
    bool IsDiscountResources() const final { return _isDiscountResources; }
    const ResourceStacks& GetDiscountResources() const final { return _discountResourcesStack; }
    bool IsAdditionalResources() const final { return _isAdditionalResources; }
    const ResourceStacks& GetAdditionalResources() const final { return _additionalResourceStacks; }

    // Player notifications.
    void NotifyStartTask() final;
    void NotifyPathBlocked() override;
    void NotifyFailedTask(ETaskFailedReason reason) final;
    void NotifyCanProvideResources(bool softMode) final;
    void NotifyHighlightGoal() final;
    void NotifyHighlightEntity() final;
    const Game::HighlightSettings* GetHighlightSettings() const final { return &HighlightSettings; }

    // Hints and outline.
    /// The hint's cost row: the cost less the super worker's discount, never below 0 of a kind.
    ResourceStacks GetHintCostRow() const;
    /// The hint's give row: the gift with the start pack's addition.
    ResourceStacks GetHintGiveRow() const;
    bool IsShowingHint() const override;
    void OnHintShown(UIHint& hint) override;
    Vector3 GetHintPosition(EHintPositionType type) const final;
    EHintPositionType GetHintTutorialPosition() const final { return HintTutorialSettings.HintPosition; }
    const Game::OutlineSettings* GetOutlineSettings() const final { return &OutlineSettings; }
    bool IsShowingOutline() const override;
    bool IsCheckPath() const override { return true; }
    Vector3 GetOutlinePosition() const final;

    // Anchors: designer offsets from `GetPosition`.
    Engine::Rect GetBounds() const final;
    Vector3 GetFXPosition() const final;
    Vector3 GetProgressBarPosition() const final;
    Vector3 GetRoundProgressBarPosition() const final;
    Vector3 GetTaskMarkerPosition() const final;
    Vector3 GetCancelButtonPosition() const final;
    Vector3 GetHammerBonusIconPosition() const final;
    Vector3 GetGoalAttentionPosition() const final;
    Vector3 GetTapResourceSpawnPosition() const override;
    Vector3 GetEventItemSpawnPosition() const override;

    // Input.
    Engine::SceneObject* GetInputSceneObject() const override;
    EInputType GetInputType() const override { return EInputType::Simple; }

    // Boosters and bonuses.
    void AppliedBooster(const BoosterSceneSettings& settings) override;
    std::vector<BoosterSceneSettings> GetAppliedBoosters() const final { return _appliedBoosters; }
    void AppliedBonus(BonusType bonusType, const ResourceStacks& stacks) override;
    void RemoveBonus(BonusType bonusType) override;
    bool IsAvailableBonus() const override;
    void ApplyHammerBonus(float multiplier) override;
    void SetApplyingBonus(bool applying) final { _isApplyingBonus = applying; }
    bool CanBeFireworkRocketTarget() const override { return CanBeRocketTarget; }
    virtual bool ToLastStateAfterFireworkRocketHit() const { return ToLastStateAfterRocketHit; }
    void OnFireworkRocketHit() override;
    bool TryChangeStateAfterFireworkRocketHit() override { return true; }

    // Lighting under a bonus.
    bool IsLight() const override { return _isLight; }
    bool IsLightRestorable() const override { return _isLightRestorable; }
    void StartLighting() final;
    void StopLighting() final;
    void StartLightRestorable() override {}
    void StopLightRestorable() override {}

    // Feedback animations on the state's own scene object.
    virtual void Punch();
    virtual void Rotate();
    virtual void Jump();
    virtual void StartJolting();
    virtual void StopJolting();

    // How a forward controller treats the state after a finished interaction.
    /// The state moves its controller on by itself (switches, repeats, tap series), so the controller does not.
    virtual bool IsAdvancingItself() const { return false; }
    /// A worker's delivery after the work moves the controller on, unless this is the last state.
    virtual bool IsAdvancedOnDelivery() const { return false; }
    /// It only plays out the end of the work and moves on by itself; a rocket's hit walks through it.
    virtual bool IsAnimationAfterInteraction() const { return false; }

    ESubLevelType GetCurrentSubLevel() const;
    Engine::FigurePlayer* GetAnimator() const { return _animator; }
    void SetInteractable(bool interactable) { Interactable = interactable; }
    bool IsSuperWorkerApplied() const { return _isSuperWorkerApplied; }

protected:
    void Construct() override;

    /// Pushes what a finished interaction gives into the level's stock at `position`, with the start pack's addition,
    /// and shows it flying there.
    virtual void DropResources(Vector3 position, const ResourceStacks& resources);
    /// Fills the hint above the object: the `cost` row when the balance costs, the `give` row when it gives.
    void ShowHintRows(UIHint& hint, const ResourceStacks& cost, const ResourceStacks& give) const;
    /// The figure that takes the state's strokes, for a kind that shows one of several by turns.
    void SetAnimator(Engine::FigurePlayer* animator) { _animator = animator; }
    /// Marks the state as carrying the start pack's addition, for a kind that keeps no stacks of it.
    void MarkAdditionalResources(bool isAdditional) { _isAdditionalResources = isAdditional; }
    virtual void SetLight(bool light) { _isLight = light; }
    virtual void SetLightRestorable(bool light) { _isLightRestorable = light; }
    /// The figure that plays the strokes of the work, in place of the first one found on the state.
    void SetInteractAnimation(Engine::FigurePlayer* animation) { _animator = animation; }
    /// The start pack's addition that a kind was handed with its resources rather than by the booster.
    void SetAdditionalResources(const ResourceStacks& stacks, bool isAdditional);
    /// Mirrors an offset along with the object.
    Vector3 FlipOnX(Vector3 offset) const;
    /// Drops the boosters of that type from those the state shows as applied; what they did stays.
    void ForgetAppliedBoosters(BoosterType type);
    /// Plays an effect template at `position`, apart from the object so that it outlives the object's removal; a life
    /// of 0 lets it live until it ends itself.
    void PlayEffect(const Asset<Template>& effect, Vector3 position, float life) const;
    /// Once, through the level's sound player, where it plays out even when the state is left. True when it plays.
    bool PlaySound(const Asset<AudioClip>& clip);
    /// What every entry does to the object, without the entry's bonus updates, effects and sounds: the state's own
    /// object shows, and the object blocks its way point or frees it as `PathSettings` say.
    void ShowAndPlace();

    Inject<IStateController> _stateController;
    Inject<IPathController> _pathController;
    Inject<ISubLevelProvider> _levelProvider;
    Inject<IAviabilityHandler> _aviabilityHandler;
    Inject<SignalBus> _signalBus;
    Inject<IResourceManager> _resourceManager;
    /// A scope without the level's effects gives without showing it.
    InjectOptional<FXDropResourcesManager> _fxDropResourcesManager;
    InjectOptional<FXFloatingResourcesManager> _fxFloatingResourcesManager;
    InjectOptional<FXPlayer> _fxPlayer;
    Inject<ISaveManager> _saveManager;
    InjectOptional<SceneManager> _sceneManager;
    Inject<MaterialAnimator> _materialAnimator;
    Inject<AudioManager> _audioManager;

    bool _isReturnHome = true;
    bool _isInteractaion = false;
    bool _isApplyingBonus = false;
    bool _isIgnoreOnFinishedFX = false;
    bool _isSuperWorkerApplied = false;

private:
    template <class T>
    using TickOf = decltype(&T::Tick);
    template <class T>
    using PauseTickOf = decltype(&T::PauseTick);

    void FindAppearance();
    void CheckBalance() const;
    void PlayJumpTween();
    void JumpAnimation(Engine::FigurePlayer& animation);
    void PlayEnterSounds();
    /// The default nudge of a notification.
    void Nudge();
    ResourceStacks WithAddition(const ResourceStacks& stacks) const;
    void SetDiscount(const ResourceStacks& stacks);

    StateCapabilities _capabilities;
    bool _hasTimedWork = true;
    Vector3 _initializePosition;
    Engine::Renderer* _renderer = nullptr;
    Engine::FigurePlayer* _animator = nullptr;
    std::vector<Engine::FigurePlayer*> _animators;
    /// The pair of waiting and working figures on the state's own object, which nudge and jump in its place.
    SkeletonAnimationWaitInteractHandler* _skAnimationWaitInteractHandler = nullptr;
    ResourceStacks _discountResourcesStack;
    bool _isDiscountResources = false;
    ResourceStacks _additionalResourceStacks;
    bool _isAdditionalResources = false;
    std::vector<BoosterSceneSettings> _appliedBoosters;
    bool _isLight = false;
    bool _isLightRestorable = false;
    /// The loop while the state is current, which waits for the enter sound when there is one.
    Weak<PlayableAudio> _idleSound;
    Engine::TweenSequence _jumpTweenSequence;
    Engine::TweenSequence _joltingTweenSequence;
};

}  // namespace Game
