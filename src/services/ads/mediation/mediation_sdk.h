#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/base/event.h"

namespace Services {

/// The audience that the service buckets the player into.
struct MediationSegment {
    std::string Name;
    /// 1 for a player who has paid, else 0.
    int IsPaying = 0;
};

/// The service's log levels, from the quietest.
enum class MediationLogLevel { None = 0, Error = 1, Warning = 2, Info = 3, Debug = 4, Verbose = 5 };

/// Why the ad-quality component could not start.
struct AdQualityInitError {
    std::string Name;
    std::string Message;
};

struct AdQualityConfig {
    std::string UserId;
    bool IsTestMode = false;
    MediationLogLevel LogLevel = MediationLogLevel::Info;
    std::function<void()> OnInitSuccess;
    std::function<void(const AdQualityInitError& error)> OnInitFailed;
};

/// Why a show did not happen.
struct MediationError {
    int Code = 0;
    std::string Description;
};

/// The service's placement record that comes with a reward.
struct MediationPlacement {
    std::string Name;
    std::string RewardName;
    int RewardAmount = 0;
};

/// The service's record of one paid impression. Every field may be empty.
struct MediationImpression {
    std::string AuctionId;
    std::string AdUnit;
    std::string Country;
    std::string Ab;
    std::string SegmentName;
    std::string Placement;
    std::string AdNetwork;
    std::string InstanceName;
    std::string InstanceId;
    std::optional<double> Revenue;
    std::string Precision;
    std::optional<double> LifetimeRevenue;
    std::string EncryptedCpm;
    std::optional<int> ConversionValue;
    /// The whole record as the service sent it.
    std::string AllData;
};

enum class MediationAdKind { Interstitial, RewardedVideo };

/// What one ad of the service puts on screen. Every link is http or https.
struct MediationCreative {
    std::string AdId;
    std::string Title;
    std::string Description;
    std::string VideoUrl;
    std::string IconUrl;
    /// Where a click on the ad leads.
    std::string ClickUrl;
};

enum class MediationShowOutcome {
    Completed,  ///< Watched to the end, then closed.
    Closed,     ///< Closed before the end.
    Failed,     ///< Could not be shown.
};

/// Where the service's ads appear: the host draws them, since the service has no screen of its own here.
class IMediationAdDisplay {
public:
    virtual ~IMediationAdDisplay() = default;

    /// `onStarted` runs when the ad is on screen, `onEnded` once, when it has gone.
    virtual void Show(const MediationCreative& creative, MediationAdKind kind, std::function<void()> onStarted,
                      std::function<void(MediationShowOutcome outcome)> onEnded) = 0;
};

/// The events of the service, all on the main thread.
struct MediationEvents {
    Engine::Event<> InterstitialShowSucceeded;
    Engine::Event<MediationError> InterstitialShowFailed;
    Engine::Event<> InterstitialClosed;
    Engine::Event<MediationError> RewardedVideoShowFailed;
    Engine::Event<MediationPlacement> RewardedVideoRewarded;
    Engine::Event<> RewardedVideoClosed;
    Engine::Event<MediationImpression> ImpressionSucceeded;
};

/// The outside ad mediation service, as the game's adapter uses it: set-up, loading and showing of ads, the ad-quality
/// component, and the show and impression events.
///
///     sdk.Init(appKey);
///     sdk.LoadRewardedVideo();
///     ... later, once `IsRewardedVideoAvailable()`:
///     sdk.GetEvents().RewardedVideoRewarded.Add(this, &Listener::OnRewarded);
///     sdk.ShowRewardedVideo();
class IMediationSdk {
public:
    virtual ~IMediationSdk() = default;

    // Set-up
    virtual std::string GetPluginVersion() const = 0;
    virtual void SetSegment(const MediationSegment& segment) = 0;
    /// Logs what the service finds amiss in its set-up.
    virtual void ValidateIntegration() = 0;
    virtual void Init(const std::string& appKey) = 0;
    virtual void SetMetaData(const std::string& key, const std::string& value) = 0;
    virtual void InitAdQuality(const std::string& appKey, AdQualityConfig config) = 0;

    // Ads
    virtual bool IsRewardedVideoAvailable() const = 0;
    virtual bool IsInterstitialReady() const = 0;
    virtual void LoadRewardedVideo() = 0;
    virtual void LoadInterstitial() = 0;
    /// A rewarded video of the service's demand-only kind, for one instance of a network.
    virtual void LoadDemandOnlyRewardedVideo(const std::string& instanceId) = 0;
    virtual void ShowRewardedVideo() = 0;
    virtual void ShowInterstitial() = 0;
    virtual void OnApplicationPause(bool isPaused) = 0;

    virtual MediationEvents& GetEvents() = 0;
};

}  // namespace Services
