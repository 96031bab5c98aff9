/*
 * Applies a batch of text rules to a player's counters and answers with the counters after it. The
 * present values are read first, each rule is worked out against them, and the result goes both to
 * the table and to the copy in memory that becomes the answer.
 */
#include "server/services/statistics.h"

#include "engine/data/numbers.h"
#include "server/backend/operation.h"

namespace Server {

namespace {

constexpr std::string_view SetRule = "SET#";
constexpr std::string_view IncrementRule = "INC#";

const Schema statisticsSchema("statistics", {R"(
    CREATE TABLE IF NOT EXISTS statistics (
        profile_id TEXT NOT NULL, name TEXT NOT NULL, value BIGINT NOT NULL, PRIMARY KEY (profile_id, name)))"});

/// Nothing for a rule that cannot be read or that overflows.
std::optional<std::int64_t> ApplyRule(std::string_view rule, std::int64_t value) {
    // The old value plays no part here: "SET#12" gives 12 whatever was stored.
    if (rule.starts_with(SetRule)) {
        return Engine::ParseInt64(rule.substr(SetRule.size()));
    }
    const auto step =
        rule.starts_with(IncrementRule) ? Engine::ParseInt64(rule.substr(IncrementRule.size())) : std::nullopt;
    // The sum lands in the function's own copy of value, so 4 with "INC#1" gives 5, and a sum past
    // 64 bits gives nothing.
    return step && !__builtin_add_overflow(value, *step, &value) ? std::optional(value) : std::nullopt;
}

/// {"statistics": {"level": "SET#12", "helpCount": "INC#1"}}
Json ProcessStatistics(const Call& call) {
    Json statistics = ReadStatistics(call, call.ProfileId);
    for (const auto& [name, rule] : call.RequireObject("statistics").Members()) {
        const std::optional<std::int64_t> value = ApplyRule(rule.AsString(), statistics.Get(name).AsInt64());
        // Each counts something or is a time, so none goes below 0.
        if (!value || *value < 0 || !statistics.Contains(name)) {
            throw BadArgument("statistics");
        }
        // The value is already final, so a conflict on player and name replaces the stored number
        // and adds nothing to it.
        call.Store.Run(
            "INSERT INTO statistics VALUES (?, ?, ?) ON CONFLICT (profile_id, name) DO UPDATE SET value = "
            "excluded.value",
            call.ProfileId, name, *value);
        statistics[name] = *value;
    }
    return Json::Object({{"statistics", statistics}});
}

const Operation processStatistics("statistics/process", ProcessStatistics);

}  // namespace

Json ReadStatistics(const Call& call, std::string_view profileId) {
    // These defaults also decide which names a player without rows may write, so a new statistic
    // has to be added here.
    Json statistics = Json::Object({{"level", 0}, {"medalCount", 0}, {"helpCount", 0}, {"lastActive", 0}});
    for (auto rows = call.Store.Query("SELECT name, value FROM statistics WHERE profile_id = ?", profileId);
         rows.Next();) {
        statistics[rows.Text(0)] = rows.Integer(1);
    }
    return statistics;
}

}  // namespace Server
