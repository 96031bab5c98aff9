#pragma once

#include <functional>
#include <optional>
#include <string>

#include "ads/mediation/ad_error.h"
#include "ads/module/ad_closed_event.h"
#include "ads/module/debug_container.h"
#include "engine/data/json.h"
#include "engine/device/system_language.h"

namespace Torvane {

using InterstitialAdClosedEvent = AdClosedEvent<>;
/// Its subscribers learn whether the reward was earned.
using RewardedVideoClosedEvent = AdClosedEvent<bool>;
/// Gives the analytics properties of a rewarded show, as an object.
using EventPropertiesCallback = std::function<Engine::Json()>;

/// The maker's ad mediation module as its host sees it: its own cross-promotion ads and the in-house network's, the
/// watch history with its limits, and the watch events.
///
/// The host makes it with `AdSystemFactory::Create`, subscribes to the closed events, calls `Init`, then
/// `LoadGlobalState` with what its `SaveCallback` kept, and shows one ad at a time: a show that starts (answers true)
/// ends with exactly one closed event, later; one that does not start fires none. At the end the host unsubscribes and
/// calls `Destroy`. Everything runs on the main thread.
class IAdSystem {
public:
    virtual ~IAdSystem() = default;

    /// Every watch ever counted, those from before the module included.
    virtual int TotalAdWatchedCount() const = 0;
    /// The module's own and the host's other interstitial watches.
    virtual int TotalAdInterstitialWatchedCount() const = 0;
    virtual int TotalAdRewardedWatchedCount() const = 0;
    virtual bool IsAdNetworkReadyToUse() = 0;
    virtual bool IsAdNetworkServiceAvailable() = 0;

    /// The host subscribes and unsubscribes here.
    virtual InterstitialAdClosedEvent& OnInterstitialAdClosedEvent() = 0;
    /// Also fired for an interstitial that stood in for a rewarded video.
    virtual RewardedVideoClosedEvent& OnRewardedVideoClosedEvent() = 0;

    /// Replaces the watch history with the host's saved JSON; empty text changes nothing.
    virtual void LoadGlobalState(const std::string& json) = 0;
    virtual void Init() = 0;
    virtual void Destroy() = 0;
    /// Asks for the remote configuration now.
    virtual void LoadInterstitial() = 0;

    virtual bool IsInterstitialReady() = 0;
    virtual bool IsRewardedVideoReady() = 0;
    /// Whether the next interstitial is the module's turn rather than the host's other mediation's.
    virtual bool ShouldShowNextInterstitial() = 0;
    virtual bool ShouldShowNextRewardedVideo() = 0;

    /// True when a show started; its end comes through the interstitial closed event.
    virtual bool TryShowInterstitial(const std::string& placementName, bool trackInHistory,
                                     bool isThirdPartyAdsAvailable, const std::optional<AdError>& error) = 0;
    /// Shows that ad of the active configuration without any readiness, limit or turn check.
    virtual void ForceShowInterstitial(const std::string& id) = 0;
    virtual void ForceShowAdNetworkInterstitialAd() = 0;
    /// True when a show started; its end comes through the rewarded closed event.
    virtual bool TryShowRewardedVideo(const std::string& placementName, bool trackInHistory,
                                      bool isThirdPartyAdsAvailable, EventPropertiesCallback eventProperties,
                                      const std::optional<AdError>& error) = 0;
    virtual void ForceShowRewardedVideo(const std::string& id) = 0;
    virtual void ForceShowAdNetworkRewardedAd() = 0;

    /// The host's other mediation showed an ad.
    virtual void TrackThirdPartyInterstitialWatched(const std::string& placementName) = 0;
    virtual void TrackThirdPartyRewardedWatched(const std::string& placementName) = 0;
    /// Takes over the counts that the host kept before the module existed.
    virtual void MigrateUserProperties(int adInterstitialWatched, int adRewardedWatched, int totalWatched) = 0;
    /// `impressionData` is an object of properties, empty when the host has none. Track the watch first.
    virtual void SendThirdPartyInterstitialWatchEvents(const std::string& placementName,
                                                       const Engine::Json& impressionData,
                                                       const std::optional<AdError>& error) = 0;
    virtual void SendThirdPartyRewardedWatchEvents(const std::string& placementName, const Engine::Json& impressionData,
                                                   const std::optional<AdError>& error) = 0;
    virtual DebugContainer CollectDebugInfo() = 0;

    /// These reach the in-house network only while it is enabled.
    virtual void RegisterIAP(double price) = 0;
    virtual void RegisterDLC(const std::string& id) = 0;
    virtual void OverrideLanguage(Engine::SystemLanguage language) = 0;
};

}  // namespace Torvane
