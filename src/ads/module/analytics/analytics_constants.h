/*
 * Gathers the event names, property keys, user property names and enumerations used for reporting
 * ad watches. The structs hold nothing but static constants, so they act as scopes and need no
 * instance. The interstitial key set derives from the rewarded one, so a key added to the base can
 * be reached through both. AdType, AdNetworkState and AdNetworkSource each occur twice: as an
 * enumeration in the namespace and as a text key inside the key structs.
 */
#pragma once

namespace Torvane {

/// The reason recorded with a show, sent by name.
enum class AdNetworkState {
    // A ShowContext starts with this value and keeps it until a reason is set.
    UNKNOWN = 0,
    FEATURE_FLAG_DISABLED = 1,
    NO_INTERNET_REACHABLE = 2,
    IRONSOURCE_TURN = 3,
    AD_NETWORK_TURN = 4,
    IRONSOURCE_UNAVAILABLE = 5,
    PLAYER_IS_WHALE = 6,
};

enum class AdType { Interstitial = 0, RewardedVideo = 1 };

enum class AdNetworkSource { ad_module = 0, aroscop = 1, epom = 2 };

/// The module's product-analytics events and their property keys.
struct AmplitudeEvents {
    static constexpr const char* AdInterstitial = "ad_interstitial";
    static constexpr const char* AdRewardedVideo = "ad_rewarded_video";

    /// The keys of the rewarded event; the interstitial event has each of them too.
    struct AdRewardedVideoParams {
        static constexpr const char* DailyWatchCount = "daily_watch_count";
        // Inside this struct the bare name means this text and hides the enumeration, so code
        // there reaches the type as Torvane::AdType.
        static constexpr const char* AdType = "ad_type";
        static constexpr const char* AdPlacement = "ad_placement";
        static constexpr const char* CreativeId = "creative_id";
        static constexpr const char* CreativeType = "creative_type";
        static constexpr const char* AdCompanyId = "ad_company_id";
        static constexpr const char* AdSetId = "ad_set_id";
        static constexpr const char* AdModule = "ad_module";
        static constexpr const char* AdModuleVersion = "ad_module_version";
        static constexpr const char* AdNetwork = "ad_network";
        static constexpr const char* AdNetworkVersion = "ad_network_version";
        // The one key with a capital letter; JSON keys are case-sensitive, so "click" would be
        // another property.
        static constexpr const char* Click = "Click";
        static constexpr const char* LoadingError = "loading_error";
        static constexpr const char* AdConfigVersion = "ad_config_version";
        static constexpr const char* DailyCount = "daily_count";
        static constexpr const char* WeeklyCount = "weekly_count";
        static constexpr const char* AdNetworkTurn = "ad_network_turn";
        static constexpr const char* AdNetworkState = "ad_network_state";
        static constexpr const char* AdNetworkSource = "ad_network_source";
        static constexpr const char* IsErrorCode = "is_error_code";
        static constexpr const char* IsErrorDescription = "is_error_description";
    };

    struct AdInterstitialParams : AdRewardedVideoParams {
        static constexpr const char* OfflineMode = "offline_mode";
    };
};

/// Attribution milestones; the place is the kind's count of the host's watches.
struct AppsFlyerEvents {
    // A count of 25 gives "ad_interstitial_25"; the six milestones thus yield six names for each
    // kind.
    static constexpr const char* AdInterstitialFormat = "ad_interstitial_{0}";
    static constexpr const char* AdRewardedFormat = "ad_rewarded_video_{0}";
};

struct UserProperties {
    static constexpr const char* AdWatchedTotal = "ad_watched_total";
    static constexpr const char* AdInterstitialWatched = "ad_interstitial_watched";
    static constexpr const char* AdModuleInterstitialWatched = "ad_module_interstitial_watched";
    static constexpr const char* AdInterstitialWatchedOffline = "ad_interstitial_offline_watched";
    static constexpr const char* AdRewardedWatched = "ad_rewarded_watched";
    static constexpr const char* AdModuleRewardedWatched = "ad_module_rewarded_watched";
    static constexpr const char* AdModuleUserPaying = "ad_module_user_paying";
};

}  // namespace Torvane
