#pragma once

#include <functional>
#include <memory>
#include <string>

#include "ads/network/exchange/bid_request.h"
#include "ads/network/remote/ad_records.h"

namespace Torvane {

class AdCommonSettings;
class AdNetworkSettings;
class AppConfigProvider;
class DeviceDetector;
class IGeoResolver;
class IIpResolver;
class ResolutionProvider;
class UserAgentProvider;
class UserDetector;

/// Builds the exchange source's bid requests from what the network knows of the user, the device and the app.
///
///     dtoFactory.CreateRewardedAdRequest("level_end", timer, [this](AdRequestData data) { Send(data); });
class DtoFactory {
public:
    using DtoCreatedCallback = std::function<void(AdRequestData data)>;

    /// The creative's size, by the screen's orientation.
    static constexpr int LongSide = 1920;
    static constexpr int ShortSide = 1080;
    /// Milliseconds the exchange may take.
    static constexpr int MaxResponseMilliseconds = 2000;

    DtoFactory(const AdCommonSettings& commonSettings, const AdNetworkSettings& networkSettings,
               const IGeoResolver& geoResolver, const IIpResolver& ipResolver, const DeviceDetector& deviceDetector,
               UserDetector& userDetector, const UserAgentProvider& userAgentProvider,
               const ResolutionProvider& resolutionProvider, AppConfigProvider& appConfigProvider);

    /// Refreshes the advertising id first; the request is built once it has answered.
    void CreateInterstitialAdRequest(const std::string& placementName, std::shared_ptr<RequestTimer> requestTimer,
                                     DtoCreatedCallback onDtoCreated);
    void CreateRewardedAdRequest(const std::string& placementName, std::shared_ptr<RequestTimer> requestTimer,
                                 DtoCreatedCallback onDtoCreated);

    /// A banner and a skippable video.
    OpenRtb::BidRequest CreateInterstitialDto(const std::string& placementName);
    /// An unskippable, rewarded video only.
    OpenRtb::BidRequest CreateRewardedAdDto(const std::string& placementName);

private:
    struct CreativeResolution {
        int Width = 0;
        int Height = 0;
    };

    OpenRtb::BidRequest CreateCommonRequest(const std::string& placementName, std::optional<OpenRtb::Banner> banner,
                                            std::optional<OpenRtb::Video> video);
    OpenRtb::Banner CreateBanner() const;
    OpenRtb::Video CreateVideo(bool isRewarded) const;
    OpenRtb::App CreateApp(const std::string& placementName);
    OpenRtb::Device CreateDevice() const;
    CreativeResolution GetCreativeResolution() const;

    const AdCommonSettings& _commonSettings;
    const AdNetworkSettings& _networkSettings;
    const IGeoResolver& _geoResolver;
    const IIpResolver& _ipResolver;
    const DeviceDetector& _deviceDetector;
    UserDetector& _userDetector;
    const UserAgentProvider& _userAgentProvider;
    const ResolutionProvider& _resolutionProvider;
    AppConfigProvider& _appConfigProvider;
};

}  // namespace Torvane
