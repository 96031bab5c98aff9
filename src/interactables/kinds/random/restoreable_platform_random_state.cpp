/*
 * Runs a platform that offers one drawn resource at a time and restores between offers. It first
 * becomes ready once both the level settings and the level timer have arrived, in either order. A
 * finished interaction goes through the base class to SetRestore, which draws the next resource
 * and starts the timeout; TickInternal counts that down, shows the closing animation and returns
 * to SetReady. _currentResource and _currentAnimationSettings have to change together, because the
 * visible figures follow the first and the restore timing follows the second. Drawing time also
 * raises the timer's emitted total, which can shut time out of later draws.
 */
#include "interactables/kinds/random/restoreable_platform_random_state.h"

#include <algorithm>
#include <stdexcept>

#include "config/experiments/ab_test.h"
#include "config/experiments/ab_test_manager.h"
#include "content/network/network_time_manager.h"
#include "core/logging/game_log_tag.h"
#include "core/logging/log.h"
#include "engine/animation/figure_player.h"
#include "engine/assets/content_check.h"
#include "engine/container/signal_bus.h"
#include "engine/data/fields.h"
#include "engine/runtime/time.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "interactables/framework/object_signals.h"
#include "interactables/framework/state_controller.h"
#include "interactables/kinds/random/meta_resource_gift.h"
#include "level/difficulty/difficulty_manager.h"
#include "level/difficulty/level_difficulty_data.h"
#include "level/feedback/hint_rows.h"
#include "level/feedback/restoreable_signals.h"
#include "level/feedback/ui_hint.h"
#include "level/pickups/level_time_booster_manager.h"
#include "level/settings/level_settings.h"
#include "level/settings/level_settings_manager.h"
#include "level/settings/level_settings_signals.h"
#include "level/timer/time_manager.h"
#include "level/timer/time_signals.h"
#include "map/interactables/interactable_signals.h"
#include "save/save_manager.h"
#include "save/storage/save_storage.h"

namespace Game {

namespace {

/// Without it, time is drawn only until the first time pickup of the level, and never on the first day of a hard
/// level that the player keeps failing.
constexpr std::string_view OldPlatformsTest = "OldPlatformsV2";
constexpr int FirstDayFailLimit = 10;
constexpr double SecondsInDay = 86400;
/// The animation step that the closing restore animation shows alone.
constexpr int RestoreAnimationStep = 2;

// Shared by the content check below and by Construct, so both refuse the same values.
void CheckRepeatCount(const RestoreablePlatformRandomState& state) {
    // The count is a modulus of the set index.
    if (state.LatestSetCountToRepeat < 1) {
        throw std::invalid_argument("LatestSetCountToRepeat must be at least 1");
    }
}

const ContentCheck<RestoreablePlatformRandomState> repeatCountCheck(CheckRepeatCount);

}  // namespace

void RestoreablePlatformRandomState::AnimationSettingsData::Describe(Fields& fields) {
    fields("ResourceType", ResourceType);
    fields("InteractAnimation", InteractAnimation);
    fields("RestoreAnimation", RestoreAnimation);
}

void RestoreablePlatformRandomState::Describe(Fields& fields) {
    RestoreableState::Describe(fields);
    fields("AnimationSettings", AnimationSettings);
    fields("IsPunchOnReady", IsPunchOnReady);
    fields("LatestSetCountToRepeat", LatestSetCountToRepeat);
    fields("RandomSets", RandomSets);
}

// Difficulties past the list cycle through its last sets. With 5 sets and a repeat of 2,
// difficulty 5 gives 3, 6 gives 4 and 7 gives 3 again. A repeat longer than the list can go below
// zero, as 2 - 3 + 0 does for 2 sets, a repeat of 3 and difficulty 2, and is raised to 0.
int RestoreablePlatformRandomState::GetSetIndex(int difficulty, int setCount, int latestSetCountToRepeat) {
    if (difficulty < setCount) {
        return std::max(difficulty, 0);
    }
    const int repeat = std::max(latestSetCountToRepeat, 1);
    return std::max(setCount - repeat + (difficulty - setCount) % repeat, 0);
}

void RestoreablePlatformRandomState::Construct() {
    RestoreableState::Construct();
    CheckRepeatCount(*this);
    // Later code indexes RandomSets without testing for an empty list, so an empty one has to stop
    // here.
    if (AnimationSettings.empty() || RandomSets.empty()) {
        throw std::invalid_argument("RestoreablePlatformRandomState needs its animations and at least one random set");
    }
    for (AnimationSettingsData& look : AnimationSettings) {
        // Looks are copied by type, and a later entry of the same type replaces an earlier one.
        // ShowKind still goes through the full list.
        _animationSettingsHash[look.ResourceType] = look;
    }
    _autoReady = false;
    // When the settings are already there the handler runs directly rather than waiting for the
    // signal; the timer below is treated the same way.
    if (_levelSettingsManager->IsInitialized()) {
        OnLevelSettingsInitialized();
    } else {
        _signalBus->Subscribe<LevelSettingsInitializedSignal>(
            this, &RestoreablePlatformRandomState::OnLevelSettingsInitialized);
    }
    if (_timeManager->IsInitialized()) {
        OnTimeManagerInitialized();
    } else {
        _signalBus->Subscribe<TimeManagerInitializedSignal>(this,
                                                            &RestoreablePlatformRandomState::OnTimeManagerInitialized);
    }
}

void RestoreablePlatformRandomState::Init() {
    for (auto& [type, look] : _animationSettingsHash) {
        // The track entries go into the copies in the hash, not into AnimationSettings.
        look.RestoreTrackEntry = look.RestoreAnimation != nullptr ? look.RestoreAnimation->GetCurrent() : nullptr;
    }
    // Before the level settings arrive there is no kind yet.
    if (const auto look = _animationSettingsHash.find(_currentResource.ResourceType);
        look != _animationSettingsHash.end()) {
        // This is a copy too: one taken during Construct has no track entry yet, so it is taken
        // again now that the loop has filled them in.
        _currentAnimationSettings = look->second;
    }
    RestoreableState::Init();
}

void RestoreablePlatformRandomState::OnLevelSettingsInitialized() {
    _signalBus->Unsubscribe<LevelSettingsInitializedSignal>(this);
    _currentDifficulty = _difficultyManager->GetResourceAssistLevel(_levelSettingsManager->GetLevelSettings());
    const int set = RandomDraw::ClampedSetIndex(_currentDifficulty, static_cast<int>(RandomSets.size()));
    _providedResources = RandomDraw::GetStacks(RandomSets[static_cast<size_t>(set)]);
    // The order matters: the draw reads the difficulty set above, the visuals follow the drawn
    // type, and readiness, which shows the figure, comes last.
    _currentResource = GetRandomResource();
    TakeVisualsOfCurrentKind();
    _isSettingsArrived = true;
    BecomeReadyWhenAllArrived();
}

void RestoreablePlatformRandomState::OnTimeManagerInitialized() {
    _signalBus->Unsubscribe<TimeManagerInitializedSignal>(this);
    _isTimerArrived = true;
    BecomeReadyWhenAllArrived();
}

void RestoreablePlatformRandomState::BecomeReadyWhenAllArrived() {
    // The draw needs the level settings; a timer that comes first waits for them.
    if (_isSettingsArrived && _isTimerArrived) {
        SetReady(true);
    }
}

// Not a plain query: a drawn time resource is added to the emitted total, so call it once for each
// resource to be offered.
ResourceStack RestoreablePlatformRandomState::GetRandomResource() {
    const int index = GetSetIndex(_currentDifficulty, static_cast<int>(RandomSets.size()), LatestSetCountToRepeat);
    Log::TraceFormat(GameLogTag::Behaviour, LogType::Log, "[DIFFICULTY] Random platform ({0}) set index: {1}",
                     Object().GetPath(), index);
    const RandomPlatformSettings& set = RandomSets[static_cast<size_t>(index)];
    // With an opening of 2 stacks, interactions 0 and 1 take them in turn and interaction 2 is the
    // first draw. Opening stacks pass by both the weights and the time filter.
    if (_currentInteractIndex < static_cast<int>(set.StartSequence.size())) {
        return set.StartSequence[static_cast<size_t>(_currentInteractIndex)];
    }
    // A copy, because the filter erases from it and the set must stay whole for later draws.
    std::vector<RandomPair> candidates = set.Resources;
    if (IsTimeFiltered()) {
        std::erase_if(candidates,
                      [](const RandomPair& pair) { return pair.ResourceStack.ResourceType == EResourceType::Time; });
    }
    const int level = _levelSettingsManager->GetLevelSettings().Level;
    const RandomPair* chosen = RandomDraw::Choose(candidates, [this, level](const RandomPair& pair) {
        // The product is cut to a whole number: weight 3 at a multiplier of 0.5 counts as 1, and
        // weight 1 at 0.5 counts as 0.
        return static_cast<int>(static_cast<float>(pair.Weight) * _difficultyManager->GetRandomPlatformWeightMultiplier(
                                                                      pair.ResourceStack.ResourceType, level));
    });
    // Without a choice the platform offers the resource it already has.
    if (chosen == nullptr) {
        return _currentResource;
    }
    if (chosen->ResourceStack.ResourceType == EResourceType::Time) {
        _timeManager->IncreaseEmittedTime(chosen->ResourceStack.ResourceCount);
    }
    return chosen->ResourceStack;
}

// The enabled test lifts both limits and returns before the first-day check, so that check does
// not record a first start either.
bool RestoreablePlatformRandomState::IsTimeFiltered() {
    const std::shared_ptr<IABTest> test = _abTestManager->GetRunningTest(OldPlatformsTest);
    if (test != nullptr && test->IsEnabled()) {
        return false;
    }
    return IsFirstDayOfHardLevel() || _timeManager->IsEmitTimeLimitReached(false);
}

// Also writes to the save: the first call for a hard level stores the moment from which its day is
// counted.
bool RestoreablePlatformRandomState::IsFirstDayOfHardLevel() {
    const LevelSettings& settings = _levelSettingsManager->GetLevelSettings();
    if (settings.Hard < 1) {
        return false;
    }
    const int fails = _difficultyManager->GetLevelDifficultyData(settings.Level).GetFailCount();
    // The device clock stands in when there is no network time manager. Both count in seconds, as
    // SecondsInDay does.
    const double now = _networkTimeManager ? _networkTimeManager->GetTotalSeconds()
                                           : static_cast<double>(Time::UtcNow().ToUnixSeconds());
    ISaveStorage& storage = _saveManager->GetActiveStorage();
    LevelTimeFirstStart firstStart = storage.GetFirstStartLevelTime();
    // The save keeps one record, for one level. Asking about another hard level overwrites it, so
    // returning to the earlier level starts a new day there.
    if (firstStart.Level != settings.Level || firstStart.FirstStartTime == 0) {
        firstStart = {.Level = settings.Level, .FirstStartTime = now};
        storage.SetFirstStartLevelTime(firstStart);
    }
    // Both limits must hold: 3 fails after 7200 seconds is still the first day, while 10 fails or
    // 86400 seconds end it. A start recorded just above has a difference of 0.
    return fails < FirstDayFailLimit && now - firstStart.FirstStartTime < SecondsInDay;
}

// Call it after each change of _currentResource, or the animator and the restore length stay those
// of the previous type. A type without a look throws.
void RestoreablePlatformRandomState::TakeVisualsOfCurrentKind() {
    const auto look = _animationSettingsHash.find(_currentResource.ResourceType);
    if (look == _animationSettingsHash.end()) {
        RandomDraw::ThrowMissingVisuals(_currentResource.ResourceType);
    }
    _currentAnimationSettings = look->second;
    SetAnimator(_currentAnimationSettings.InteractAnimation);
}

// At most the current type's figures stay active. Its restore figure is active in both modes,
// while its interact figure is hidden during the closing animation.
void RestoreablePlatformRandomState::ShowKind(bool isRestoring) {
    for (const AnimationSettingsData& look : AnimationSettings) {
        const bool isCurrent = look.ResourceType == _currentResource.ResourceType;
        if (look.InteractAnimation != nullptr) {
            look.InteractAnimation->Object().SetActive(isCurrent && !isRestoring);
        }
        if (look.RestoreAnimation != nullptr) {
            look.RestoreAnimation->Object().SetActive(isCurrent);
        }
    }
}

void RestoreablePlatformRandomState::SetReady(bool isSilently) {
    ShowKind(false);
    // Rewinds the restore track, so that the next restore does not begin from where the last one
    // stopped.
    if (_currentAnimationSettings.RestoreTrackEntry) {
        _currentAnimationSettings.RestoreTrackEntry->SetTime(0);
    }
    RestoreableState::SetReady(isSilently);
}

void RestoreablePlatformRandomState::SetRestore() {
    // Raised before the draw, which uses it to find its place in the opening sequence.
    ++_currentInteractIndex;
    _currentResource = GetRandomResource();
    TakeVisualsOfCurrentKind();
    _currentState = EState::Restore;
    _currentTimeout = _maxTimeout;
    HideWorkingAnimation();
    ShowStep(1);
    // Measured after the new visuals are taken, since the length belongs to the type just drawn.
    const float length = GetRestoreLength();
    // The closing animation is taken off both times, so a listener's countdown ends where that
    // animation begins: a timeout of 10 with a length of 2 is announced as 8 of 8.
    _signalBus->Fire(RestoreableStartRestoreSignal{this, _currentResource.ResourceType, _currentTimeout - length,
                                                   _maxTimeout - length, _currentMultiplier});
}

// The track's end divided by the playback speed: an end of 3 at a TimeScale of 1.5 lasts 2. A
// missing track or animation, or a TimeScale of 0, gives 0, which also avoids the division by
// zero.
float RestoreablePlatformRandomState::GetRestoreLength() const {
    const TrackHandle& track = _currentAnimationSettings.RestoreTrackEntry;
    const FigurePlayer* animation = _currentAnimationSettings.RestoreAnimation;
    if (!track || animation == nullptr || animation->TimeScale == 0) {
        return 0;
    }
    return track->End / animation->TimeScale;
}

void RestoreablePlatformRandomState::TickInternal() {
    if (_currentState != EState::Restore) {
        return;
    }
    // The multiplier speeds up the countdown: at 2, a timeout of 10 runs out in 5 seconds.
    _currentTimeout -= Time::Delta() * _currentMultiplier;
    // Tested before the closing stretch, so the tick that ends the timeout goes straight to ready.
    if (_currentTimeout <= 0) {
        SetReady(false);
        if (IsPunchOnReady) {
            Punch();
        }
        return;
    }
    // With a length of 2 this begins once less than 2 is left of the timeout. A length of 0 never
    // gets here, as the branch above has already returned.
    if (_currentTimeout < GetRestoreLength()) {
        _signalBus->Fire(RestoreableStopRestoreSignal{this});
        ShowKind(true);
        ShowStep(RestoreAnimationStep);
    }
}

void RestoreablePlatformRandomState::OnInteractionFinished(int multiplier) {
    // The resource taken now; the base finish draws the next one.
    const ResourceStack taken = _currentResource;
    // The gift needs a controller that is a task target; without one it is skipped and the
    // interaction still finishes.
    if (const auto* target = dynamic_cast<const ITaskTarget*>(_stateController.Get())) {
        GiveMetaResource(taken, Object().GetPosition(), *target, *_taskManager, *_levelTimeBoosterManager, *_signalBus);
    }
    RestoreableState::OnInteractionFinished(multiplier);
    // Sent after the base finish with the saved stack, because _currentResource then belongs to
    // the next offer.
    _signalBus->Fire(
        DroppedResourcesCollectedSignal{dynamic_cast<IInteractableTarget*>(_stateController.Get()), taken});
}

// Meta resources have no drop, so callers must handle an empty result. Otherwise additions of the
// same type join the one stack: 5 with an addition of 2 gives 7.
std::optional<DropResources> RestoreablePlatformRandomState::GetDropResources() {
    if (ResourceDescription::IsMetaResource(_currentResource.ResourceType)) {
        return std::nullopt;
    }
    ResourceStack stack = _currentResource;
    for (const ResourceStack& addition : IsAdditionalResources() ? GetAdditionalResources() : ResourceStacks{}) {
        if (addition.ResourceType == stack.ResourceType) {
            stack.ResourceCount += addition.ResourceCount;
        }
    }
    return Game::DropResources{.ResourceStacks = {stack}, .AdditionalResources = IsAdditionalResources()};
}

void RestoreablePlatformRandomState::OnHintShown(UIHint& hint) {
    const Game::BalanceSettings* balance = GetBalanceSettings();
    if (balance == nullptr) {
        return;
    }
    const Vector3 position = GetHintPosition(EHintPositionType::Up);
    // Cost and Give are tested separately, so a platform with both gets two rows, and the type set
    // last is Give.
    if (!balance->Cost.empty()) {
        hint.SetType(UIHint::UIHintType::Require).SetPosition(position);
        hint.AddRow(UIRowDefinitionNegative{"", balance->Cost}).FitToScreen();
    }
    if (!balance->Give.empty()) {
        hint.SetType(UIHint::UIHintType::Give).SetPosition(position);
        const std::optional<Game::DropResources> drop = GetDropResources();
        // A meta resource has no drop to show, so the row falls back to the current resource
        // itself; other types show their count with additions included.
        hint.AddRow(UIRowDefinition{"", drop ? drop->ResourceStacks : ResourceStacks{_currentResource}}).FitToScreen();
    }
}

void RestoreablePlatformRandomState::AppliedBooster(const BoosterSceneSettings& settings) {
    // Only the start pack reaches a platform, and only as a mark; it is not sped up.
    if (settings.BoosterType != BoosterType::StartPack || GetBalanceSettings() == nullptr ||
        GetBalanceSettings()->Give.empty() || settings.Resources.empty()) {
        return;
    }
    MarkAdditionalResources(true);
    _signalBus->Fire(AppliedBoosterSignal{BoosterType::StartPack});
}

const ComponentType<RestoreablePlatformRandomState> restoreablePlatformRandomStateType;

}  // namespace Game
