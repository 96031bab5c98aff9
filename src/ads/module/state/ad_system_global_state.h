#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/json.h"

namespace Torvane {

/// One watched ad.
struct DailyHistoryEntry {
    /// The module's own ad; empty for in-house network and third-party watches.
    std::string Id;
    /// Shown by the host's other mediation.
    bool IsThirdParty = false;
    bool IsOffline = false;
    std::string Placement;

    bool operator==(const DailyHistoryEntry&) const = default;
};

/// The watches of one ad kind.
struct AdHistory {
    /// Today's, oldest first.
    std::vector<DailyHistoryEntry> CurrentDayEntries;
    /// This week's, today's included, oldest first.
    std::vector<DailyHistoryEntry> CurrentWeekEntries;
    /// Of earlier days.
    int32_t TotalInternalCount = 0;
    int32_t TotalInternalOfflineCount = 0;
    int32_t TotalThirdPartyCount = 0;

    bool operator==(const AdHistory&) const = default;
};

/// The player's watch history, which follows the player's save.
struct AdSystemGlobalState {
    /// The day of the day lists: seconds from 1970-01-01 to its midnight.
    int64_t CurrentDay = 0;
    AdHistory InterstitialHistory;
    AdHistory RewardedHistory;
    /// Watches counted before the module existed.
    int32_t TotalThirdPartyBaseCount = 0;

    bool operator==(const AdSystemGlobalState&) const = default;

    /// One object without white space, its members in the order above.
    std::string ToJson() const;
    /// Missing members keep their initial values and unknown ones are ignored. Throws `Engine::JsonError`.
    static AdSystemGlobalState Parse(std::string_view json);
};

}  // namespace Torvane
