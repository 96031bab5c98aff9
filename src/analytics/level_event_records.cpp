#include "analytics/level_event_records.h"

#include <cstddef>
#include <initializer_list>
#include <span>

#include "analytics/analytics_global_context.h"
#include "analytics/analytics_level_context.h"
#include "core/prelude.h"
#include "engine/data/enum.h"
#include "engine/data/format.h"
#include "engine/data/strings.h"
#include "level/timer/time_manager.h"
#include "map/resources/resource_manager.h"
#include "meta/events/event_manager.h"

namespace Game {

namespace {

/// The properties that level records draw from, by key.
enum class Key {
    LevelNumber,
    ChallengeLevelNumber,
    LevelSerialNumber,
    Attempt,
    LevelTime,
    TimeLeft,
    UserTime,
    PlatformTime,
    Actions,
    State,
    Closeness,
    GoalLeft,
    Mark,
    CurrencyAdded,
    Star,
    ChallengeStar,
    Tools,
    Foods,
    Like,
    PriceBoosters,
    PriceBoostersAndBonuses,
    PriceAll,
    RecommendedBoostUsed,
    AdBoostUsed,
    BoostPreLevelUsed,
    BoostOnLevelUsed,
    BoostsExtraTimeUsed,
    BoostUsed,
    BoosterTime,
    BoosterCloseness,
    EventStrike5,
    EventKeys,
};

/// The property blocks appended after a record's own properties.
enum class Blocks { Boosters, BoostersAndTimeBoosters, AllUsage };

const char* NameOf(Key key) {
    switch (key) {
        case Key::LevelNumber:
        case Key::ChallengeLevelNumber:
            return "level_number";
        case Key::LevelSerialNumber:
            return "level_serial_number";
        case Key::Attempt:
            return "attempt";
        case Key::LevelTime:
            return "level_time";
        case Key::TimeLeft:
            return "time_left";
        case Key::UserTime:
            return "user_time";
        case Key::PlatformTime:
            return "platform_time";
        case Key::Actions:
            return "actions";
        case Key::State:
            return "state";
        case Key::Closeness:
            return "closeness";
        case Key::GoalLeft:
            return "goal_left";
        case Key::Mark:
            return "mark";
        case Key::CurrencyAdded:
            return "currency_added";
        case Key::Star:
        case Key::ChallengeStar:
            return "star";
        case Key::Tools:
            return "tools";
        case Key::Foods:
            return "foods";
        case Key::Like:
            return "like";
        case Key::PriceBoosters:
        case Key::PriceBoostersAndBonuses:
        case Key::PriceAll:
            return "price";
        case Key::RecommendedBoostUsed:
            return "recommended_boost_used";
        case Key::AdBoostUsed:
            return "ad_boost_used";
        case Key::BoostPreLevelUsed:
            return "boost_pre_level_used";
        case Key::BoostOnLevelUsed:
            return "boost_on_level_used";
        case Key::BoostsExtraTimeUsed:
            return "boosts_extra_time_used";
        case Key::BoostUsed:
            return "boost_used";
        case Key::BoosterTime:
            return "booster_time";
        case Key::BoosterCloseness:
            return "booster_closeness";
        case Key::EventStrike5:
            return "event_strike_5";
        case Key::EventKeys:
            return "event_keys";
    }
    return "";
}

int StockOf(const LevelRecordSources& sources, EResourceType type) {
    return sources.Stock ? sources.Stock->GetResourceCount(type) : 0;
}

Json ValueOf(const LevelRecordSources& sources, Key key) {
    AnalyticsGlobalContext& global = sources.Global;
    const AnalyticsLevelContext& level = sources.Level;
    const TimeManager& timer = sources.Timer;
    const int boostersPrice = level.GetBoosterUsedInfo().Price;
    switch (key) {
        case Key::LevelNumber:
            return global.GetCurrentLevel();
        case Key::ChallengeLevelNumber:
            return global.GetCurrentChallengeLevel();
        case Key::LevelSerialNumber:
            return global.GetCurrentChallengeLevelSerial();
        case Key::Attempt:
            return global.GetAttemptForCurrentLevel();
        case Key::LevelTime:
            return static_cast<int>(timer.GetFullTime());
        case Key::TimeLeft:
            return timer.GetRestTime();
        case Key::UserTime:
            return timer.GetUserTime();
        case Key::PlatformTime:
            return timer.GetPlatformTime();
        case Key::Actions:
            return level.GetTotalTaskCount();
        case Key::State:
            return level.GetBaseBuildingState();
        case Key::Closeness:
            return level.GetCurrentSpentProgress();
        case Key::GoalLeft:
            return level.GetGoalsLeftCount();
        case Key::Mark:
            return level.GetLevelSettingsHardLevel();
        case Key::CurrencyAdded:
            return level.GetAddedCurrency();
        case Key::Star:
            return level.GetWinStarsCount(global.GetCurrentLevel());
        case Key::ChallengeStar:
            return level.GetWinStarsCountForCurrentLevel();
        case Key::Tools:
            return StockOf(sources, EResourceType::Wood);
        case Key::Foods:
            return StockOf(sources, EResourceType::Food);
        case Key::Like:
            return level.GetLikeLevel();
        case Key::PriceBoosters:
            return boostersPrice;
        case Key::PriceBoostersAndBonuses:
            return boostersPrice + level.GetBonusUsedInfo().Price;
        case Key::PriceAll:
            return boostersPrice + level.GetBonusUsedInfo().Price + level.GetExtraTimeUsedPrice();
        case Key::RecommendedBoostUsed:
            return ToLower(EnumName(global.GetUsedRecommendedBoosterStatus()));
        case Key::AdBoostUsed:
            return std::string(EnumName(global.AdBoosterType));
        case Key::BoostPreLevelUsed:
            return level.GetUsedBoostersCount();
        case Key::BoostOnLevelUsed:
            return level.GetUsedBonusesCount();
        case Key::BoostsExtraTimeUsed:
            return level.GetBoostExtraTimeUsed();
        case Key::BoostUsed:
            return level.GetBoosterAndBonusUsedCount();
        case Key::BoosterTime:
            return static_cast<double>(level.GetBonusFirstApplied());
        case Key::BoosterCloseness:
            return level.GetBonusFirstAppliedCloseness();
        case Key::EventStrike5:
            return sources.Events && sources.Events->IsEventActive<IEventStrikeFive>();
        case Key::EventKeys:
            return sources.Events && sources.Events->IsEventActive<IEventCollectItemOnLevel>();
    }
    return {};
}

void Append(Json& table, const Json& block) {
    for (const JsonMember& member : block.Members()) {
        table.Set(member.Key, member.Value);
    }
}

/// Keys in the order a record lists them: a run of its own, or one that several records share. A run written in
/// braces lasts until the end of the statement that builds the record, which is as long as the table needs it.
class KeyRun {
public:
    KeyRun(std::initializer_list<Key> keys) : _keys(keys.begin(), keys.size()) {}
    template <std::size_t N>
    KeyRun(const Key (&keys)[N]) : _keys(keys) {}

    std::span<const Key> Keys() const { return _keys; }

private:
    std::span<const Key> _keys;
};

// The runs that several records share. Properties are written in order, so each run keeps its place.
constexpr Key WonOpeningKeys[] = {Key::LevelNumber, Key::BoostsExtraTimeUsed, Key::TimeLeft, Key::LevelTime,
                                  Key::Actions,     Key::CurrencyAdded,       Key::State};
constexpr Key LostOpeningKeys[] = {Key::LevelNumber, Key::BoostsExtraTimeUsed, Key::Closeness, Key::Actions,
                                   Key::State};
constexpr Key FirstBonusKeys[] = {Key::BoosterTime, Key::BoosterCloseness};
constexpr Key UsageKeys[] = {Key::BoostPreLevelUsed, Key::BoostOnLevelUsed, Key::BoostUsed, Key::EventStrike5,
                             Key::EventKeys};
constexpr Key SupplyKeys[] = {Key::Tools, Key::Foods, Key::Like};

Json BuildTable(const LevelRecordSources& sources, std::initializer_list<KeyRun> runs, Blocks blocks,
                const Json* customData = nullptr) {
    Json table = Json::Object();
    for (const KeyRun& run : runs) {
        for (Key key : run.Keys()) {
            table.Set(NameOf(key), ValueOf(sources, key));
        }
    }
    const AnalyticsLevelContext& level = sources.Level;
    Append(table, level.GetBoosterUsedInfo().ToAnalyticsDictionary());
    if (blocks != Blocks::Boosters) {
        Append(table, level.GetTimeBoosterUsedInfo().ToAnalyticsDictionary());
    }
    if (blocks == Blocks::AllUsage) {
        Append(table, level.GetBonusUsedInfo().ToAnalyticsDictionary());
    }
    if (customData) {
        Append(table, *customData);
    }
    return table;
}

}  // namespace

LevelStartEvent::LevelStartEvent(const LevelRecordSources& sources) {
    using enum Key;
    EventName = "level_start";
    EventProperties = BuildTable(sources,
                                 {{LevelNumber, PriceBoosters, RecommendedBoostUsed, AdBoostUsed, Attempt, LevelTime,
                                   BoostPreLevelUsed, EventStrike5, EventKeys, Mark}},
                                 Blocks::BoostersAndTimeBoosters);
}

LevelWonEvent::LevelWonEvent(const LevelRecordSources& sources) {
    using enum Key;
    EventName = "level_won";
    EventProperties = BuildTable(sources,
                                 {WonOpeningKeys,
                                  {Mark, PriceAll, AdBoostUsed, Attempt, UserTime, PlatformTime},
                                  FirstBonusKeys,
                                  UsageKeys,
                                  {Star},
                                  SupplyKeys},
                                 Blocks::AllUsage);
}

LevelLosedEvent::LevelLosedEvent(const LevelRecordSources& sources) {
    using enum Key;
    EventName = "level_losed";
    EventProperties = BuildTable(
        sources,
        {LostOpeningKeys, {PriceAll, AdBoostUsed, Attempt, LevelTime}, FirstBonusKeys, UsageKeys, {GoalLeft, Mark}},
        Blocks::AllUsage);
}

LevelCustomWonEvent::LevelCustomWonEvent(const LevelRecordSources& sources, const Json& customData) {
    using enum Key;
    EventName = Format("level_{0}_won", sources.Global.GetCurrentLevel());
    EventProperties = BuildTable(sources,
                                 {WonOpeningKeys,
                                  {PriceBoostersAndBonuses, AdBoostUsed, Attempt, UserTime, PlatformTime},
                                  FirstBonusKeys,
                                  UsageKeys,
                                  SupplyKeys},
                                 Blocks::AllUsage, &customData);
}

LevelCustomLosedEvent::LevelCustomLosedEvent(const LevelRecordSources& sources, const Json& customData) {
    using enum Key;
    EventName = Format("level_{0}_losed", sources.Global.GetCurrentLevel());
    EventProperties = BuildTable(
        sources,
        {LostOpeningKeys, {PriceBoostersAndBonuses, AdBoostUsed, Attempt}, FirstBonusKeys, UsageKeys, {GoalLeft}},
        Blocks::AllUsage, &customData);
}

ChallengeLevelStartEvent::ChallengeLevelStartEvent(const LevelRecordSources& sources) {
    using enum Key;
    EventName = "challenge_level_start";
    EventProperties = BuildTable(sources,
                                 {{ChallengeLevelNumber, LevelTime, LevelSerialNumber, Attempt, PriceBoosters,
                                   RecommendedBoostUsed, AdBoostUsed, BoostPreLevelUsed, EventStrike5, EventKeys}},
                                 Blocks::BoostersAndTimeBoosters);
}

ChallengeLevelWonEvent::ChallengeLevelWonEvent(const LevelRecordSources& sources) {
    using enum Key;
    EventName = "challenge_level_won";
    EventProperties = BuildTable(sources,
                                 {{ChallengeLevelNumber, LevelSerialNumber, Attempt, BoostsExtraTimeUsed, TimeLeft,
                                   LevelTime, Actions, State, PriceAll, AdBoostUsed, UserTime, PlatformTime},
                                  UsageKeys,
                                  {ChallengeStar},
                                  SupplyKeys},
                                 Blocks::AllUsage);
}

ChallengeLevelLosedEvent::ChallengeLevelLosedEvent(const LevelRecordSources& sources) {
    using enum Key;
    EventName = "challenge_level_losed";
    EventProperties = BuildTable(sources,
                                 {{ChallengeLevelNumber, LevelTime, LevelSerialNumber, Attempt, BoostsExtraTimeUsed,
                                   Closeness, Actions, State, PriceAll, AdBoostUsed},
                                  UsageKeys,
                                  {GoalLeft}},
                                 Blocks::AllUsage);
}

}  // namespace Game
