#pragma once

#include <any>
#include <functional>
#include <string>

#include "ads/network/ad_data.h"
#include "ads/network/remote/ad_records.h"
#include "engine/assets/asset.h"
#include "engine/graphics/sprite.h"

namespace Torvane {

/// The payload is the source's parsed answer.
using AdResponseCallback = std::function<void(const AdResponse& response, const std::any& payload)>;
using CompleteAdResponseCallback = std::function<void(const CompleteAdResponse& response)>;
/// Empty on failure.
using TextureLoadedCallback = std::function<void(Engine::Asset<Engine::Sprite> texture)>;
using FileLoadedCallback = std::function<void(bool success, const ErrorDto& error)>;

/// An ad source: requests an ad for a placement and loads its media. Exactly one of the two callbacks follows, normally
/// in a later frame: `onCompleteAdReady` with a response that is not cached, or `onAdError` with the close reason and
/// `AdData::ErrorWithResponse`. The source records "full_request_time" in the request's timer.
class IServiceManager {
public:
    virtual ~IServiceManager() = default;

    virtual void ProcessInterstitialAdRequest(AdRequest request, AdFinishCallback onAdError,
                                              CompleteAdResponseCallback onCompleteAdReady) = 0;
    virtual void ProcessRewardedAdRequest(AdRequest request, AdFinishCallback onAdError,
                                          CompleteAdResponseCallback onCompleteAdReady) = 0;
};

/// The source's requests to its ad server and beacons.
class IRequestManager {
public:
    virtual ~IRequestManager() = default;

    /// The callback always comes, with a response of status `Success`, `Empty` or `Error`.
    virtual void SendRequest(AdRequestData request, AdResponseCallback onRequestDone) = 0;
    /// Fires the impression beacon.
    virtual void LoadImpressionImage(const std::string& imageUrl, std::function<void(bool success)> onCompleted) = 0;
    /// Fires the click beacon.
    virtual void SendClickTrackingRequest(const std::string& url) = 0;
};

/// Whether the source's ad server is up.
class IServiceMonitor {
public:
    virtual ~IServiceMonitor() = default;

    virtual bool IsServiceAvailable(bool force) = 0;
};

}  // namespace Torvane
