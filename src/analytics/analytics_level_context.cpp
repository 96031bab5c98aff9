/*
 * Gathers what happens in one level from signals and turns it into figures for the analytics
 * records, the difficulty assistance and one achievement. Construct subscribes the handlers, which
 * add to plain tallies of resources, blocked paths, bonuses, boosters and extra time, and the
 * getters work out their answers from those tallies at the moment of the call. OnGameStateChanged
 * is the outlet: it feeds the difficulty manager, may grant the achievement, and last sends the
 * event picked by level type and state. No handler resets a tally, so an instance can serve one
 * level only.
 */
#include "analytics/analytics_level_context.h"

#include <algorithm>
#include <cmath>

#include "analytics/analytics_global_context.h"
#include "analytics/custom_level_analytics.h"
#include "analytics/game_analytics.h"
#include "analytics/level_event_records.h"
#include "config/remote/remote_settings_manager.h"
#include "core/collections/array_extensions.h"
#include "engine/container/signal_bus.h"
#include "engine/data/format.h"
#include "engine/data/numbers.h"
#include "interactables/framework/providers/path_blocked_provider.h"
#include "interactables/framework/state_controller.h"
#include "level/difficulty/difficulty_manager.h"
#include "level/goals/goal_manager.h"
#include "level/settings/level_settings.h"
#include "level/settings/level_settings_manager.h"
#include "level/states/game_state_signals.h"
#include "level/timer/time_manager.h"
#include "level/timer/time_signals.h"
#include "map/interactables/interactable_signals.h"
#include "map/resources/resource_manager.h"
#include "map/tasks/task.h"
#include "map/tasks/task_signals.h"
#include "meta/bonuses/bonus_signals.h"
#include "meta/boosters/booster.h"
#include "meta/boosters/booster_manager.h"
#include "meta/boosters/booster_signals.h"
#include "meta/chests/chest_manager.h"
#include "meta/events/event_manager.h"
#include "meta/events/i_event.h"
#include "save/save_manager.h"
#include "save/storage/save_storage.h"
#include "social/achievements/achievement_signals.h"

namespace Game {

namespace {

// Compared with the Hard value of the level settings. GetAddedCurrency uses the same value as a
// reward multiplier, so a change of scale touches both.
constexpr int SuperHardLevel = 2;
constexpr int WinStarCount = 3;
// The two shares add up to 1, so two parts of at most 99 each give a closeness of at most 99.
constexpr double ResourceShare = 0.7;
constexpr double PathShare = 0.3;

// Sums the stacks by type. A type not yet in the tally starts from 0, and several stacks of one
// type add up.
void Add(std::map<EResourceType, int>& tally, const ResourceStacks& stacks) {
    for (const ResourceStack& stack : stacks) {
        tally[stack.ResourceType] += stack.ResourceCount;
    }
}

/// A share of 100, held below 100 and rounded up, so that only a finished level could show 100.
double Percent(double part, double whole) {
    // The order matters little at the top, since 99 is already whole, but a fraction below it goes
    // up: 2 of 3 gives 66.67 and so 67. The whole must not be 0, and GetCurrentSpentProgress
    // checks that before each call.
    return std::ceil(std::clamp(100 * part / whole, 0.0, 99.0));
}

}  // namespace

// A handler does nothing until it is subscribed here, so a new one needs its line in this list.
// The signal type comes from the parameter of the handler.
void AnalyticsLevelContext::Construct() {
    _signalBus->Subscribe(this, &AnalyticsLevelContext::OnInteractableCreated);
    _signalBus->Subscribe(this, &AnalyticsLevelContext::OnInteractableDestroyed);
    _signalBus->Subscribe(this, &AnalyticsLevelContext::OnHammerBonusApplied);
    _signalBus->Subscribe(this, &AnalyticsLevelContext::OnTaskCreated);
    _signalBus->Subscribe(this, &AnalyticsLevelContext::OnTaskStatusChanged);
    _signalBus->Subscribe(this, &AnalyticsLevelContext::OnStartBonus);
    _signalBus->Subscribe(this, &AnalyticsLevelContext::OnIncreaseLevelTime);
    _signalBus->Subscribe(this, &AnalyticsLevelContext::OnBoosterApplied);
    _signalBus->Subscribe(this, &AnalyticsLevelContext::OnBoosterPromoApplied);
    _signalBus->Subscribe(this, &AnalyticsLevelContext::OnGameStateChanged);
    _signalBus->Subscribe(this, &AnalyticsLevelContext::OnInteractableDeattached);
    _signalBus->Subscribe(this, &AnalyticsLevelContext::OnBaseBuildingUpgrade);
}

void AnalyticsLevelContext::Dispose() {
    // One call drops every subscription of this object, so the list in Construct needs no mirror
    // here. Without it the bus would keep handlers bound to an object that is going away.
    _signalBus->UnsubscribeAll(this);
}

// Usage

int AnalyticsLevelContext::GetUsedBonusesCount() const {
    // Sums the uses and not the kinds: two uses of one bonus and one of another give 3.
    int count = 0;
    for (const auto& [type, uses] : _bonusUsed) {
        count += uses;
    }
    return count;
}

int AnalyticsLevelContext::GetBoosterAndBonusUsedCount() const {
    // Boosters count once per type, infinite ones included, while bonuses and extra time count
    // once per use. FeedDifficulty passes this sum on for lost and won levels alike.
    return GetUsedBoostersCount() + GetUsedBonusesCount() + _additionalTimeUsed;
}

bool AnalyticsLevelContext::IsInfinityBooster(BoosterType type) const {
    const auto booster = _boosterManager->GetBooster(type);
    // A type the manager has no booster for counts as not infinite, so GetBoosterUsedInfo lists
    // and prices it.
    return booster && booster->IsInfinity();
}

BoosterUsedInfo AnalyticsLevelContext::GetBoosterUsedInfo() const {
    BoosterUsedInfo info;
    for (BoosterType type : _boostersUsed) {
        // Infinite boosters are left to GetTimeBoosterUsedInfo, so each used type lands in exactly
        // one of the two reports. The test runs at the time of the call and not when the booster
        // was applied.
        if (!IsInfinityBooster(type)) {
            info.Info.insert(type);
            info.Price += _globalContext->GetBoosterPrice(type);
        }
    }
    return info;
}

TimeBoosterUsedInfo AnalyticsLevelContext::GetTimeBoosterUsedInfo() const {
    TimeBoosterUsedInfo info;
    for (BoosterType type : _boostersUsed) {
        if (IsInfinityBooster(type)) {
            info.Info.insert(type);
        }
    }
    return info;
}

BonusUsedInfo AnalyticsLevelContext::GetBonusUsedInfo() const {
    BonusUsedInfo info{.Info = _bonusUsed};
    for (const auto& [type, count] : _bonusUsed) {
        // Price per use times uses: 3 uses at a price of 50 add 150. The price is looked up now,
        // so it is the one in force when the report is made.
        info.Price += count * _globalContext->GetBonusPrice(type);
    }
    return info;
}

int AnalyticsLevelContext::GetExtraTimeUsedPrice() const {
    return _additionalTimeUsed * _globalContext->GetAdditionalLevelTimePrice();
}

// The level

int AnalyticsLevelContext::GetGoalsLeftCount() const {
    return static_cast<int>(_goalManager->GetCurrentGoals().size());
}

int AnalyticsLevelContext::GetLevelSettingsHardLevel() const {
    return _levelSettingsManager->GetLevelSettings().Hard;
}

int AnalyticsLevelContext::GetAddedCurrency() const {
    const int hard = GetLevelSettingsHardLevel();
    // A negative or zero difficulty pays the plain reward, and each step above adds the reward
    // once more. With a reward of 20, Hard at -1 or 0 gives 20, at 1 gives 40 and at 2 gives 60.
    return _goalManager->GetPredictedCoinReward() * (hard < 0 ? 1 : hard + 1);
}

int AnalyticsLevelContext::GetBestUsersTime() const {
    return _levelSettingsManager->GetLevelSettings().UserTime;
}

int AnalyticsLevelContext::GetResourceProgress() const {
    int committed = 0;
    for (const auto& [type, total] : _totalConsumedResources) {
        const auto spent = _spentResources.find(type);
        // Each type is held between 0 and its own total, so too much spent on one type cannot make
        // up for another. With totals of 10 and 5 and spent amounts of 14 and 2 the result is 10 +
        // 2 = 12. The inner max keeps the upper bound from falling below the lower one, which
        // std::clamp does not allow.
        committed += std::clamp(spent == _spentResources.end() ? 0 : spent->second, 0, std::max(total, 0));
    }
    return committed;
}

int AnalyticsLevelContext::GetTotalResources() const {
    int total = 0;
    for (const auto& [type, count] : _totalConsumedResources) {
        total += count;
    }
    return total;
}

// Weighs two percentages, each rounded on its own before the weighting. With 12 of 15 resources
// and 1 of 2 paths it is 80 * 0.7 + 50 * 0.3 = 56 + 15 = 71. A part whose total is 0 adds nothing,
// and its share does not pass to the other: without blocked paths the most is 99 * 0.7, rounded to
// 69.
int AnalyticsLevelContext::GetCurrentSpentProgress() const {
    const int totalResources = GetTotalResources();
    const double resourcePart =
        totalResources == 0 ? 0 : Percent(GetResourceProgress(), totalResources) * ResourceShare;
    const int blockedTotal = GetBlockedTotal();
    const double pathPart = blockedTotal == 0 ? 0 : Percent(GetBlockedProgress(), blockedTotal) * PathShare;
    return RoundToInt(resourcePart + pathPart);
}

int AnalyticsLevelContext::GetWinStarsCount(int level) const {
    // Rest time and stock go into one pot, one point per unit of time and per resource.
    int score = _timeManager->GetRestTime();
    for (const ResourceStack& stack : _resourceManager->GetAllNoMetaResources()) {
        score += stack.ResourceCount;
    }
    int stars = 0;
    for (int star = 0; star < WinStarCount; ++star) {
        const int fallback = _chestManager->GetWinStarChestStarCapacity(level - 1, star);
        // The capacities are taken off one after another, so each star costs its own capacity on
        // top of the earlier ones. A score of 50 against 20, 20 and 20 leaves 30, 10 and -10,
        // which makes 2 stars. The chest manager's figure is handed over as the fallback, and the
        // lookup asks for the Current level type whatever type is being played.
        score -= _remoteSettingsManager->GetWinChestStarCapacity(level - 1, star, fallback, ELevelType::Current);
        if (score >= 0) {
            ++stars;
        }
    }
    return stars;
}

int AnalyticsLevelContext::GetWinStarsCountForCurrentLevel() const {
    return GetWinStarsCount(_levelSettingsManager->GetCurrentLevel());
}

std::string AnalyticsLevelContext::GetEventConfigPatchForActiveLevelType() const {
    const bool isHalloween = _saveManager->GetActiveStorage().GetTypeLevel() == ELevelType::Halloween;
    // Every type other than Halloween gets the Strike5 version, common and random levels too, so
    // the answer means something only on an event level.
    return isHalloween ? _remoteSettingsManager->GetHalloweenPatchVersion()
                       : _remoteSettingsManager->GetStrike5PatchVersion();
}

bool AnalyticsLevelContext::IsRandomLevelPlaying() const {
    return _saveManager->GetActiveStorage().GetTypeLevel() == ELevelType::Random;
}

// What happens in the level

void AnalyticsLevelContext::OnInteractableCreated(const InteractableCreatedSignal& signal) {
    // The two casts are independent: a target may need resources, block a path, do both or
    // neither. Here the full need of the target joins the total against which spending is
    // measured.
    if (const auto* controller = dynamic_cast<const StateController*>(signal.InteractableTarget)) {
        Add(_totalConsumedResources, controller->GetAllConsumedResources());
    }
    const auto* blocker = dynamic_cast<const IPathBlockedProvider*>(signal.InteractableTarget);
    if (blocker && blocker->IsPathWillUnblocked()) {
        // Kept as a bare pointer that serves as an identity. MarkPathCleared only compares it, so
        // the entry may outlive its target and still count in the blocked total.
        _interactablePathBlockedList.push_back(signal.InteractableTarget);
    }
}

void AnalyticsLevelContext::OnInteractableDestroyed(const InteractableDestroyedSignal& signal) {
    MarkPathCleared(signal.InteractableTarget);
}

void AnalyticsLevelContext::OnInteractableDeattached(const InteractableDeattachedSignal& signal) {
    MarkPathCleared(signal.InteractableTarget);
}

void AnalyticsLevelContext::MarkPathCleared(IInteractableTarget* target) {
    // Destroying and detaching both lead here, and one target may go through both. The first test
    // drops targets that never blocked a path, the second keeps a target from counting twice, so
    // cleared paths stay within the blocked total.
    const bool isListed = ArrayExtensions::Contains(_interactablePathBlockedList, target);
    if (isListed && !ArrayExtensions::Contains(_interactablePathBlockedCurrentList, target)) {
        _interactablePathBlockedCurrentList.push_back(target);
    }
}

void AnalyticsLevelContext::OnHammerBonusApplied(const HammerBonusApplied& signal) {
    if (const auto* controller = dynamic_cast<const StateController*>(signal.Target)) {
        // Counts the target's whole need as spent in one go. Steps already booked by OnTaskCreated
        // are added again, and the cap in GetResourceProgress keeps the sum for each type within
        // its total.
        Add(_spentResources, controller->GetAllConsumedResources());
    }
}

void AnalyticsLevelContext::OnTaskCreated(const TaskCreatedSignal& signal) {
    if (const auto* consumer = dynamic_cast<const IResourceConsumer*>(signal.Task->GetTarget())) {
        // Resources count as spent as soon as the task is made, not when it finishes. A cancelled
        // task is taken back in OnTaskStatusChanged.
        Add(_spentResources, consumer->GetConsumedResources());
    }
}

void AnalyticsLevelContext::OnTaskStatusChanged(const TaskStatusChangedSignal& signal) {
    if (signal.ETaskStatus == ETaskStatus::Finished) {
        ++_finishedTasksCount;
        return;
    }
    if (signal.ETaskStatus != ETaskStatus::Cancelled) {
        return;
    }
    const auto* consumer = dynamic_cast<const IResourceConsumer*>(signal.Task->GetTarget());
    if (!consumer) {
        return;
    }
    for (const ResourceStack& stack : consumer->GetConsumedResources()) {
        const auto spent = _spentResources.find(stack.ResourceType);
        if (spent != _spentResources.end()) {
            // Undoes the booking of OnTaskCreated by asking the target again for its current need.
            // Types without an entry are skipped, so a cancellation never creates a negative one.
            spent->second -= stack.ResourceCount;
        }
    }
}

void AnalyticsLevelContext::OnStartBonus(const StartBonusSignal& signal) {
    if (int* uses = _bonusUsed.Find(signal.BonusType)) {
        ++*uses;
    } else {
        _bonusUsed.Set(signal.BonusType, 1);
    }
    // Only the first bonus of the level records the moment and the closeness. The flag is needed
    // because 0 is a valid value for both.
    if (!_bonusFirstUsed) {
        _bonusFirstUsed = true;
        _bonusFirstApplied = _timeManager->GetProgress();
        _bonusFirstAppliedCloseness = GetCurrentSpentProgress();
    }
}

void AnalyticsLevelContext::OnIncreaseLevelTime(const IncreaseLevelTimeSignal& signal) {
    // Signals that do not ask for logging leave the count alone, and so also the price, the help
    // count and the achievement check.
    if (signal.LogAnalytics) {
        ++_additionalTimeUsed;
    }
}

void AnalyticsLevelContext::OnBoosterApplied(const BoosterAppliedSignal& signal) {
    // A set, shared with the promo handler: the same type applied twice, or by both ways, counts
    // once.
    _boostersUsed.insert(signal.BoosterType);
}

void AnalyticsLevelContext::OnBoosterPromoApplied(const BoosterPromoAppliedSignal& signal) {
    _boostersUsed.insert(signal.BoosterType);
}

void AnalyticsLevelContext::OnBaseBuildingUpgrade(const BaseBuildingUpgrade& signal) {
    _baseBuildingState = signal.State;
}

// The end of the level

void AnalyticsLevelContext::OnGameStateChanged(const GameStateChangedSignal& signal) {
    // A scene whose level settings never came is no level to report.
    if (!_levelSettingsManager->IsInitialized()) {
        return;
    }
    const ELevelType levelType = _saveManager->GetActiveStorage().GetTypeLevel();
    // Random levels skip the difficulty assistance and the achievement but still send their own
    // events below.
    if (levelType != ELevelType::Random) {
        FeedDifficulty(signal.NewGameState);
        if (signal.NewGameState == GameState::Victory) {
            GrantSuperHardAchievement();
        }
    }
    SendLevelEvent(levelType, signal.NewGameState);
}

void AnalyticsLevelContext::FeedDifficulty(GameState state) {
    const int level = _levelSettingsManager->GetCurrentLevel();
    if (state == GameState::GameOver) {
        _difficultyManager->OnLevelFailed(level, GetBoosterAndBonusUsedCount());
    } else if (state == GameState::Victory) {
        const int levelTime =
            static_cast<int>(_timeManager->GetFullTime() - static_cast<float>(_timeManager->GetRestTime()));
        _difficultyManager->OnLevelPassed(level, GetBoosterAndBonusUsedCount(), _timeManager->IsStarWithResources(),
                                          levelTime, GetBestUsersTime());
    }
}

void AnalyticsLevelContext::GrantSuperHardAchievement() {
    // GetBoosterUsedInfo leaves infinite boosters out, so these do not cost the player the
    // achievement, while any bonus or logged extra time does.
    const bool isUnhelped = GetUsedBonusesCount() == 0 && GetBoosterUsedInfo().Info.empty() && _additionalTimeUsed == 0;
    if (isUnhelped && GetLevelSettingsHardLevel() == SuperHardLevel) {
        _signalBus->Fire(
            AchievementEventSignal{.EventType = EAchievementEventType::SuperHardLevelCompleteWithoutBoosters});
    }
}

void AnalyticsLevelContext::SendLevelEvent(ELevelType levelType, GameState state) {
    // Each type is listed and there is no default, so a new level type needs a deliberate choice
    // here. Previous levels send nothing.
    switch (levelType) {
        case ELevelType::Random:
            SendChallengeLevelEvent(state);
            return;
        case ELevelType::Current:
            SendCommonLevelEvent(state);
            return;
        case ELevelType::Strike5:
        case ELevelType::Halloween:
            SendEventLevelEvent(state);
            return;
        case ELevelType::Previous:
            return;
    }
}

void AnalyticsLevelContext::SendChallengeLevelEvent(GameState state) {
    // Bundles references and pointers to live objects, so the records read the figures as they
    // stand at this state change. Event and Remote are set only for event levels.
    const LevelRecordSources sources{*_globalContext, *this, *_timeManager, _resourceManager.Get(),
                                     _eventManager.Get()};
    if (state == GameState::Gameplay) {
        _gameAnalytics->ChallengeLevelStart(ChallengeLevelStartEvent(sources));
    } else if (state == GameState::GameOver) {
        _gameAnalytics->ChallengeLevelLosed(ChallengeLevelLosedEvent(sources));
    } else if (state == GameState::Victory) {
        _gameAnalytics->ChallengeLevelWon(ChallengeLevelWonEvent(sources));
    }
}

/// Only while a timed event with levels runs.
void AnalyticsLevelContext::SendEventLevelEvent(GameState state) {
    // The event manager is optional, and without it no event is sent. The shared pointer stays in
    // this scope so that the raw pointer in the sources remains valid while the record is built.
    const std::shared_ptr<IEvent> event = _eventManager ? _eventManager->GetCurrentActiveEventWithLevels() : nullptr;
    if (!event) {
        return;
    }
    const LevelRecordSources sources{.Global = *_globalContext,
                                     .Level = *this,
                                     .Timer = *_timeManager,
                                     .Stock = _resourceManager.Get(),
                                     .Events = _eventManager.Get(),
                                     .Event = event.get(),
                                     .Remote = _remoteSettingsManager.Get()};
    if (state == GameState::Gameplay) {
        _gameAnalytics->EventLevelStart(EventLevelStartEvent(sources));
    } else if (state == GameState::GameOver) {
        _gameAnalytics->EventLevelLosed(EventLevelLosedEvent(sources));
    } else if (state == GameState::Victory) {
        _gameAnalytics->EventLevelWon(EventLevelWonEvent(sources));
    }
}

void AnalyticsLevelContext::SendCommonLevelEvent(GameState state) {
    const LevelRecordSources sources{*_globalContext, *this, *_timeManager, _resourceManager.Get(),
                                     _eventManager.Get()};
    CustomLevelAnalytics* custom = _customLevelAnalytics.Get();
    if (state == GameState::Gameplay) {
        // Set before the start event, so a crash report from here on can name the level.
        _gameAnalytics->SetCrashlyticsCustomKey(CurrentLevelKey, Format("{0}", _globalContext->GetCurrentLevel()));
        _gameAnalytics->LevelStart(LevelStartEvent(sources));
    } else if (state == GameState::GameOver) {
        // With custom analytics present its record replaces the common one, so a loss is reported
        // once.
        if (custom) {
            _gameAnalytics->LevelCustomLosed(LevelCustomLosedEvent(sources, custom->GetEventData()));
        } else {
            _gameAnalytics->LevelLosed(LevelLosedEvent(sources));
        }
    } else if (state == GameState::Victory) {
        if (custom) {
            _gameAnalytics->LevelCustomWon(LevelCustomWonEvent(sources, custom->GetEventData()));
            // Leaves before the plain win events, so a custom win sends neither LevelAchieved nor
            // DefiniteLevelWon.
            return;
        }
        const int level = _globalContext->GetCurrentLevel();
        _gameAnalytics->LevelAchieved(level);
        _gameAnalytics->DefiniteLevelWon(level);
        _gameAnalytics->LevelWon(LevelWonEvent(sources));
    }
}

}  // namespace Game
