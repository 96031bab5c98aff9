/*
 * Turns a stock event record into a live event, and lists the record's fields for reading and
 * writing. `ToEvent` lets `MakeKind` build the concrete class with the data that kind alone needs,
 * then fills in what both kinds share. A kind without a branch, an unreadable rule or an
 * unreadable date throws on the way, so the caller gets a finished event or none.
 */
#include "meta/events/event_config.h"

#include <stdexcept>

#include "core/prelude.h"
#include "engine/data/fields.h"
#include "meta/events/event_collect_item_on_level.h"
#include "meta/events/event_exceptions.h"
#include "meta/events/event_strike_five.h"

namespace Game {

namespace {

std::shared_ptr<GenericEvent> MakeKind(const EventConfig& config) {
    if (config.EventType == EEventType::StrikeFive) {
        auto event = std::make_shared<EventStrikeFive>();
        event->LevelList = config.LevelList;
        event->LevelCount = config.LevelCount;
        return event;
    }
    if (config.EventType == EEventType::CollectItemOnLevel) {
        auto event = std::make_shared<EventCollectItemOnLevel>();
        event->TargetCount = config.TargetCount;
        event->ItemType = config.ItemType;
        for (const ConditionProbabilityPair& rule : config.Conditions) {
            event->ProbabilityEvents.push_back(rule.Parse());
        }
        return event;
    }
    throw EventConfigParseException();
}

}  // namespace

std::shared_ptr<GenericEvent> EventConfig::ToEvent() const {
    std::shared_ptr<GenericEvent> event = MakeKind(*this);
    event->EventType = EventType;
    event->PushData = PushData;
    event->Id = Id;
    event->SkinName = SkinName;
    event->MinLevel = MinLevel;
    event->StartDate = ParseDate(StartDate);
    // The record keeps the length in fractional hours, so 1.5 makes a window of ninety minutes.
    event->TimeDuration = TimeSpan::FromHours(TimeDuration);
    event->ChestSetContainer = Reward;
    event->EventOpenType = EEventOpenType::Message;
    event->IsCustomRewardInEvent = IsCustomReward;
    return event;
}

DateTime EventConfig::ParseDate(std::string_view text) {
    if (const std::optional<DateTime> date = DateTime::TryParseExact(text, "dd-MM-yyyy")) {
        return *date;
    }
    throw std::invalid_argument("\"" + std::string(text) + "\" is no date of the form dd-MM-yyyy");
}

void EventConfig::Describe(Fields& fields) {
    fields("Id", Id);
    fields("SkinName", SkinName);
    fields("MinLevel", MinLevel);
    fields("EventType", EventType);
    fields("StartDate", StartDate);
    fields("PushData", PushData);
    fields("TimeDuration", TimeDuration);
    fields("IsCustomReward", IsCustomReward);
    fields("Reward", Reward);
    fields("RewardAb", RewardAb);
    fields("Conditions", Conditions);
    fields("ItemType", ItemType);
    fields("TargetCount", TargetCount);
    fields("LevelCount", LevelCount);
    fields("LevelList", LevelList);
    // The check stands after all the fields because it compares two of them and depends on
    // `EventType`. With a `LevelCount` of 5 and four entries in `LevelList`, reading a strike-five
    // record fails. A collect record is let through, since `MakeKind` does not use its levels, and
    // writing is not checked.
    if (fields.IsReading() && !IsNotStrikeFive() && !IsEqualLength(LevelList)) {
        fields.GetContext().Fail("List length != LevelCount");
    }
}

}  // namespace Game
