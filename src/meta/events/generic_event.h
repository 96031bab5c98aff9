#pragma once

#include <memory>
#include <string>
#include <vector>

#include "meta/events/i_event.h"
#include "meta/events/push_data.h"
#include "meta/rewards/chest_set.h"

namespace Game {

class ISaveManager;
class NetworkTimeManager;

/// What every kind of event has: its definition from a configuration (id, skin, notifications, level range,
/// coverage, window), its state and the common part of its progress. The public fields are saved with the kind; the
/// skin and the services are set again after loading.
class GenericEvent : public IEvent {
public:
    std::string Id;
    std::string SkinName;
    std::vector<Game::PushData> PushData;
    int MinLevel = 0;
    int MaxLevel = 4000;
    int Coverage = 0;  ///< The chance, in percent, that an actualisation offers it while planned.
    EEventType EventType{};
    Engine::DateTime StartDate;
    Engine::DateTime ActivateDate;
    Engine::TimeSpan TimeDuration;
    EEventState EventState = EEventState::Planned;
    int CurrentLevel = 0;  ///< The step of a kind with a level sequence.
    bool IsFirstShowWindow = false;
    bool IsFirstShowInMenu = false;
    EEventOpenType EventOpenType = EEventOpenType::Message;
    bool IsCustomRewardInEvent = false;
    EventChestSetContainer ChestSetContainer;

    void Construct(NetworkTimeManager* networkTimeManager, ISaveManager* saveManager);

    bool FirstShowInMenu() const override { return IsFirstShowInMenu; }
    void SetFirstShowInMenu(bool value) override { IsFirstShowInMenu = value; }
    bool FirstOpenWindow() const override { return IsFirstShowWindow; }
    void SetFirstOpenWindow(bool value) override { IsFirstShowWindow = value; }

    EEventType GetEventType() const override { return EventType; }
    void SetEventState(EEventState state) override { EventState = state; }
    int GetEventAttempt() const override { return 0; }
    EEventState GetEventState() const override { return EventState; }
    EEventOpenType GetEventOpenType() const override { return EventOpenType; }
    const std::string& GetNameSkin() const override { return SkinName; }
    int GetMinLevel() const override { return MinLevel; }
    int GetMaxLevel() const override { return MaxLevel; }
    int GetCoverage() const override { return Coverage; }
    void SetSkin(std::shared_ptr<const EventSkin> skin) override { _skin = std::move(skin); }
    std::shared_ptr<const EventSkin> GetSkin() const override { return _skin; }
    const std::string& GetId() const override { return Id; }

    Engine::DateTime GetStartDate() const override { return StartDate; }
    Engine::DateTime GetActivateDate() const override { return ActivateDate; }
    Engine::DateTime GetEndDate() const override;
    bool IsFinished(Engine::DateTime time) const override;
    Engine::TimeSpan GetLastTime(Engine::DateTime time) const override;
    Engine::TimeSpan GetTimeDuration() const override { return TimeDuration; }

    std::string GetPushStartTextId() const override;
    std::string GetPushStartTitleId() const override;
    std::string GetPushReturnTextId() const override;
    std::string GetPushReturnTitleId() const override;
    const Game::PushData* GetPushData(EEventPushDataType type) const override;
    const std::vector<Game::PushData>& GetAllPushData() const override { return PushData; }

    float GetProbability(int energy) const override;
    float GetProgress() const override { return 0; }
    int GetCurrentLevelIndex() const override { return CurrentLevel; }
    bool IsValid() const override;
    bool IsCustomReward() const override { return IsCustomRewardInEvent; }
    const EventChestSetContainer* GetCustomReward(bool isAbReward) const override;
    void Reset() override;
    bool Equals(const IEvent& other) const override;
    std::vector<ProbabilityEvent> GetProbabilityEvents() const override;
    void UpdateEventData(const IEvent& newData) override;
    std::string ToString() const override;
    void Describe(Engine::Fields& fields) override;

    /// The items that a level receives while no rule says otherwise.
    static constexpr float DefaultProbability = 3;

protected:
    /// Whether the newer definition is of this event's own kind and this event may take it.
    bool MayTakeKindPart(const IEvent& newData) const;
    /// The trusted local time; none without a clock.
    std::optional<Engine::DateTime> Now() const;

private:
    std::shared_ptr<const EventSkin> _skin;
    NetworkTimeManager* _networkTimeManager = nullptr;
    ISaveManager* _saveManager = nullptr;
};

/// Both containers hold the same sets, consolations and id.
bool SameReward(const EventChestSetContainer& first, const EventChestSetContainer& second);

}  // namespace Game
