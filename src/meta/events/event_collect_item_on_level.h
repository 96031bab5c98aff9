#pragma once

#include <vector>

#include "meta/events/generic_event.h"
#include "meta/events/probability_event.h"

namespace Game {

/// An event whose items turn up on ordinary levels until the player has collected its target.
class EventCollectItemOnLevel : public GenericEvent, public IEventCollectItemOnLevel {
public:
    EItemType ItemType = EItemType::Key;
    std::vector<ProbabilityEvent> ProbabilityEvents;  ///< The first that holds decides.
    int CurrentCount = 0;
    int TargetCount = 0;

    int GetEventAttempt() const override { return 0; }
    /// The share of the target collected.
    float GetProgress() const override;
    /// The value of the first rule that holds for these lives and the items collected.
    float GetProbability(int energy) const override;
    std::vector<ProbabilityEvent> GetProbabilityEvents() const override { return ProbabilityEvents; }
    void Reset() override;
    bool Equals(const IEvent& other) const override;
    void UpdateEventData(const IEvent& newData) override;
    std::string ToString() const override;
    void Describe(Engine::Fields& fields) override;

    int GetMaximumCount() const override { return TargetCount; }
    int GetCurrentCount() const override { return CurrentCount; }
    void IncreaseItem(int count) override;
    EItemType GetItemType() const override { return ItemType; }
};

/// A collect event that opens on some days of every month, for `TimeDuration` each time. It exists only in saves of
/// earlier versions, and is run and ended like the others.
class EventPeriodicallyCollectItem1 final : public EventCollectItemOnLevel {
public:
    std::vector<int> DaysOfMonth;
    /// The start of the window in which it was last activated.
    Engine::DateTime LastActivateDay;

    void SetEventState(EEventState state) override;
    /// The window that holds the trusted time, skipping the one of its last activation while it is not active; the
    /// first day of the year 5000 when there is none.
    Engine::DateTime GetStartDate() const override;
    Engine::DateTime GetActivateDate() const override { return GetStartDate(); }
    Engine::TimeSpan GetLastTime(Engine::DateTime time) const override;
    void UpdateEventData(const IEvent& newData) override;
    std::string ToString() const override { return GenericEvent::ToString(); }
    void Describe(Engine::Fields& fields) override;

    const std::vector<int>& GetDaysOfMonth() const { return DaysOfMonth; }
    /// `GetStartDate` at that time.
    Engine::DateTime StartDateAt(Engine::DateTime now) const;
    /// Records the window that holds that time as the one of its activation.
    void MarkActivatedAt(Engine::DateTime now);

    /// Where no window holds the time.
    static Engine::DateTime NoWindow() { return {5000, 1, 1}; }

private:
    /// The windows of this month, in the order of the days, that hold the time; a day that the month lacks is
    /// skipped.
    std::vector<Engine::DateTime> WindowsHolding(Engine::DateTime now) const;
};

}  // namespace Game
