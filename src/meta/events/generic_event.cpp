/*
 * Implements the definition, timing, notifications and comparison that the event kinds share. A
 * kind overrides what differs and calls the base version for the common part, as `Reset`,
 * `Equals`, `UpdateEventData` and `Describe` allow. `Equals` tells whether two definitions match,
 * and `UpdateEventData` takes over a newer one, as far as the event's state permits. `Construct`
 * must supply the clock before `Now` can give a time.
 */
#include "meta/events/generic_event.h"

#include <algorithm>

#include "content/network/network_time_manager.h"
#include "core/prelude.h"
#include "engine/data/fields.h"
#include "engine/data/format.h"
#include "engine/data/record_type.h"
#include "meta/events/event_skin.h"
#include "meta/events/probability_event.h"

namespace Game {

namespace {

const RecordType<GenericEvent, IEvent> genericEventType;

bool SameConsolation(const EventConsolationChestSet& first, const EventConsolationChestSet& second) {
    return first.MaxItemCount == second.MaxItemCount && first.Equals(second);
}

bool HasEqualPush(const std::vector<PushData>& pushes, const PushData& push) {
    return std::ranges::find(pushes, push) != pushes.end();
}

}  // namespace

// Sets are compared pairwise in order, so the same sets in another order, or one set more, make
// the rewards differ.
bool SameReward(const EventChestSetContainer& first, const EventChestSetContainer& second) {
    const auto sameSet = [](const ChestSet& a, const ChestSet& b) { return a.Equals(b); };
    return first.EventId == second.EventId && std::ranges::equal(first.Items, second.Items, sameSet) &&
           std::ranges::equal(first.ConsolationItems, second.ConsolationItems, SameConsolation);
}

// The pointers are kept but not owned, so both managers must outlive the event.
void GenericEvent::Construct(NetworkTimeManager* networkTimeManager, ISaveManager* saveManager) {
    _networkTimeManager = networkTimeManager;
    _saveManager = saveManager;
}

DateTime GenericEvent::GetEndDate() const {
    // Asks the virtual getter, so a kind that overrides its start also moves its end, `IsFinished`
    // and `GetLastTime`.
    return GetStartDate() + TimeDuration;
}

bool GenericEvent::IsFinished(DateTime time) const {
    // The end itself still belongs to the event: started at 10:00 for two hours, it is not
    // finished at 12:00 sharp, when `GetLastTime` gives zero, but is at any moment after.
    return GetEndDate() < time;
}

TimeSpan GenericEvent::GetLastTime(DateTime time) const {
    return GetEndDate() - time;
}

// The type is written `Game::PushData` because the member `PushData` hides the plain name in this
// class. The result points into that vector, so it must not be kept across `UpdateEventData`,
// which may replace the contents.
const Game::PushData* GenericEvent::GetPushData(EEventPushDataType type) const {
    const auto found = std::ranges::find(PushData, type, &Game::PushData::Type);
    return found == PushData.end() ? nullptr : &*found;
}

std::string GenericEvent::GetPushStartTextId() const {
    const auto* push = GetPushData(EEventPushDataType::OnStart);
    return push ? push->TextId : std::string();
}

std::string GenericEvent::GetPushStartTitleId() const {
    const auto* push = GetPushData(EEventPushDataType::OnStart);
    return push ? push->TitleId : std::string();
}

std::string GenericEvent::GetPushReturnTextId() const {
    const auto* push = GetPushData(EEventPushDataType::OnReturn);
    return push ? push->TextId : std::string();
}

std::string GenericEvent::GetPushReturnTitleId() const {
    const auto* push = GetPushData(EEventPushDataType::OnReturn);
    return push ? push->TitleId : std::string();
}

float GenericEvent::GetProbability(int /*energy*/) const {
    return DefaultProbability;
}

bool GenericEvent::IsValid() const {
    // The default coverage of 0 fails here, so a definition has to set its own, from 1 to 100.
    return TimeDuration > TimeSpan() && !Id.empty() && !SkinName.empty() && Coverage >= 1 && Coverage <= 100;
}

const EventChestSetContainer* GenericEvent::GetCustomReward(bool /*isAbReward*/) const {
    // Points at the event's own container even when no custom reward is in use; `IsCustomReward`
    // tells whether it counts.
    return &ChestSetContainer;
}

// Leaves `CurrentLevel` and `EventState` alone; a kind with steps clears its own progress, as
// `EventStrikeFive` does.
void GenericEvent::Reset() {
    IsFirstShowInMenu = false;
    IsFirstShowWindow = false;
    ActivateDate = DateTime::Min();
}

bool GenericEvent::Equals(const IEvent& other) const {
    // `MaxLevel` and the start date are left out, so definitions that differ only in these still
    // count as equal.
    const bool sameDefinition = Id == other.GetId() && SkinName == other.GetNameSkin() &&
                                MinLevel == other.GetMinLevel() && EventType == other.GetEventType() &&
                                Coverage == other.GetCoverage() && TimeDuration == other.GetTimeDuration();
    if (!sameDefinition) {
        return false;
    }
    const auto& otherPushes = other.GetAllPushData();
    if (!std::ranges::all_of(PushData, [&](const auto& push) { return HasEqualPush(otherPushes, push); })) {
        return false;
    }
    // Without a custom reward the containers are not compared, whatever they hold.
    if (!IsCustomRewardInEvent) {
        return true;
    }
    const EventChestSetContainer* otherReward = other.GetCustomReward(false);
    return otherReward && SameReward(ChestSetContainer, *otherReward);
}

std::vector<ProbabilityEvent> GenericEvent::GetProbabilityEvents() const {
    return {};
}

bool GenericEvent::MayTakeKindPart(const IEvent& newData) const {
    // The exact type is compared, so a kind can cast `newData` to its own class afterwards. An
    // active event refuses, which keeps its levels unchanged during play.
    return typeid(newData) == typeid(*this) && EventState != EEventState::Active;
}

// State, activation date and `CurrentLevel` are never taken from the new data, so progress
// survives an update.
void GenericEvent::UpdateEventData(const IEvent& newData) {
    // An active event keeps what the player started with; only its level range's top may move.
    MaxLevel = newData.GetMaxLevel();
    if (EventState == EEventState::Active) {
        return;
    }
    Id = newData.GetId();
    SkinName = newData.GetNameSkin();
    PushData = newData.GetAllPushData();
    MinLevel = newData.GetMinLevel();
    EventType = newData.GetEventType();
    StartDate = newData.GetStartDate();
    TimeDuration = newData.GetTimeDuration();
    // Follows `SkinName`, so that name and look stay a pair; new data whose skin is not yet looked
    // up clears the present one.
    _skin = newData.GetSkin();
    IsCustomRewardInEvent = newData.IsCustomReward();
    Coverage = newData.GetCoverage();
}

std::string GenericEvent::ToString() const {
    return Format("Id: {0}, Type: {1}, {2}, MinLevel: {3}, MaxLevel: {4}, Start: {5}, Duration: {6}", Id, EventType,
                  EventState, MinLevel, MaxLevel, GetStartDate(), TimeDuration);
}

std::optional<DateTime> GenericEvent::Now() const {
    // Null until `Construct` has run, so callers must handle an empty result.
    if (!_networkTimeManager) {
        return std::nullopt;
    }
    return _networkTimeManager->GetUTCDateTimeWithTimeZone();
}

// `CurrentLevel` is listed here for every kind, so a kind with steps adds only its own fields
// after calling this.
void GenericEvent::Describe(Fields& fields) {
    fields("Id", Id);
    fields("SkinName", SkinName);
    fields("PushData", PushData);
    fields("MinLevel", MinLevel);
    fields("MaxLevel", MaxLevel);
    fields("Coverage", Coverage);
    fields("EventType", EventType);
    fields("StartDate", StartDate);
    fields("ActivateDate", ActivateDate);
    fields("TimeDuration", TimeDuration);
    fields("EventState", EventState);
    fields("CurrentLevel", CurrentLevel);
    fields("IsFirstShowWindow", IsFirstShowWindow);
    fields("IsFirstShowInMenu", IsFirstShowInMenu);
    fields("EventOpenType", EventOpenType);
    fields("IsCustomRewardInEvent", IsCustomRewardInEvent);
    fields("ChestSetContainer", ChestSetContainer);
}

}  // namespace Game
