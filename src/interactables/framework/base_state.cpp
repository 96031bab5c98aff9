/*
 * Gives level object states their shared behaviour: choosing a balance, showing and hiding the
 * object, playing work feedback, paying out gifts and filling hints. Construct picks the balance
 * and caches the renderer and figures, Init records the place that the anchors are measured from,
 * and Enter and Exit bracket each visit. During a visit the interaction callbacks keep a working
 * flag that also decides the bonus answer and the stroke sound. Boosters and bonuses leave extra
 * or discounted stacks behind, which the drops and hint rows read later. A missing balance is
 * tolerated almost everywhere and simply means no cost and no gift.
 */
#include "interactables/framework/base_state.h"

#include "config/version/groups.h"
#include "content/scenes/scene_manager.h"
#include "core/logging/game_log_tag.h"
#include "core/logging/log.h"
#include "engine/animation/figure_renderer.h"
#include "engine/assets/templates/template.h"
#include "engine/audio/audio_clip.h"
#include "engine/container/signal_bus.h"
#include "engine/data/fields.h"
#include "engine/graphics/renderer.h"
#include "engine/math/codecs.h"
#include "engine/particles/particle_renderer.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/tween/tweens.h"
#include "fx/drops/fx_drop_resources_manager.h"
#include "fx/floating/fx_floating_resources_manager.h"
#include "fx/player/fx_player.h"
#include "fx/player/position_providers.h"
#include "fx/sound/audio_manager.h"
#include "interactables/components/animation/skeleton_animation_wait_interact_handler.h"
#include "interactables/framework/handlers/material_animator.h"
#include "interactables/framework/i_aviability_handler.h"
#include "interactables/framework/i_state_controller.h"
#include "interactables/framework/object_signals.h"
#include "interactables/framework/path_controller.h"
#include "interactables/framework/providers/tapable.h"
#include "interactables/framework/providers/worker_handler_provider.h"
#include "interactables/framework/resource_adjustments.h"
#include "interactables/framework/sub_level_provider.h"
#include "level/feedback/ui_hint.h"
#include "map/buildings/worker_position_provider.h"
#include "map/resources/i_resource_manager.h"
#include "meta/bonuses/bonus_signals.h"
#include "save/save_manager.h"
#include "save/storage/save_storage.h"

namespace Game {
namespace {

// The life given to the finishing and hammer bonus effects. The effect that starts the work lasts
// for the balance's interaction time instead.
constexpr float EffectLife = 2;
constexpr float JumpHeight = 0.3f;
/// The position of an effect of a work stroke, in front of the object.
constexpr Vector3 ProcessedEffectOffset{0, 0, -2};

bool IsSet(const Asset<Template>& effect) {
    return static_cast<bool>(effect);
}

}  // namespace

const ComponentType<BaseState> baseStateType;

void BaseState::Describe(Fields& fields) {
    fields("BalanceSettings", BalanceSettings);
    fields("BalanceSettingsGroupB", BalanceSettingsGroupB);
    fields("UseDefaultBalanceSettings", UseDefaultBalanceSettings);
    fields("Interactable", Interactable);
    fields("IsHammerBonusAviable", IsHammerBonusAviable);
    fields("CanBeRocketTarget", CanBeRocketTarget);
    fields("ToLastStateAfterRocketHit", ToLastStateAfterRocketHit);
    fields("TapResourceSpawnPosition", TapResourceSpawnPosition);
    fields("EventItemSpawnPosition", EventItemSpawnPosition);
    fields("TaskMarkerSettings", TaskMarkerSettings);
    fields("AudioSettings", AudioSettings);
    fields("FXSettings", FXSettings);
    fields("HintSettings", HintSettings);
    fields("PathSettings", PathSettings);
    fields("ProgressBarSettings", ProgressBarSettings);
    fields("HammerBonusSettings", HammerBonusSettings);
    fields("GoalAttentionSettings", GoalAttentionSettings);
    fields("OutlineSettings", OutlineSettings);
    fields("HighlightSettings", HighlightSettings);
    fields("AppearanceSettings", AppearanceSettings);
    fields("HintTutorialSettings", HintTutorialSettings);
}

// Construction

void BaseState::Construct() {
    ISaveStorage& save = _saveManager->GetActiveStorage();
    // Group A uses the default balance. Another group uses its own only when one is filled in:
    // with no group B balance, has_value is false and the flag becomes true, so the state falls
    // back to the default. Whatever value the flag held before is overwritten.
    if (save.GetLevelGroup() != GameLevelGroup::A) {
        UseDefaultBalanceSettings = !BalanceSettingsGroupB.has_value();
    } else {
        UseDefaultBalanceSettings = true;
    }
    // Read once here, so a later change in the save does not reach a state that is already built.
    _isReturnHome = save.GetIsReturnHome();
    // Must follow the choice above, because the check looks at the balance that the flag selects.
    CheckBalance();
    FindAppearance();
    _appliedBoosters.clear();
    // Here the state is whole, so the table sees the interfaces of its most derived class.
    _capabilities = StateCapabilities::Of(*this);
}

// Throws only when a scene manager is present and initialized and the state is interactable. A
// state that takes no interaction may go without a balance, which is why the methods below test
// the pointer before using it.
void BaseState::CheckBalance() const {
    // A test scene may leave it out; a level in the game must not.
    if (_sceneManager && _sceneManager->IsInitialized() && GetBalanceSettings() == nullptr && Interactable) {
        throw std::runtime_error("Can't construct object, because balance settings is null: " + Object().GetPath());
    }
}

void BaseState::FindAppearance() {
    // Inactive children are searched too, since parts of a state may be hidden at construction.
    // Particle renderers are passed over so that GetBounds measures the object itself and not its
    // effects.
    for (Renderer* renderer : Object().GetComponentsInChildren<Renderer>(Inactive::Include)) {
        if (dynamic_cast<ParticleRenderer*>(renderer) == nullptr) {
            _renderer = renderer;
            break;
        }
    }
    std::vector<FigureRenderer*> figures = Object().GetComponentsInChildren<FigureRenderer>(Inactive::Include);
    _animator = figures.empty() ? nullptr : figures.front();
    // The full list is filled only when the settings ask for all figures to take strokes. Jump
    // walks this list in that mode and uses the single first figure otherwise.
    _animators.clear();
    if (AppearanceSettings.UseAllAnimationsForInteract) {
        _animators.assign(figures.begin(), figures.end());
    }
    _skAnimationWaitInteractHandler = Object().GetComponent<SkeletonAnimationWaitInteractHandler>();
}

// Life cycle

Engine::SceneObject* BaseState::GetSceneObject() const {
    return &Object();
}

Vector3 BaseState::GetPosition() const {
    // A place at the origin of the map counts as never recorded. Depth is left out: it follows the place.
    const Vector3 recorded = _initializePosition;
    // The limit is on the squared distance, so it stands for 0.00001 units. A recorded place of
    // (0.001, 0) gives 0.000001, which is above the limit, and is returned as it stands.
    const float squared = recorded.X * recorded.X + recorded.Y * recorded.Y;
    return squared < 1e-10f ? Object().GetPosition() : recorded;
}

void BaseState::Init() {
    // The anchors add their offsets to this recorded place, so they stay still while a jump or
    // punch moves the object. Moving the object for good after this point does not move them.
    _initializePosition = Object().GetPosition();
    _levelProvider->RecalculateSubLevel();
}

void BaseState::Enter() {
    _signalBus->Fire(UpdateBonusSignal{BonusType::MultifunctionalHammer});
    _signalBus->Fire(UpdateBonusSignal{BonusType::FireworksStrikeBonus});
    ShowAndPlace();
    // Cleared on each entry, so that a hammer bonus from an earlier visit does not silence the
    // finishing effect of this one.
    _isIgnoreOnFinishedFX = false;
    PlayEnterSounds();
}

void BaseState::ShowAndPlace() {
    Object().SetActive(true);
    if (PathSettings.Attached) {
        _pathController->AttachToPath();
    } else {
        _pathController->DetachFromPath();
    }
}

void BaseState::PlayEnterSounds() {
    // Stopping the old loop first keeps a repeated entry from leaving two loops running, as the
    // handle to the old one is overwritten below.
    _audioManager->Stop(_idleSound);
    const Weak<PlayableAudio> enter = AudioSettings.OnEnter ? _audioManager->Play(AudioSettings.OnEnter) : nullptr;
    // The handle is empty when there is no enter clip or when it did not start. The idle loop then
    // begins at once instead of waiting for a sound that will not end.
    if (enter) {
        _idleSound = _audioManager->PlayAfterPlayableAudio(enter, AudioSettings.Idle, EPlayMode::Loop);
    } else {
        _idleSound = _audioManager->Play(AudioSettings.Idle, EPlayMode::Loop);
    }
}

void BaseState::Exit() {
    // The flag is set when a hammer bonus has already played its own effect, so the two do not
    // both appear as the state is left.
    if (!_isIgnoreOnFinishedFX) {
        PlayEffect(FXSettings.OnFinished, GetFXPosition(), EffectLife);
    }
    _audioManager->Stop(_idleSound);
    Object().SetActive(false);
    if (AppearanceSettings.ResetAnimationOnExit && _animator != nullptr) {
        _animator->Reset();
    }
}

// Balance and availability

const BalanceSettings* BaseState::GetBalanceSettings() const {
    // Returns a pointer into this state's own settings, so it must not outlive the state or a
    // change of the chosen optional. The result is null when the chosen balance is empty.
    const std::optional<Game::BalanceSettings>& balance =
        UseDefaultBalanceSettings ? BalanceSettings : BalanceSettingsGroupB;
    return balance ? &*balance : nullptr;
}

ECancelCommandType BaseState::GetCancelType() const {
    return ECancelCommandType::Task;
}

bool BaseState::IsLightAvailable() const {
    return _aviabilityHandler->IsLightAvailable();
}

bool BaseState::IsInteractable() const {
    // The designer's switch and the availability handler must both agree. Clearing Interactable
    // therefore turns the state off whatever the handler says.
    return Interactable && _aviabilityHandler->IsFrozenAvailable();
}

bool BaseState::IsAvailable() const {
    return _aviabilityHandler->IsAvailable();
}

bool BaseState::IsPathAvailable() const {
    return _aviabilityHandler->IsPathAvailable();
}

// IsProvideCustomPipeline answers false by default. A kind that overrides it to answer true must
// override this method as well, or the call ends in this exception. The post pipeline below
// follows the same rule.
void BaseState::ProvisionCustomPipeline(AIController& /*ai*/, const std::shared_ptr<Task>& /*task*/,
                                        IAIFacade& /*worker*/, bool /*isPrimaryMode*/) {
    throw std::logic_error("You must implement ProvisionCustomPipeline() in derived class.");
}

void BaseState::ProvisionCustomPostPipeline(AIController& /*ai*/, const std::shared_ptr<Task>& /*task*/,
                                            IAIFacade& /*worker*/, bool /*isPrimaryMode*/) {
    throw std::logic_error("You must implement ProvisionCustomPostPipeline() in derived class.");
}

ESubLevelType BaseState::GetCurrentSubLevel() const {
    return _levelProvider->GetSubLevelType();
}

// The work

void BaseState::OnInteractionStarted() {
    // Set before the signal goes out, so that a listener asking IsAvailableBonus in response
    // already gets false for a state being worked.
    _isInteractaion = true;
    _signalBus->Fire(UpdateBonusSignal{BonusType::MultifunctionalHammer});
    if (_isSuperWorkerApplied) {
        PlayEffect(FXSettings.OnSuperStarted, GetFXPosition(), 0);
    } else {
        const Game::BalanceSettings* balance = GetBalanceSettings();
        // The effect emits for as long as the work takes. With no balance the life is 0, which
        // PlayEffect turns into no limit, the same as for the super worker's effect above.
        PlayEffect(FXSettings.OnStarted, GetFXPosition(), balance != nullptr ? balance->InteractionTime : 0);
    }
    PlaySound(AudioSettings.StartInteraction);
}

void BaseState::OnInteractionProcessed(std::string_view /*event*/) {
    // The working flag is normally set at this point, so the jump also plays the interaction
    // sound.
    Jump();
    const Asset<Template>& effect = _isSuperWorkerApplied ? FXSettings.OnSuperProcessed : FXSettings.OnProcessed;
    PlayEffect(effect, GetFXPosition() + ProcessedEffectOffset, 0);
}

// The multiplier is ignored here: the gift is paid once, exactly as the balance lists it.
void BaseState::OnInteractionFinished(int /*multiplier*/) {
    _isInteractaion = false;
    PlaySound(AudioSettings.Finish);
    // In return-home mode the workers carry the gift home, and the controller decides what comes next.
    if (_isReturnHome) {
        return;
    }
    const Game::BalanceSettings* balance = GetBalanceSettings();
    if (balance == nullptr) {
        return;
    }
    ResourceStacks gift;
    // Meta resources are left out of the level's stock. A balance that gives 3 of a level resource
    // and 1 meta resource drops just the 3. If only meta resources are listed, the gift is empty
    // and DropResources returns without paying the addition either.
    for (const ResourceStack& stack : balance->Give) {
        if (!ResourceDescription::IsMetaResource(stack.ResourceType)) {
            gift.push_back(stack);
        }
    }
    DropResources(GetPosition(), gift);
}

void BaseState::OnInteractionCancelled() {
    _isInteractaion = false;
}

// Resources

ResourceStacks BaseState::GetCostResources() const {
    const Game::BalanceSettings* balance = GetBalanceSettings();
    return balance != nullptr ? balance->Cost : ResourceStacks{};
}

ResourceStacks BaseState::GetProvidedResources() const {
    const Game::BalanceSettings* balance = GetBalanceSettings();
    return balance != nullptr ? balance->Give : ResourceStacks{};
}

ResourceStacks BaseState::GetGiveResources() const {
    const Game::BalanceSettings* balance = GetBalanceSettings();
    if (balance == nullptr || !balance->Cost.empty()) {
        return {};
    }
    return GetProvidedResources();
}

ResourceStacks BaseState::WithAddition(const ResourceStacks& stacks) const {
    return _isAdditionalResources ? ResourceAdjustments::Increased(stacks, _additionalResourceStacks) : stacks;
}

// Describes the drop without pushing or showing anything. The stacks already include the addition,
// and the flag merely tells that it is there, so a caller must not add it again. Meta resources
// are not filtered out.
std::optional<DropResources> BaseState::GetDropResources() {
    Game::DropResources drop;
    drop.ResourceStacks = WithAddition(GetProvidedResources());
    drop.AdditionalResources = _isAdditionalResources;
    return drop;
}

// Expects the resources without the start pack's addition, since that is pushed separately below
// and would otherwise count twice. The stock is updated even when no effect managers are present,
// because they are only needed for display.
void BaseState::DropResources(Vector3 position, const ResourceStacks& resources) {
    if (resources.empty()) {
        return;
    }
    if (_fxDropResourcesManager) {
        _fxDropResourcesManager->DropResources(position, resources, false, false);
    }
    _resourceManager->Push(resources);
    if (_isAdditionalResources) {
        if (_fxDropResourcesManager) {
            _fxDropResourcesManager->DropResources(position, _additionalResourceStacks, true, false);
        }
        _resourceManager->Push(_additionalResourceStacks);
    }
    if (_fxFloatingResourcesManager) {
        // The floating display shows one combined amount, unlike the flying drops above, which
        // show the gift and the addition apart.
        _fxFloatingResourcesManager->DropResources(position, WithAddition(resources), false);
    }
}

// Notifications

void BaseState::Nudge() {
    // The waiting figure answers only while it allows a notify jump. At other times even a state
    // with such a handler falls back to the plain jump of the whole object.
    if (_skAnimationWaitInteractHandler != nullptr && _skAnimationWaitInteractHandler->IsNotifyJumpAllowed()) {
        _skAnimationWaitInteractHandler->Notify();
        return;
    }
    PlayJumpTween();
}

void BaseState::NotifyStartTask() {
    Nudge();
}

void BaseState::NotifyPathBlocked() {
    Nudge();
}

void BaseState::NotifyFailedTask(ETaskFailedReason /*reason*/) {
    Nudge();
}

void BaseState::NotifyCanProvideResources(bool softMode) {
    _materialAnimator->PunchHighlight();
    // Soft mode stops at the highlight, so the object does not move.
    if (!softMode) {
        Rotate();
    }
}

void BaseState::NotifyHighlightGoal() {
    _materialAnimator->PunchHighlight();
}

void BaseState::NotifyHighlightEntity() {
    _materialAnimator->PunchHighlight();
    Rotate();
}

// Hints and outline

ResourceStacks BaseState::GetHintCostRow() const {
    const ResourceStacks cost = GetCostResources();
    // Only the displayed row is discounted here. GetCostResources keeps answering with the full
    // cost from the balance.
    return _isDiscountResources ? ResourceAdjustments::Discounted(cost, _discountResourcesStack) : cost;
}

ResourceStacks BaseState::GetHintGiveRow() const {
    return WithAddition(GetProvidedResources());
}

bool BaseState::IsShowingHint() const {
    const Game::BalanceSettings* balance = GetBalanceSettings();
    if (balance == nullptr) {
        return false;
    }
    // Availability is asked of the handler directly and not through IsInteractable, so a state
    // whose Interactable is off can still show its hint. A balance with neither cost nor gift has
    // no rows to show.
    return (!balance->Cost.empty() || !balance->Give.empty()) && _aviabilityHandler->IsFrozenAvailable();
}

void BaseState::OnHintShown(UIHint& hint) {
    ShowHintRows(hint, GetHintCostRow(), GetHintGiveRow());
}

void BaseState::ShowHintRows(UIHint& hint, const ResourceStacks& cost, const ResourceStacks& give) const {
    // The balance decides which rows appear, while the arguments only fill them. A cost that a
    // discount has emptied therefore still gets its row.
    const Game::BalanceSettings* balance = GetBalanceSettings();
    if (balance == nullptr) {
        return;
    }
    const Vector3 position = GetHintPosition(EHintPositionType::Up);
    if (!balance->Cost.empty()) {
        hint.SetType(UIHint::UIHintType::Require).SetPosition(position);
        hint.AddRow(UIRowDefinitionNegative{"", cost}).FitToScreen();
    }
    if (!balance->Give.empty()) {
        hint.SetType(UIHint::UIHintType::Give).SetPosition(position);
        hint.AddRow(UIRowDefinition{"", give}).FitToScreen();
    }
}

Vector3 BaseState::GetHintPosition(EHintPositionType type) const {
    return GetPosition() + HintSettings.GetPosition(type);
}

bool BaseState::IsShowingOutline() const {
    // IsInteractable is virtual, and an override may leave out the frozen check. Asking again here
    // keeps that condition for every kind that does not replace this method.
    return IsInteractable() && _aviabilityHandler->IsFrozenAvailable();
}

Vector3 BaseState::GetOutlinePosition() const {
    return GetPosition() + FlipOnX(OutlineSettings.Position);
}

Vector3 BaseState::FlipOnX(Vector3 offset) const {
    // With a world scale of -1 on X, an offset of (0.5, 1, 0) becomes (-0.5, 1, 0), which keeps it
    // on the same side of the mirrored picture. Of the anchors here, only the outline is mirrored.
    if (Object().GetWorldScale().X < 0) {
        offset.X = -offset.X;
    }
    return offset;
}

// Anchors

Engine::Rect BaseState::GetBounds() const {
    // The fallback covers a state that has no renderer, or only particle renderers, so callers
    // still get a rectangle around its place.
    if (_renderer != nullptr) {
        return _renderer->GetBounds();
    }
    const Vector3 position = GetPosition();
    return Rect::Around({position.X, position.Y}, {1, 1});
}

Vector3 BaseState::GetFXPosition() const {
    return GetPosition() + FXSettings.Position;
}

Vector3 BaseState::GetProgressBarPosition() const {
    return GetPosition() + ProgressBarSettings.Position;
}

Vector3 BaseState::GetRoundProgressBarPosition() const {
    return GetPosition() + ProgressBarSettings.PositionRoundBar;
}

Vector3 BaseState::GetTaskMarkerPosition() const {
    return GetPosition() + TaskMarkerSettings.Position;
}

Vector3 BaseState::GetCancelButtonPosition() const {
    return GetPosition() + TaskMarkerSettings.CancelButtonPosition;
}

Vector3 BaseState::GetHammerBonusIconPosition() const {
    return GetPosition() + HammerBonusSettings.Position;
}

Vector3 BaseState::GetGoalAttentionPosition() const {
    return GetPosition() + GoalAttentionSettings.Position;
}

Vector3 BaseState::GetTapResourceSpawnPosition() const {
    return GetPosition() + TapResourceSpawnPosition;
}

Vector3 BaseState::GetEventItemSpawnPosition() const {
    return GetPosition() + EventItemSpawnPosition;
}

Engine::SceneObject* BaseState::GetInputSceneObject() const {
    return &Object();
}

// Boosters and bonuses

void BaseState::SetDiscount(const ResourceStacks& stacks) {
    // Marked before the balance is looked at, so a state that costs nothing still plays the super
    // worker's effects.
    _isSuperWorkerApplied = true;
    const Game::BalanceSettings* balance = GetBalanceSettings();
    if (balance != nullptr && !balance->Cost.empty()) {
        _discountResourcesStack = ResourceAdjustments::OfKinds(stacks, balance->Cost);
        // When no stacks are left for the kinds in the cost, the flag stays off and the hint shows
        // the plain cost. A state without a cost skips this block and keeps its earlier discount
        // fields.
        _isDiscountResources = !_discountResourcesStack.empty();
    }
}

void BaseState::AppliedBooster(const BoosterSceneSettings& settings) {
    const Game::BalanceSettings* balance = GetBalanceSettings();
    switch (settings.BoosterType) {
        case BoosterType::SuperWorker:
            SetDiscount(settings.Resources);
            break;
        case BoosterType::StartPack:
            if (balance != nullptr && !balance->Give.empty()) {
                _additionalResourceStacks = ResourceAdjustments::OfKinds(settings.Resources, balance->Give);
                // The flag follows the stacks, so a start pack with nothing for this state's gift
                // adds nothing. Without a gift in the balance, the earlier addition is left
                // untouched.
                _isAdditionalResources = !_additionalResourceStacks.empty();
            }
            break;
        default:
            return;
    }
    // Reached for both handled types even when the booster changed no stacks, so it is still
    // listed and announced. Other types return above and leave no trace.
    _appliedBoosters.push_back(settings);
    _signalBus->Fire(AppliedBoosterSignal{settings.BoosterType});
}

void BaseState::ForgetAppliedBoosters(BoosterType type) {
    // Applying a booster twice lists it twice, and this removes all entries of the type together.
    std::erase_if(_appliedBoosters,
                  [type](const BoosterSceneSettings& booster) { return booster.BoosterType == type; });
}

void BaseState::SetAdditionalResources(const ResourceStacks& stacks, bool isAdditional) {
    // The flag is taken as given and not worked out from the stacks, so the caller must keep the
    // two in agreement. Nothing is recorded as a booster and no signal is sent.
    _additionalResourceStacks = stacks;
    _isAdditionalResources = isAdditional;
}

void BaseState::AppliedBonus(BonusType bonusType, const ResourceStacks& stacks) {
    if (bonusType == BonusType::SuperWorker) {
        SetDiscount(stacks);
    }
}

void BaseState::RemoveBonus(BonusType bonusType) {
    if (bonusType != BonusType::SuperWorker) {
        return;
    }
    // The booster and the bonus write the same fields through SetDiscount, so this clears the
    // discount whichever of them set it. The list of applied boosters is not changed.
    _discountResourcesStack.clear();
    _isDiscountResources = false;
    _isSuperWorkerApplied = false;
}

bool BaseState::IsAvailableBonus() const {
    const Game::BalanceSettings* balance = GetBalanceSettings();
    // The hammer needs a state that costs something, is not being worked and has no bonus being
    // applied to it at the moment.
    return IsHammerBonusAviable && !_isInteractaion && !_isApplyingBonus && balance != nullptr &&
           !balance->Cost.empty();
}

void BaseState::ApplyHammerBonus(float /*multiplier*/) {
    // Only the effect is handled here; the state is not moved on. Without a bonus effect the flag
    // stays as it was, so Exit can still play the finishing effect.
    if (IsSet(FXSettings.OnBonusApplyed)) {
        PlayEffect(FXSettings.OnBonusApplyed, GetFXPosition(), EffectLife);
        _isIgnoreOnFinishedFX = true;
    }
}

void BaseState::OnFireworkRocketHit() {
    // The base ignores the multiplier, but the call is virtual, so a kind that overrides the
    // hammer bonus receives 1 and handles a rocket in the same way.
    ApplyHammerBonus(1);
}

// Lighting and feedback animations

void BaseState::StartLighting() {
    StartJolting();
    SetLight(true);
}

void BaseState::StopLighting() {
    StopJolting();
    SetLight(false);
}

void BaseState::Punch() {
    // A punch begun in the middle of another tween would take a displaced pose as its resting one.
    // The single check comes before both punches, so the first does not block the second.
    if (Tweens::IsTweening(&Object())) {
        return;
    }
    Tweens::PunchScale(this, &Object(), 0.2f, 0.5f, 10, 1);
    Tweens::PunchPosition(this, &Object(), {0, 0.2f, 0}, 0.5f, 10, 1);
}

void BaseState::Rotate() {
    if (Tweens::IsTweening(&Object())) {
        return;
    }
    Tweens::PunchRotation(this, &Object(), 5, 0.5f, 10, 1);
}

void BaseState::PlayJumpTween() {
    // The resting height is read from the object just below, so a second jump must not begin
    // during the first. With rest at 1.0 and the object caught at 1.2, the new jump would land at
    // 1.2 and the object would creep upward.
    if (_jumpTweenSequence.IsActive() && _jumpTweenSequence.IsPlaying()) {
        return;
    }
    SceneObject* object = &Object();
    const float height = object->GetLocalPosition().Y;
    _jumpTweenSequence = Tweens::Sequence(this);
    if (_isInteractaion) {
        // Placed first in the sequence, so the sound comes with the start of the jump. Outside of
        // work, as in a nudge, the jump is silent.
        _jumpTweenSequence.AppendCallback([this] { PlaySound(AudioSettings.Interaction); });
    }
    // From a height of 1.0 the object rises to 1.3 in 0.125 seconds and returns to 1.0 in 0.15.
    _jumpTweenSequence.Append(Tweens::LocalMoveY(this, object, height + JumpHeight, 0.125f))
        .Append(Tweens::LocalMoveY(this, object, height, 0.15f));
}

void BaseState::JumpAnimation(FigurePlayer& animation) {
    const TrackHandle entry = animation.GetCurrent();
    if (entry == nullptr) {
        return;
    }
    if (_isInteractaion) {
        PlaySound(AudioSettings.Interaction);
    }
    // A looping clip keeps running and is not rewound, so its stroke is heard but does not restart
    // the animation.
    if (entry->Loop) {
        return;
    }
    // Played once from the start, then held there until the next stroke.
    entry->SetTime(0.001f);
    // Also undoes the hold of the previous stroke, which left the time scale at 0. Without this
    // the figure would stay frozen.
    entry->TimeScale = 1.1f;
    // The callback is stored in the entry itself, so it holds the entry weakly. A strong handle
    // would make the entry keep itself alive.
    std::weak_ptr<TrackEntry> held = entry;
    // Removing the earlier handler first keeps repeated strokes from piling up handlers on the
    // same entry.
    entry->OnComplete.Remove(this);
    entry->OnComplete.Add(this, [held] {
        if (const TrackHandle still = held.lock()) {
            still->SetTime(0.001f);
            still->TimeScale = 0;
        }
    });
}

void BaseState::Jump() {
    if (AppearanceSettings.UseAllAnimationsForInteract) {
        for (FigurePlayer* animation : _animators) {
            if (!AppearanceSettings.UseAnimationForJumping || animation->GetClipName().empty()) {
                // Several figures may reach this in one stroke, but the guard in PlayJumpTween
                // lets just one jump run, because they share the state's object.
                PlayJumpTween();
            } else {
                JumpAnimation(*animation);
            }
        }
        return;
    }
    // A wait-interact handler strokes its own working figure, whatever the first figure of the state shows.
    const bool isFigureStill = _animator == nullptr || _animator->GetClipName().empty();
    // The whole object jumps when the settings do not ask for an animation, or when there is
    // neither a playing figure nor a wait-interact handler to take the stroke.
    if (!AppearanceSettings.UseAnimationForJumping || (isFigureStill && _skAnimationWaitInteractHandler == nullptr)) {
        PlayJumpTween();
        return;
    }
    if (_skAnimationWaitInteractHandler != nullptr) {
        // The working figure of the pair takes the stroke.
        if (_isInteractaion) {
            PlaySound(AudioSettings.Interaction);
        }
        _skAnimationWaitInteractHandler->Jump();
        return;
    }
    // The pointer cannot be null here: without a handler, a missing figure counts as still and has
    // already returned above.
    JumpAnimation(*_animator);
}

void BaseState::StartJolting() {
    // A second start while the loop runs is ignored, so there is only one sequence for StopJolting
    // to end.
    if (_joltingTweenSequence.IsActive() && _joltingTweenSequence.IsPlaying()) {
        return;
    }
    SceneObject* object = &Object();
    // One round swings to 7 degrees, back, to -7 and back in 0.32 seconds. It ends at 0, so the
    // endless loop repeats without a jerk.
    _joltingTweenSequence = Tweens::Sequence(this)
                                .Append(Tweens::Rotate(this, object, 7, 0.08f))
                                .Append(Tweens::Rotate(this, object, 0, 0.08f))
                                .Append(Tweens::Rotate(this, object, -7, 0.08f))
                                .Append(Tweens::Rotate(this, object, 0, 0.08f));
    _joltingTweenSequence.SetLoops(Tween::Forever);
}

void BaseState::StopJolting() {
    if (!_joltingTweenSequence.IsPlaying()) {
        return;
    }
    _joltingTweenSequence.Kill();
    // Killing the loop leaves the object at whatever angle it had reached, so a short turn brings
    // it back to 0.
    Tweens::Rotate(this, &Object(), 0, 0.1f);
}

// Effects and sounds

void BaseState::PlayEffect(const Asset<Template>& effect, Vector3 position, float life) const {
    // An effect that is not set, or a scope without an effect player, plays nothing, so callers
    // need no check of their own. Below, a life of 2 is passed on as 2, while 0 becomes -1.
    if (!IsSet(effect) || !_fxPlayer) {
        return;
    }
    // The effect player takes it back once its last particle is gone; a life only ends its emission.
    _fxPlayer->Play(effect, std::make_shared<VectorPositionProvider>(position), life > 0 ? life : -1);
}

bool BaseState::PlaySound(const Asset<AudioClip>& clip) {
    return bool(_audioManager->Play(clip));
}

}  // namespace Game
