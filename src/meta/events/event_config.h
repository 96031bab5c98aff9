#pragma once

#include <memory>
#include <string>
#include <vector>

#include "meta/events/probability_event.h"
#include "meta/events/push_data.h"
#include "meta/rewards/chest_set.h"

namespace Game {

class GenericEvent;

/// A designer's stock event, as the event installer keeps it: a collect event or a strike-five run.
struct EventConfig {
    std::string Id;
    std::string SkinName;
    int MinLevel = 0;
    EEventType EventType = EEventType::CollectItemOnLevel;
    std::string StartDate;  ///< "dd-MM-yyyy".
    std::vector<Game::PushData> PushData;
    float TimeDuration = 0;  ///< Hours.
    bool IsCustomReward = false;
    EventChestSetContainer Reward;
    EventChestSetContainer RewardAb;
    std::vector<ConditionProbabilityPair> Conditions;
    EItemType ItemType = EItemType::Key;
    int TargetCount = 0;
    int LevelCount = 0;
    std::vector<int> LevelList;

    /// A new event of the record's kind. Throws `EventConfigParseException` for a kind that no configuration makes,
    /// and `std::invalid_argument` for a start date or a rule that cannot be read.
    std::shared_ptr<GenericEvent> ToEvent() const;
    static Engine::DateTime ParseDate(std::string_view text);

    // What the editor shows and checks.
    bool IsNotCollectItem() const { return EventType != EEventType::CollectItemOnLevel; }
    bool IsNotStrikeFive() const { return EventType != EEventType::StrikeFive; }
    /// The levels are as many as `LevelCount`; "List length != LevelCount" otherwise.
    bool IsEqualLength(const std::vector<int>& levels) const { return static_cast<int>(levels.size()) == LevelCount; }

    void Describe(Engine::Fields& fields);
};

}  // namespace Game
