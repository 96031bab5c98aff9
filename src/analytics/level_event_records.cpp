/*
 * Builds the analytics records for the start, win, loss and quit of a level, in ordinary, event
 * and challenge play. Each record's constructor passes a name and a property table to its
 * AnalyticsEventRecord base. The table comes from one function per record, which gives BuildTable
 * an ordered key list and a choice of usage blocks. BuildTable turns each key into a name through
 * NameOf and a value through ValueOf, then appends the blocks and, for the custom records, the
 * level's own data. Everything is read from LevelRecordSources during construction, so a record
 * has to be made while those sources still describe the level in question.
 */
#include "analytics/level_event_records.h"

#include <array>
#include <cstddef>
#include <initializer_list>
#include <span>

#include "analytics/analytics_global_context.h"
#include "analytics/analytics_level_context.h"
#include "config/remote/remote_settings_manager.h"
#include "core/prelude.h"
#include "engine/data/enum.h"
#include "engine/data/format.h"
#include "engine/data/strings.h"
#include "level/timer/time_manager.h"
#include "map/resources/resource_manager.h"
#include "meta/events/event_manager.h"
#include "meta/events/i_event.h"

namespace Game {

namespace {

/// The properties that level records draw from, by key.
enum class Key {
    // As the first enumerator this is also the value of Key{}, which KeyEntry holds as a
    // placeholder when it carries a run.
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
    EventHalloween,
    EventLevelNumber,
    EventId,
    EventAttempt,
    EventConfig,
    EventConfigOfLevelType,
    Reason,
};

/// The property blocks appended after a record's own properties.
enum class Blocks { Boosters, BoostersAndTimeBoosters, BoostersAndBonuses, AllUsage };

// Several keys share one property name because different kinds of record fill the same property
// from different sources: the three level numbers, the two star counts, the three prices and the
// two event configs. Two keys of one such group must not meet in a single record's list, as both
// would be written under the same name.
const char* NameOf(Key key) {
    switch (key) {
        case Key::LevelNumber:
        case Key::ChallengeLevelNumber:
        case Key::EventLevelNumber:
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
        case Key::EventHalloween:
            return "event_halloween";
        case Key::EventId:
            return "event_id";
        case Key::EventAttempt:
            return "event_attempt";
        case Key::EventConfig:
        case Key::EventConfigOfLevelType:
            return "event_config";
        case Key::Reason:
            return "reason";
    }
    // Reached only by a value outside the enum, since the switch names each key.
    return "";
}

// Without a resource manager the count is 0, so a reported 0 can mean either an empty stock or a
// caller that set no Stock.
int StockOf(const LevelRecordSources& sources, EResourceType type) {
    return sources.Stock ? sources.Stock->GetResourceCount(type) : 0;
}

// Reads one value at the moment of the call and lets it convert to Json. The optional sources are
// tested for null here, key by key, so a record whose caller left one out still gets its full set
// of properties, with 0, false or an empty string in the affected places.
Json ValueOf(const LevelRecordSources& sources, Key key) {
    AnalyticsGlobalContext& global = sources.Global;
    const AnalyticsLevelContext& level = sources.Level;
    const TimeManager& timer = sources.Timer;
    // Read ahead of the switch because the three price keys all start from it.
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
            // The cast makes this a whole number, dropping any fraction: 12.9 would be reported as
            // 12. The other clock values keep the type that their getters return.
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
        // The star count is looked up by the global level number here, while the challenge variant
        // below leaves the choice of level to the level context.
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
        // The three price keys go out as "price" but cover different spending. With 30 for
        // boosters, 20 for bonuses and 10 for extra time they give 30, 50 and 60, so prices
        // compare only between records that use the same key.
        case Key::PriceBoosters:
            return boostersPrice;
        case Key::PriceBoostersAndBonuses:
            return boostersPrice + level.GetBonusUsedInfo().Price;
        case Key::PriceAll:
            return boostersPrice + level.GetBonusUsedInfo().Price + level.GetExtraTimeUsedPrice();
        case Key::RecommendedBoostUsed:
            // The text is derived from the enumerator's name, so renaming an enumerator changes
            // the reported data. This one is lowercased, while the ad booster below keeps the case
            // of its name.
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
            return level.GetBonusFirstApplied();
        case Key::BoosterCloseness:
            return level.GetBonusFirstAppliedCloseness();
        case Key::EventStrike5:
            // A null Events gives false, the same as an event that is not running.
            return sources.Events && sources.Events->IsEventActive<IEventStrikeFive>();
        case Key::EventKeys:
            return sources.Events && sources.Events->IsEventActive<IEventCollectItemOnLevel>();
        case Key::EventHalloween:
            return sources.Events && sources.Events->IsEventActive<IEventHalloween>();
        case Key::EventLevelNumber:
            // The index counts from zero and the reported number from one: index 0 is level 1.
            // That leaves 0 free to mean that no event was given.
            return sources.Event ? sources.Event->GetCurrentLevelIndex() + 1 : 0;
        case Key::EventId:
            return sources.Event ? sources.Event->GetId() : std::string();
        case Key::EventAttempt:
            return sources.Event ? sources.Event->GetEventAttempt() : 0;
        // Both config keys are written as "event_config". This one takes the patch version from
        // the remote settings, the next asks the level context and so works without Remote.
        case Key::EventConfig:
            return sources.Remote ? sources.Remote->GetStrike5PatchVersion() : std::string();
        case Key::EventConfigOfLevelType:
            return level.GetEventConfigPatchForActiveLevelType();
        case Key::Reason:
            // A caller that does not set Reason reports the struct's default, QuitToMenu.
            return std::string(EnumName(sources.Reason));
    }
    return {};
}

// Copies the block's members in the block's order. A key that the table already holds takes the
// block's value, so of two sources with the same key the one appended later counts.
void Append(Json& table, const Json& block) {
    for (const JsonMember& member : block.Members()) {
        table.Set(member.Key, member.Value);
    }
}

using enum Key;

// Runs of keys that several records list in the same order. A record names a run where its own list passes through
// it, so that the shared order is written once.

/// What a start record reports of the boosters offered before the level.
constexpr std::array kStartOffer{PriceBoosters, RecommendedBoostUsed, AdBoostUsed};
/// Which kinds of event ran while the level was played.
constexpr std::array kActiveEvents{EventStrike5, EventKeys};
/// How many boosters were used, then which kinds of event ran: every won, lost and quit record.
constexpr std::array kUsageAndEvents{BoostPreLevelUsed, BoostOnLevelUsed, BoostUsed, EventStrike5, EventKeys};
/// The clock and the work done when a level is won.
constexpr std::array kWinProgress{BoostsExtraTimeUsed, TimeLeft, LevelTime, Actions};
/// How far a lost or quit level got.
constexpr std::array kLossProgress{BoostsExtraTimeUsed, Closeness};
/// The tasks done and the state of the base building.
constexpr std::array kBuilding{Actions, State};
// The challenge records list AdBoostUsed alone instead of this run, because they report the
// attempt near their beginning.
constexpr std::array kAdAndAttempt{AdBoostUsed, Attempt};
// Listed by the four won records and by no other.
constexpr std::array kPlayTimes{UserTime, PlatformTime};
// Part of the won and lost records outside challenge play; the quit records leave it out.
constexpr std::array kFirstBonus{BoosterTime, BoosterCloseness};
/// What the won records report of the stock and the player's liking at the end.
constexpr std::array kEndStock{Tools, Foods, Like};
/// Which event this level belongs to and the player's attempt at it.
constexpr std::array kEventIdentity{EventId, EventAttempt};
/// The opening of every challenge record.
constexpr std::array kChallengeOpening{ChallengeLevelNumber, LevelTime, LevelSerialNumber, Attempt};

/// One entry of a record's key list: a single key or a shared run.
class KeyEntry {
public:
    // Both constructors are left implicit so that a braced list can mix single keys and runs, as
    // in {LevelNumber, kStartOffer, Attempt}.
    KeyEntry(Key key) : _single(key) {}
    // The entry only views the array and does not copy it, so the array must outlive the entry.
    // The runs above meet this because they are constants at namespace scope.
    template <std::size_t N>
    KeyEntry(const std::array<Key, N>& run) : _run(run) {}

    template <typename Visit>
    void ForEach(Visit&& visit) const {
        // An empty run is the mark of a single key. An array of length zero would therefore be
        // taken for one and visit LevelNumber, the value that _single has by default.
        if (_run.empty()) {
            visit(_single);
            return;
        }
        for (Key key : _run) {
            visit(key);
        }
    }

private:
    // Meaningful only while _run is empty.
    Key _single{};
    std::span<const Key> _run;
};

// Writes the record's own keys in list order, then the usage blocks, then the custom data. A run
// is expanded where it stands, so {LevelNumber, kBuilding, Mark} yields level_number, actions,
// state, mark. customData may be null and is read only during the call.
Json BuildTable(const LevelRecordSources& sources, std::initializer_list<KeyEntry> keys, Blocks blocks,
                const Json* customData = nullptr) {
    Json table = Json::Object();
    for (const KeyEntry& entry : keys) {
        entry.ForEach([&](Key key) { table.Set(NameOf(key), ValueOf(sources, key)); });
    }
    const AnalyticsLevelContext& level = sources.Level;
    // The booster block belongs to every record, which is why Blocks::Boosters has no test of its
    // own below.
    Append(table, level.GetBoosterUsedInfo().ToAnalyticsDictionary());
    // AllUsage passes both this test and the next, so its blocks come in the order boosters, time
    // boosters, bonuses.
    if (blocks == Blocks::BoostersAndTimeBoosters || blocks == Blocks::AllUsage) {
        Append(table, level.GetTimeBoosterUsedInfo().ToAnalyticsDictionary());
    }
    if (blocks == Blocks::BoostersAndBonuses || blocks == Blocks::AllUsage) {
        Append(table, level.GetBonusUsedInfo().ToAnalyticsDictionary());
    }
    // Appended last, so a custom measurement that reuses a property name from above replaces the
    // value written there.
    if (customData) {
        Append(table, *customData);
    }
    return table;
}

// The price here counts the boosters alone, and no bonus block is added. With its runs expanded
// the list gives ten properties ahead of the blocks.
Json LevelStartEventTable(const LevelRecordSources& sources) {
    return BuildTable(sources, {LevelNumber, kStartOffer, Attempt, LevelTime, BoostPreLevelUsed, kActiveEvents, Mark},
                      Blocks::BoostersAndTimeBoosters);
}

// The longest of the ordinary records, with 24 properties ahead of the blocks. It ends with
// kEndStock and so needs Stock for a true count of tools and foods.
Json LevelWonEventTable(const LevelRecordSources& sources) {
    return BuildTable(sources,
                      {LevelNumber, kWinProgress, CurrencyAdded, State, Mark, PriceAll, kAdAndAttempt, kPlayTimes,
                       kFirstBonus, kUsageAndEvents, Star, kEndStock},
                      Blocks::AllUsage);
}

// Closeness and the goals left take the place of the won record's time left, stars and final
// stock.
Json LevelLosedEventTable(const LevelRecordSources& sources) {
    return BuildTable(sources,
                      {LevelNumber, kLossProgress, kBuilding, PriceAll, kAdAndAttempt, LevelTime, kFirstBonus,
                       kUsageAndEvents, GoalLeft, Mark},
                      Blocks::AllUsage);
}

// Differs from the plain won record in leaving out the mark and the stars, and in a price that
// does not include the extra time.
Json LevelCustomWonEventTable(const LevelRecordSources& sources, const Json& customData) {
    return BuildTable(sources,
                      {LevelNumber, kWinProgress, CurrencyAdded, State, PriceBoostersAndBonuses, kAdAndAttempt,
                       kPlayTimes, kFirstBonus, kUsageAndEvents, kEndStock},
                      Blocks::AllUsage, &customData);
}

// Compared with the plain lost record it drops the level time and the mark, and its price leaves
// out the extra time.
Json LevelCustomLosedEventTable(const LevelRecordSources& sources, const Json& customData) {
    return BuildTable(sources,
                      {LevelNumber, kLossProgress, kBuilding, PriceBoostersAndBonuses, kAdAndAttempt, kFirstBonus,
                       kUsageAndEvents, GoalLeft},
                      Blocks::AllUsage, &customData);
}

// Adds the reason right after the closeness. Unlike the lost record it has no first-bonus values,
// and its price excludes the extra time.
Json LevelQuitEventTable(const LevelRecordSources& sources) {
    return BuildTable(sources,
                      {LevelNumber, kLossProgress, Reason, kBuilding, PriceBoostersAndBonuses, kAdAndAttempt, LevelTime,
                       kUsageAndEvents, GoalLeft, Mark},
                      Blocks::AllUsage);
}

// The same list as the plain quit record without the level time and the mark, followed by the
// custom data.
Json LevelCustomQuitEventTable(const LevelRecordSources& sources, const Json& customData) {
    return BuildTable(sources,
                      {LevelNumber, kLossProgress, Reason, kBuilding, PriceBoostersAndBonuses, kAdAndAttempt,
                       kUsageAndEvents, GoalLeft},
                      Blocks::AllUsage, &customData);
}

// The only start record that lists BoostUsed beside BoostPreLevelUsed, and the only record of all
// that takes the booster block alone.
Json EventLevelStartEventTable(const LevelRecordSources& sources) {
    return BuildTable(sources,
                      {EventLevelNumber, kStartOffer, Attempt, EventConfig, kEventIdentity, BoostPreLevelUsed,
                       BoostUsed, kActiveEvents, EventHalloween, LevelTime},
                      Blocks::Boosters);
}

// Like the other finished event levels it appends boosters and bonuses but no time boosters. It
// needs Stock, Event and Remote for its full content.
Json EventLevelWonEventTable(const LevelRecordSources& sources) {
    return BuildTable(sources,
                      {EventLevelNumber, kWinProgress, CurrencyAdded, State, PriceAll, kAdAndAttempt, kPlayTimes,
                       kFirstBonus, EventConfig, kEventIdentity, kUsageAndEvents, EventHalloween, kEndStock},
                      Blocks::BoostersAndBonuses);
}

// Takes its event config from the level context, whereas the start, won and quit records of an
// event level take it from Remote.
Json EventLevelLosedEventTable(const LevelRecordSources& sources) {
    return BuildTable(sources,
                      {EventLevelNumber, LevelTime, kLossProgress, kBuilding, PriceAll, kAdAndAttempt, kFirstBonus,
                       EventConfigOfLevelType, kEventIdentity, kUsageAndEvents, GoalLeft, EventHalloween},
                      Blocks::BoostersAndBonuses);
}

// The price includes the extra time here, unlike in the ordinary quit record.
Json EventLevelQuitEventTable(const LevelRecordSources& sources) {
    return BuildTable(sources,
                      {EventLevelNumber, LevelTime, kLossProgress, Reason, kBuilding, PriceAll, kAdAndAttempt,
                       EventConfig, kEventIdentity, kUsageAndEvents, GoalLeft, EventHalloween},
                      Blocks::BoostersAndBonuses);
}

// The opening already holds the level time and the attempt, so they are not listed again.
Json ChallengeLevelStartEventTable(const LevelRecordSources& sources) {
    return BuildTable(sources, {kChallengeOpening, kStartOffer, BoostPreLevelUsed, kActiveEvents},
                      Blocks::BoostersAndTimeBoosters);
}

// Spells out the opening keys instead of using kChallengeOpening, because kWinProgress already
// contains LevelTime and the run would list it a second time.
Json ChallengeLevelWonEventTable(const LevelRecordSources& sources) {
    return BuildTable(sources,
                      {ChallengeLevelNumber, LevelSerialNumber, Attempt, kWinProgress, State, PriceAll, AdBoostUsed,
                       kPlayTimes, kUsageAndEvents, ChallengeStar, kEndStock},
                      Blocks::AllUsage);
}

// Has neither the first-bonus values nor the mark that the ordinary lost record reports.
Json ChallengeLevelLosedEventTable(const LevelRecordSources& sources) {
    return BuildTable(sources,
                      {kChallengeOpening, kLossProgress, kBuilding, PriceAll, AdBoostUsed, kUsageAndEvents, GoalLeft},
                      Blocks::AllUsage);
}

// The challenge lost list with the reason inserted after the closeness, so a key added to one
// probably belongs in the other.
Json ChallengeLevelQuitEventTable(const LevelRecordSources& sources) {
    return BuildTable(
        sources,
        {kChallengeOpening, kLossProgress, Reason, kBuilding, PriceAll, AdBoostUsed, kUsageAndEvents, GoalLeft},
        Blocks::AllUsage);
}

}  // namespace

// The level number is part of the record's name: on level 12 it is "level_12_won". The same number
// is also the table's first property.
LevelCustomWonEvent::LevelCustomWonEvent(const LevelRecordSources& sources, const Json& customData)
    : AnalyticsEventRecord(Format("level_{0}_won", sources.Global.GetCurrentLevel()),
                           LevelCustomWonEventTable(sources, customData)) {}

// Level 12 gives "level_12_losed". The lost records all use this spelling, and the name is
// reported data, so changing it would split the event from what has been collected before.
LevelCustomLosedEvent::LevelCustomLosedEvent(const LevelRecordSources& sources, const Json& customData)
    : AnalyticsEventRecord(Format("level_{0}_losed", sources.Global.GetCurrentLevel()),
                           LevelCustomLosedEventTable(sources, customData)) {}

LevelCustomQuitEvent::LevelCustomQuitEvent(const LevelRecordSources& sources, const Json& customData)
    : AnalyticsEventRecord(Format("level_{0}_quit", sources.Global.GetCurrentLevel()),
                           LevelCustomQuitEventTable(sources, customData)) {}

// From here on the names are fixed, and the level is told apart only by the "level_number"
// property.
LevelStartEvent::LevelStartEvent(const LevelRecordSources& sources)
    : AnalyticsEventRecord("level_start", LevelStartEventTable(sources)) {}

LevelWonEvent::LevelWonEvent(const LevelRecordSources& sources)
    : AnalyticsEventRecord("level_won", LevelWonEventTable(sources)) {}

LevelLosedEvent::LevelLosedEvent(const LevelRecordSources& sources)
    : AnalyticsEventRecord("level_losed", LevelLosedEventTable(sources)) {}

LevelQuitEvent::LevelQuitEvent(const LevelRecordSources& sources)
    : AnalyticsEventRecord("level_quit", LevelQuitEventTable(sources)) {}

// The event records report the position within the event as "level_number", so that number is
// meaningful only together with "event_id".
EventLevelStartEvent::EventLevelStartEvent(const LevelRecordSources& sources)
    : AnalyticsEventRecord("event_level_start", EventLevelStartEventTable(sources)) {}

EventLevelWonEvent::EventLevelWonEvent(const LevelRecordSources& sources)
    : AnalyticsEventRecord("event_level_won", EventLevelWonEventTable(sources)) {}

EventLevelLosedEvent::EventLevelLosedEvent(const LevelRecordSources& sources)
    : AnalyticsEventRecord("event_level_losed", EventLevelLosedEventTable(sources)) {}

EventLevelQuitEvent::EventLevelQuitEvent(const LevelRecordSources& sources)
    : AnalyticsEventRecord("event_level_quit", EventLevelQuitEventTable(sources)) {}

// The challenge records number their levels by the challenge level and add a serial number, both
// read from the global context.
ChallengeLevelStartEvent::ChallengeLevelStartEvent(const LevelRecordSources& sources)
    : AnalyticsEventRecord("challenge_level_start", ChallengeLevelStartEventTable(sources)) {}

ChallengeLevelWonEvent::ChallengeLevelWonEvent(const LevelRecordSources& sources)
    : AnalyticsEventRecord("challenge_level_won", ChallengeLevelWonEventTable(sources)) {}

ChallengeLevelLosedEvent::ChallengeLevelLosedEvent(const LevelRecordSources& sources)
    : AnalyticsEventRecord("challenge_level_losed", ChallengeLevelLosedEventTable(sources)) {}

ChallengeLevelQuitEvent::ChallengeLevelQuitEvent(const LevelRecordSources& sources)
    : AnalyticsEventRecord("challenge_level_quit", ChallengeLevelQuitEventTable(sources)) {}

}  // namespace Game
