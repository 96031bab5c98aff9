/*
 * Assembles bid requests in two stages: the user detector is refreshed, and its callback then
 * builds the payload and hands it to the caller. Interstitials offer a banner and a video,
 * rewarded ads a video alone, and both pass through CreateCommonRequest for the app, device, user
 * and auction fields. The advertising id and the tracking limit are read from the user detector
 * during assembly, so calling the Dto methods directly uses whatever it holds at that moment.
 */
#include "ads/network/exchange/dto_factory.h"

#include "ads/common/ad_common_settings.h"
#include "ads/common/resolution_provider.h"
#include "ads/network/ad_network_settings.h"
#include "ads/network/config/app_config_provider.h"
#include "ads/network/i_geo_resolver.h"
#include "ads/network/i_ip_resolver.h"
#include "ads/network/user/device_detector.h"
#include "ads/network/user/user_agent_provider.h"
#include "ads/network/user/user_detector.h"
#include "engine/runtime/random.h"

namespace Torvane {

using namespace OpenRtb;

// The collaborators are kept by reference, so they must outlive the factory. They are queried when
// a request is built, so a rotated screen or a newly loaded config shows up in the next request.
DtoFactory::DtoFactory(const AdCommonSettings& commonSettings, const AdNetworkSettings& networkSettings,
                       const IGeoResolver& geoResolver, const IIpResolver& ipResolver,
                       const DeviceDetector& deviceDetector, UserDetector& userDetector,
                       const UserAgentProvider& userAgentProvider, const ResolutionProvider& resolutionProvider,
                       AppConfigProvider& appConfigProvider)
    : _commonSettings(commonSettings),
      _networkSettings(networkSettings),
      _geoResolver(geoResolver),
      _ipResolver(ipResolver),
      _deviceDetector(deviceDetector),
      _userDetector(userDetector),
      _userAgentProvider(userAgentProvider),
      _resolutionProvider(resolutionProvider),
      _appConfigProvider(appConfigProvider) {}

void DtoFactory::CreateInterstitialAdRequest(const std::string& placementName,
                                             std::shared_ptr<RequestTimer> requestTimer,
                                             DtoCreatedCallback onDtoCreated) {
    // The name is captured by copy because the caller's string may be gone when the refresh
    // answers. The factory is captured as a bare pointer and must still exist then.
    _userDetector.Refresh([this, placementName, requestTimer, onDtoCreated] {
        onDtoCreated({.AdType = "Interstitial",
                      .PlacementName = placementName,
                      .IsRewardedAd = false,
                      .Payload = CreateInterstitialDto(placementName),
                      .RequestTimer = requestTimer});
    });
}

void DtoFactory::CreateRewardedAdRequest(const std::string& placementName, std::shared_ptr<RequestTimer> requestTimer,
                                         DtoCreatedCallback onDtoCreated) {
    _userDetector.Refresh([this, placementName, requestTimer, onDtoCreated] {
        // The payload is built inside the callback, after the refresh; building it before would
        // read the earlier advertising id.
        onDtoCreated({.AdType = "RewardedVideo",
                      .PlacementName = placementName,
                      .IsRewardedAd = true,
                      .Payload = CreateRewardedAdDto(placementName),
                      .RequestTimer = requestTimer});
    });
}

BidRequest DtoFactory::CreateInterstitialDto(const std::string& placementName) {
    return CreateCommonRequest(placementName, CreateBanner(), CreateVideo(false));
}

BidRequest DtoFactory::CreateRewardedAdDto(const std::string& placementName) {
    // With no banner passed, the request carries a single impression, "video".
    return CreateCommonRequest(placementName, std::nullopt, CreateVideo(true));
}

// Each argument that holds a value becomes one impression. If both were empty, the request would
// carry an empty impression list.
BidRequest DtoFactory::CreateCommonRequest(const std::string& placementName, std::optional<Banner> banner,
                                           std::optional<Video> video) {
    BidRequest request;
    // A new GUID for each call keeps two requests for the same placement apart.
    request.id = Engine::Random::NewGuid().ToString();
    // The list is optional and starts absent, so it has to be created before anything is pushed
    // through it.
    request.imp.emplace();
    if (banner) {
        request.imp->push_back({.id = "banner",
                                .banner = std::move(banner),
                                .instl = InstlMode::InterstitialOrFullScreen,
                                .secure = SecureMode::Secure});
    }
    if (video) {
        // In OpenRTB a bid's impid repeats the impression's id, so "banner" and "video" tell which
        // one was won. They stay unique because a request holds at most one of each.
        request.imp->push_back({.id = "video",
                                .video = std::move(video),
                                .instl = InstlMode::InterstitialOrFullScreen,
                                .secure = SecureMode::Secure});
    }
    request.app = CreateApp(placementName);
    request.device = CreateDevice();
    // The same advertising id also goes out as the device's ifa, so the two should change
    // together.
    request.user = User{.id = _userDetector.AdvertisingId()};
    const ModeCallback& isTestMode = _networkSettings.IsTestModeCallback();
    // The callback is tested before it is called, as it may be unset; an unset callback means live
    // mode.
    request.test = isTestMode && isTestMode() ? TestMode::TestMode : TestMode::LiveMode;
    request.tmax = MaxResponseMilliseconds;
    request.cur = std::vector<std::string>{"USD"};
    request.source = Source{};
    request.at = AtMode::FirstPrice;
    return request;
}

Banner DtoFactory::CreateBanner() const {
    const CreativeResolution resolution = GetCreativeResolution();
    return {.format = std::vector<Format>{{.w = resolution.Width, .h = resolution.Height}},
            .mimes = std::vector<std::string>{"jpg", "jpeg", "png"},
            .api = std::vector<ApiMode>{ApiMode::MRAID_1, ApiMode::MRAID_2, ApiMode::MRAID_3}};
}

Video DtoFactory::CreateVideo(bool isRewarded) const {
    // Banner and video take their size from the same helper, so both impressions of an
    // interstitial follow the screen's orientation.
    const CreativeResolution resolution = GetCreativeResolution();
    return {.mimes = std::vector<std::string>{"video/mp4"},
            .protocols = std::vector<VideoFormat>{VideoFormat::VAST_2_0, VideoFormat::VAST_3_0,
                                                  VideoFormat::VAST_2_0_Wrapper, VideoFormat::VAST_3_0_Wrapper},
            .w = resolution.Width,
            .h = resolution.Height,
            .placement = VideoPlacementType::InterstitialOrSliderOrFloating,
            .linearity = VideoLinearity::LinearOrInStream,
            .skip = isRewarded ? SkipMode::No : SkipMode::Yes,
            .boxingallowed = BoxingAllowedMode::Yes,
            .playbackmethod = std::vector<VideoPlaybackMethod>{VideoPlaybackMethod::PageLoadSoundOn},
            .pos = AdPosition::FullScreen,
            .api = std::vector<ApiMode>{ApiMode::VPAID_2_0},
            .ext = VideoExt{.rewarded = isRewarded ? RewardedMode::Yes : RewardedMode::No}};
}

App DtoFactory::CreateApp(const std::string& placementName) {
    App app{.id = placementName};
    const std::optional<AdAppConfig>& config = _appConfigProvider.CurrentConfig();
    if (!config) {
        // A missing config does not stop the request: it is logged, and the app goes out with the
        // placement name as its id but without a bundle.
        _commonSettings.LogFormat(LogType::Error, "Torvane.DtoFactory.CreateApp: no config provided for platform '{0}'",
                                  {_networkSettings.Platform()});
        return app;
    }
    app.bundle = config->Bundle;
    return app;
}

Device DtoFactory::CreateDevice() const {
    // The detector's device type is cast with no check or mapping, so its numbers must match those
    // of OpenRtbDeviceType.
    Device device{.ua = _userAgentProvider.UserAgent(),
                  .geo = Geo{.country = _geoResolver.CountryCode()},
                  .lmt = _userDetector.IsAdvertisingTrackingLimited() ? LmtMode::Limited : LmtMode::Unrestricted,
                  .devicetype = static_cast<OpenRtbDeviceType>(_deviceDetector.DeviceType()),
                  .model = _deviceDetector.Model(),
                  .os = _deviceDetector.OperationSystem(),
                  .ifa = _userDetector.AdvertisingId()};
    // An unknown address leaves the field absent instead of sending an empty string.
    if (const std::string ip = _ipResolver.IP(); !ip.empty()) {
        device.ip = ip;
    }
    return device;
}

DtoFactory::CreativeResolution DtoFactory::GetCreativeResolution() const {
    const Engine::Rect screen = _resolutionProvider.CurrentResolution();
    // Only the orientation counts, not the real size: 2400x1080 gives 1920x1080, and 800x1280
    // gives 1080x1920. A square screen fails the strict comparison and is treated as portrait.
    if (screen.Width() > screen.Height()) {
        return {.Width = LongSide, .Height = ShortSide};
    }
    return {.Width = ShortSide, .Height = LongSide};
}

}  // namespace Torvane
