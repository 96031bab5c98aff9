/*
 * Runs a source that holds one drawn resource at a time and shows the scene object belonging to
 * its kind. Setup waits for the level settings, because the difficulty taken from them picks the
 * random set; only then is the first resource drawn and the source made ready. Each later restore
 * draws the next resource, and a timer does the same for one left untaken. The drawing, the look,
 * the drop and the signals all read the same current resource, so it has to be replaced before the
 * look is chosen and SetReady runs.
 */
#include "interactables/kinds/random/restoreable_random_state.h"

#include <stdexcept>

#include "engine/container/signal_bus.h"
#include "engine/data/fields.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "interactables/framework/state_controller.h"
#include "interactables/kinds/random/meta_resource_gift.h"
#include "level/difficulty/difficulty_manager.h"
#include "level/feedback/hint_rows.h"
#include "level/feedback/restoreable_signals.h"
#include "level/feedback/ui_hint.h"
#include "level/pickups/level_time_booster_manager.h"
#include "level/settings/level_settings_manager.h"
#include "level/settings/level_settings_signals.h"
#include "map/interactables/interactable_signals.h"
#include "map/tasks/i_task_manager.h"

namespace Game {

void RestoreableRandomState::ReadySettingsData::Describe(Fields& fields) {
    fields("ResourceType", ResourceType);
    fields("Ready", Ready);
}

void RestoreableRandomState::Describe(Fields& fields) {
    RestoreableState::Describe(fields);
    fields("ReadySettings", ReadySettings);
    fields("IsPunchOnReady", IsPunchOnReady);
    fields("RandomSets", RandomSets);
}

void RestoreableRandomState::Construct() {
    RestoreableState::Construct();
    if (ReadySettings.empty() || RandomSets.empty()) {
        throw std::invalid_argument("RestoreableRandomState needs its ready looks and at least one random set");
    }
    // When two entries share a resource type, the later one wins in this map, while SetReady walks
    // the list itself and switches on the objects of both.
    for (const ReadySettingsData& look : ReadySettings) {
        _readySettingsHash[look.ResourceType] = look;
    }
    _autoReady = false;
    _timer = Timer(GetPeriod(), -1);
    // The settings may be there before or after this object is constructed; both ways lead to the
    // same handler, which makes the first draw.
    if (_levelSettingsManager->IsInitialized()) {
        OnLevelSettingsInitialized();
    } else {
        _signalBus->Subscribe<LevelSettingsInitializedSignal>(this,
                                                              &RestoreableRandomState::OnLevelSettingsInitialized);
    }
}

// Dropping the subscription first keeps a repeated signal from drawing again and changing a source
// already in play. The difficulty must be stored before the draw, since GetRandomResource picks
// its set by it.
void RestoreableRandomState::OnLevelSettingsInitialized() {
    _signalBus->Unsubscribe<LevelSettingsInitializedSignal>(this);
    _currentDifficulty = _difficultyManager->GetResourceAssistLevel(_levelSettingsManager->GetLevelSettings());
    const int set = RandomDraw::ClampedSetIndex(_currentDifficulty, static_cast<int>(RandomSets.size()));
    _providedResources = RandomDraw::GetStacks(RandomSets[static_cast<size_t>(set)]);
    _currentResource = GetRandomResource();
    ShowCurrentKind();
    SetReady(true);
}

// Takes the entry of the set's StartSequence at the current interaction index, and draws by weight
// once the index has passed the end. With two entries and an index starting at 0, the setup and
// the first restore both give entry 0, the second restore gives entry 1, and the third is the
// first weighted draw.
ResourceStack RestoreableRandomState::GetRandomResource() const {
    const int index = RandomDraw::ClampedSetIndex(_currentDifficulty, static_cast<int>(RandomSets.size()));
    const RandomPlatformSettings& set = RandomSets[static_cast<size_t>(index)];
    if (_currentInteractIndex < static_cast<int>(set.StartSequence.size())) {
        return set.StartSequence[static_cast<size_t>(_currentInteractIndex)];
    }
    const RandomPair* chosen = RandomDraw::Choose(set.Resources, [](const RandomPair& pair) { return pair.Weight; });
    // When the choice yields nothing, the present resource stays for another round.
    return chosen != nullptr ? chosen->ResourceStack : _currentResource;
}

// Only looks up and stores the entry of the current kind; the scene objects are switched later, in
// SetReady. A drawn kind without an entry is reported as missing instead of reading past the map's
// end.
void RestoreableRandomState::ShowCurrentKind() {
    const auto look = _readySettingsHash.find(_currentResource.ResourceType);
    if (look == _readySettingsHash.end()) {
        RandomDraw::ThrowMissingVisuals(_currentResource.ResourceType);
    }
    _currentAnimationSettings = look->second;
}

// Each entry is switched on or off by its match with the current resource, so the draw must come
// first. Entries without an object are skipped. The timer restarts here, which gives every newly
// ready resource a full period before it is redrawn.
void RestoreableRandomState::SetReady(bool isSilently) {
    for (const ReadySettingsData& look : ReadySettings) {
        if (look.Ready != nullptr) {
            look.Ready->SetActive(look.ResourceType == _currentResource.ResourceType);
        }
    }
    RestoreableState::SetReady(isSilently);
    _timer.Restart(GetPeriod());
}

void RestoreableRandomState::SetRestore() {
    // The draw comes before the count, so the first of the opening is given twice.
    _currentResource = GetRandomResource();
    ++_currentInteractIndex;
    ShowCurrentKind();
    // The state and timeout are set here directly, not through the base method. The signal goes
    // out last, so its listeners already find the new kind and the full timeout.
    _currentState = EState::Restore;
    _currentTimeout = _maxTimeout;
    HideWorkingAnimation();
    ShowStep(1);
    _signalBus->Fire(RestoreableStartRestoreSignal{this, _currentResource.ResourceType, _maxTimeout, _maxTimeout,
                                                   _currentMultiplier});
}

void RestoreableRandomState::TickInternal() {
    RestoreableState::TickInternal();
    const auto* target = dynamic_cast<const ITaskTarget*>(_stateController.Get());
    // Returning before the timer ticks holds the redraw back while the source is not ready or the
    // task manager's check fails for it.
    if (_currentState != EState::Ready || target == nullptr || !_taskManager->CheckTaskNotDuplicated(*target)) {
        return;
    }
    // A resource nobody takes is drawn anew, silently.
    if (_timer.Tick()) {
        // Both calls run in the same frame, so the source is ready again at once. The restore also
        // advances the interaction index, so an untaken resource uses up its place in the opening
        // sequence.
        SetRestore();
        SetReady(true);
    }
}

void RestoreableRandomState::Exit() {
    RestoreableState::Exit();
    _signalBus->Fire(RestoreableStopRestoreSignal{this});
}

void RestoreableRandomState::OnInteractionFinished(int multiplier) {
    // TODO: show the floating count of the taken resource here once floating counts land.
    // The resource taken now; the base finish draws the next one.
    const ResourceStack taken = _currentResource;
    if (const auto* target = dynamic_cast<const ITaskTarget*>(_stateController.Get())) {
        GiveMetaResource(taken, Object().GetPosition(), *target, *_taskManager, *_levelTimeBoosterManager, *_signalBus);
    }
    RestoreableState::OnInteractionFinished(multiplier);
    _signalBus->Fire(
        DroppedResourcesCollectedSignal{dynamic_cast<IInteractableTarget*>(_stateController.Get()), taken});
}

// Meta resources yield no drop, as they are handed over when the interaction finishes. For others,
// extras of the same kind are added to the stack: a count of 2 with an extra 1 of that kind and 4
// of another gives 3.
std::optional<DropResources> RestoreableRandomState::GetDropResources() {
    if (ResourceDescription::IsMetaResource(_currentResource.ResourceType)) {
        return std::nullopt;
    }
    ResourceStack stack = _currentResource;
    for (const ResourceStack& addition : IsAdditionalResources() ? GetAdditionalResources() : ResourceStacks{}) {
        if (addition.ResourceType == stack.ResourceType) {
            stack.ResourceCount += addition.ResourceCount;
        }
    }
    return Game::DropResources{
        .ResourceStacks = {stack}, .AdditionalResources = IsAdditionalResources(), .IsDropEffect = false};
}

void RestoreableRandomState::OnHintShown(UIHint& hint) {
    const Game::BalanceSettings* balance = GetBalanceSettings();
    if (balance == nullptr) {
        return;
    }
    // A balance with both a cost and a gift passes through both blocks, so both rows are added and
    // Give is the last type set.
    if (!balance->Cost.empty()) {
        hint.SetType(UIHint::UIHintType::Require).SetPosition(GetHintPosition(EHintPositionType::Up));
        hint.AddRow(UIRowDefinitionNegative{"", balance->Cost}).FitToScreen();
    }
    if (!balance->Give.empty()) {
        // The player learns the resource only on taking it.
        hint.SetType(UIHint::UIHintType::Give).SetPosition(GetHintPosition(EHintPositionType::Up));
        hint.AddRow(UIRowDefinitionQuestion{""}).FitToScreen();
    }
}

void RestoreableRandomState::AppliedBooster(const BoosterSceneSettings& settings) {
    RestoreableState::AppliedBooster(settings);
    if (settings.BoosterType != BoosterType::StartPack) {
        return;
    }
    // The bonus goes into the weighted pairs of every set, so it counts from the next weighted
    // draw on: a pair of 2 with a matching stack of 1 gives 3. The resource already drawn keeps
    // its count.
    for (RandomPlatformSettings& set : RandomSets) {
        for (RandomPair& pair : set.Resources) {
            for (const ResourceStack& stack : settings.Resources) {
                if (stack.ResourceType == pair.ResourceStack.ResourceType) {
                    pair.ResourceStack.ResourceCount += stack.ResourceCount;
                }
            }
        }
    }
}

const ComponentType<RestoreableRandomState> restoreableRandomStateType;

}  // namespace Game
