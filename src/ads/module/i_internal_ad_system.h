#pragma once

#include <string>

#include "ads/module/analytics/ad_system_analytics.h"
#include "ads/module/i_ad_system.h"

namespace Torvane {

class IAdUnitState;

/// One show of an interstitial, as its handler hands it back at the close.
struct InterstitialShowRequest {
    std::string PlacementName;
    bool TrackInHistory = false;
    bool IsThirdPartyAdsAvailable = false;
    /// The ad came from the shipped configuration, after a failed show.
    bool IsFallbackConfigUsed = false;
    /// The interstitial stands in for a rewarded video.
    bool AsRewardedVideoFallback = false;
};

/// One show of a rewarded video.
struct RewardedShowRequest {
    std::string PlacementName;
    bool TrackInHistory = false;
    bool IsThirdPartyAdsAvailable = false;
};

/// What the module's ad-unit handlers call back into while the ad window shows one of its ads.
class IInternalAdSystem : public IAdSystem {
public:
    /// Seconds, from the shipped configuration's rules when the ad came from it.
    virtual float GetCloseInterstitialButtonShowDelay(bool isFallbackConfigUsed) const = 0;
    virtual float GetCloseRewardedVideoFallbackDelay(bool isFallbackConfigUsed) const = 0;
    /// The player clicked the ad.
    virtual void ConsumeAdUnit(const IAdUnitState& adUnit) = 0;
    virtual void ChangeBackgroundSoundMute(bool isMuted) = 0;
    virtual void SendInterstitialAdClosedAnalyticsEvents(const IAdUnitState& unitState, int clickCount,
                                                         bool loadingError, bool isOfflineWatch,
                                                         const ShowContext& show) = 0;
    /// Ends an interstitial show: releases the window when asked, then fires the closed event, or after a loading
    /// error tries one fallback interstitial from the shipped configuration.
    virtual void CloseInterstitialWindow(const InterstitialShowRequest& request, bool loadingError,
                                         bool withVideoFallbackReward, bool releaseWindow) = 0;
    virtual void SendRewardedClosedAnalyticsEvents(const IAdUnitState& unitState, int clickCount,
                                                   const Engine::Json& customData, bool loadingError,
                                                   const ShowContext& show) = 0;
    /// The same for a rewarded video; its fallback is an interstitial that stands in for it.
    virtual void CloseRewardedWindow(const RewardedShowRequest& request, bool withReward, bool loadingError,
                                     bool releaseWindow) = 0;
};

}  // namespace Torvane
