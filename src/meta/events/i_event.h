#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/data/date_time.h"
#include "engine/data/time_span.h"
#include "meta/events/event_enums.h"

namespace Engine {
class Fields;
}

namespace Game {

struct EventChestSetContainer;
struct EventSkin;
struct PushData;
class ProbabilityEvent;

/// A timed event offered in the menu. Times are the trusted local time; events are matched by their id everywhere.
/// `GenericEvent` gives the common behaviour; the kinds add their own interfaces below.
class IEvent {
public:
    virtual ~IEvent() = default;

    virtual bool FirstShowInMenu() const = 0;
    virtual void SetFirstShowInMenu(bool value) = 0;
    virtual bool FirstOpenWindow() const = 0;
    virtual void SetFirstOpenWindow(bool value) = 0;

    virtual EEventType GetEventType() const = 0;
    virtual void SetEventState(EEventState state) = 0;
    virtual int GetEventAttempt() const = 0;
    virtual EEventState GetEventState() const = 0;
    virtual EEventOpenType GetEventOpenType() const = 0;
    virtual const std::string& GetNameSkin() const = 0;
    virtual int GetMinLevel() const = 0;
    virtual int GetMaxLevel() const = 0;
    virtual int GetCoverage() const = 0;
    virtual void SetSkin(std::shared_ptr<const EventSkin> skin) = 0;
    /// None until the manager looked it up by `GetNameSkin`.
    virtual std::shared_ptr<const EventSkin> GetSkin() const = 0;
    virtual const std::string& GetId() const = 0;

    virtual Engine::DateTime GetStartDate() const = 0;
    virtual Engine::DateTime GetActivateDate() const = 0;
    /// The start plus the duration.
    virtual Engine::DateTime GetEndDate() const = 0;
    /// Over at that time.
    virtual bool IsFinished(Engine::DateTime time) const = 0;
    /// What is left of it at that time; negative once over.
    virtual Engine::TimeSpan GetLastTime(Engine::DateTime time) const = 0;
    virtual Engine::TimeSpan GetTimeDuration() const = 0;

    /// The keys of the first notification of that kind; empty when there is none.
    virtual std::string GetPushStartTextId() const = 0;
    virtual std::string GetPushStartTitleId() const = 0;
    virtual std::string GetPushReturnTextId() const = 0;
    virtual std::string GetPushReturnTitleId() const = 0;
    /// The first of that kind, or none.
    virtual const PushData* GetPushData(EEventPushDataType type) const = 0;
    virtual const std::vector<PushData>& GetAllPushData() const = 0;

    /// How many event items a level receives with that many lives.
    virtual float GetProbability(int energy) const = 0;
    /// From 0 to 1; may be not-a-number or infinite when the event's count is 0, so guard conversions.
    virtual float GetProgress() const = 0;
    virtual int GetCurrentLevelIndex() const = 0;
    virtual bool IsValid() const = 0;
    virtual bool IsCustomReward() const = 0;
    virtual const EventChestSetContainer* GetCustomReward(bool isAbReward) const = 0;
    /// Back to the start of its progress.
    virtual void Reset() = 0;
    /// Whether both define the same event; progress is not compared.
    virtual bool Equals(const IEvent& other) const = 0;
    virtual std::vector<ProbabilityEvent> GetProbabilityEvents() const = 0;
    /// Takes a newer definition of the same event from a configuration.
    virtual void UpdateEventData(const IEvent& newData) = 0;
    /// One line for the logs.
    virtual std::string ToString() const = 0;
    /// Its saved form, with its kind.
    virtual void Describe(Engine::Fields& fields) = 0;
};

/// An event whose items are found on ordinary levels.
class IEventCollectItemOnLevel {
public:
    virtual ~IEventCollectItemOnLevel() = default;

    virtual int GetMaximumCount() const = 0;
    virtual int GetCurrentCount() const = 0;
    /// Never beyond the maximum.
    virtual void IncreaseItem(int count) = 0;
    virtual EItemType GetItemType() const = 0;
};

/// An event of a few levels won one after another; a lost one starts the run again.
class IEventStrikeFive {
public:
    virtual ~IEventStrikeFive() = default;

    virtual int GetCurrentLevelIndex() const = 0;
    /// The level number of the current step; none once the last level is won.
    virtual std::optional<int> GetCurrentLevel() const = 0;
    virtual const std::vector<int>& GetAllLevels() const = 0;
    virtual int GetLevelCount() const = 0;
    virtual void LevelDone() = 0;
    virtual void ResetProgress() = 0;
    virtual void LevelFail() = 0;
    virtual int GetMaxReachedLevel() const = 0;
};

/// The seasonal event: its levels, the evidence found on them and the player's accusation.
class IEventHalloween {
public:
    virtual ~IEventHalloween() = default;

    virtual EEventHalloweenCharacter GetTargetCharacter() const = 0;
    virtual bool IsGreetingsShown() const = 0;
    virtual void SetGreetingsShown() = 0;
    /// Marks that piece of evidence found; a number outside the pieces changes nothing.
    virtual void SetEvidenceProgress(int completedTaskNumber) = 0;
    virtual const std::vector<bool>& GetEvidenceProgress() const = 0;
    virtual int GetEvidanceCount() const = 0;
    /// The level number of the current step; none for an empty list.
    virtual std::optional<int> GetCurrentLevel() const = 0;
    virtual int GetCurrentLevelIndex() const = 0;
    virtual const std::vector<int>& GetAllLevels() const = 0;
    virtual int GetLevelCount() const = 0;
    virtual void LevelDone() = 0;
    virtual EEventChooseCharacterState GetChooseCharacterState() const = 0;
    virtual void SetChooseCharacterState(EEventChooseCharacterState state) = 0;
    virtual const EventChestSetContainer* GetExtraReward() const = 0;
};

}  // namespace Game
