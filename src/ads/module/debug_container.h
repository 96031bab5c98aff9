#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Torvane {

/// What the ad mediation module reports of itself to developer tools: its switch, its configurations, every ad with
/// its files, the limits and the player's paying type.
struct DebugContainer {
    struct AdUnitResourceState {
        std::string FileName;
        /// The build carries the file.
        bool IsEmbedded = false;
        /// Only for a file that is not embedded and has a download record.
        std::optional<bool> IsDownloaded;
        /// "In progress", the last error, or "Download timer: 12.3" for a file that is not ready; else empty.
        std::string RequestState;
    };

    struct AdUnitState {
        std::string Id;
        /// "interstitial" or "rewarded_video".
        std::string Type;
        std::vector<AdUnitResourceState> Resources;
        /// None while the ad has not been tried.
        std::optional<bool> IsValid;
        /// The ad is the one that the choice would pick now.
        bool ShouldBeNext = false;
        /// Today's watches of this ad.
        int WatchCount = 0;
    };

    struct LimitsInfo {
        /// "Interstitial" or "Reward".
        std::string Type;
        int CurrentDayWatched = 0;
        int CurrentWeekWatched = 0;
    };

    bool IsFeatureEnabled = false;
    /// "remote" while the last configuration request applied one, else "local".
    std::string ConfigType;
    std::string ConfigVersion;
    std::string FallbackConfigVersion;
    std::vector<AdUnitState> AdUnits;
    /// Interstitials first.
    std::vector<LimitsInfo> Limits;
    std::string PlayerPayingType;
    bool IsPlayerWhale = false;
    std::optional<float> PlayerTotalMoneySpent;
};

}  // namespace Torvane
