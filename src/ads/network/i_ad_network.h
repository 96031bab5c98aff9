#pragma once

#include <string>

#include "ads/network/ad_data.h"
#include "engine/device/system_language.h"

namespace Torvane {

/// The in-house ad network, as the maker's ad mediation module sees it.
class IAdNetwork {
public:
    virtual ~IAdNetwork() = default;

    /// The per-platform app config is available.
    virtual bool IsReadyToUse() = 0;
    /// "epom" while the native-ads service is used, else "aroscop".
    virtual std::string ServiceKey() const = 0;
    /// The outcome arrives through `onAdFinish`, exactly once: within this call when the show cannot start, else when
    /// the ad ends or its request fails.
    virtual void ShowInterstitialAd(const std::string& placementName, AdFinishCallback onAdFinish) = 0;
    virtual void ShowRewardedAd(const std::string& placementName, AdFinishCallback onAdFinish) = 0;
    virtual bool IsServiceAvailable(bool force = false) = 0;
    /// An ad of that kind is ready in the cache. Never starts a request.
    virtual bool IsInterstitialAdAvailable() = 0;
    virtual bool IsRewardedAdAvailable() = 0;
    virtual void RegisterIAP(double price) = 0;
    virtual void RegisterDLC(const std::string& id) = 0;
    /// Sets the ad window's language.
    virtual void OverrideLanguage(Engine::SystemLanguage language) = 0;
};

}  // namespace Torvane
