#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class Json;
}

namespace Torvane {

/// How often the module's own ads of one kind may come, for one group of players.
struct AdRulesShowSettings {
    /// The next own ad is due once this many less one of the host's ads followed the day's last own ad.
    int NextShowCount = 5;
    /// Negative: no limit.
    int DailyLimit = 5;
    int WeeklyLimit = 20;
};

struct AdCommonRules {
    /// The day's first own ad is due once this many less one of the host's ads were watched that day.
    int FirstShowCount = 3;
    AdRulesShowSettings Normal;
    /// For a player who has paid.
    AdRulesShowSettings Paying;
};

struct InterstitialRules : AdCommonRules {
    /// Seconds before the close button of an own interstitial shows.
    float CloseButtonShowDelay = 5;
};

struct RewardRules : AdCommonRules {
    /// Seconds before the close button shows when an own interstitial stands in for a rewarded video.
    float FallbackShowDelay = 30;
};

/// One cross-promotion creative. The file names name files of the module's resource store.
struct AdCommonConfig {
    /// Unique within its list: the history, the choice and the validity flags are keyed by it.
    std::string Id;
    /// The advertised app; its creatives are never offered while it is installed.
    std::string AppId;
    std::string AppIcon;
    std::string AppTitle;
    std::string AppDescription;
    std::string Video;
    /// Opened when the player clicks the ad.
    std::string Url;
};

struct InterstitialConfig : AdCommonConfig {
    std::string Image;
};

/// Always a video.
struct RewardedConfig : AdCommonConfig {};

/// The ad module's configuration: its creatives and how often they may show. Shipped with the build, and refreshed
/// from the ad content server.
struct AdConfig {
    std::string Version;
    /// A player who spent more than this is a whale; negative: nobody is.
    float WhaleRevenue = -1;
    Torvane::InterstitialRules InterstitialRules;
    Torvane::RewardRules RewardedRules;
    std::vector<InterstitialConfig> Interstitials;
    std::vector<RewardedConfig> RewardedVideos;

    /// Members match by exact name; absent ones keep their defaults and others are ignored. Throws `Engine::JsonError`
    /// for text that is not an object of the right kinds.
    static AdConfig Parse(std::string_view json);
    static AdConfig FromJson(const Engine::Json& json);
};

}  // namespace Torvane
