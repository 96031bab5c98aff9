#pragma once

#include <memory>
#include <optional>
#include <string>

#include "ads/common/ad_common_settings.h"
#include "ads/network/ad_network_settings.h"
#include "ads/network/i_ad_network.h"
#include "ads/network/remote/ad_source.h"

namespace Torvane {

/// Builds the in-house network's whole object graph, in a fixed order, from the three settings objects. The graph
/// lives as long as the returned network; a second call builds a second, independent one.
///
///     std::shared_ptr<IAdNetwork> network = AdNetworkFactory::Create(commonSettings, networkSettings, windowSettings);
///     network->ShowRewardedAd("level_end", [](CloseReason reason, const AdData& data) { ... });
class AdNetworkFactory {
public:
    /// An ad source's three sides, which must outlive the network.
    struct AdSource {
        IRequestManager* Requests = nullptr;
        IServiceManager* Service = nullptr;
        IServiceMonitor* Monitor = nullptr;
    };

    static std::shared_ptr<IAdNetwork> Create(const AdCommonSettings& commonSettings,
                                              const AdNetworkSettings& networkSettings,
                                              const AdWindowSettings& windowSettings);
    /// The same over another ad source than the native-ads one.
    static std::shared_ptr<IAdNetwork> Create(const AdCommonSettings& commonSettings,
                                              const AdNetworkSettings& networkSettings,
                                              const AdWindowSettings& windowSettings, const AdSource& source);

    /// The same from loose arguments; every one after the platform may be left out.
    static std::shared_ptr<IAdNetwork> Create(
        BackgroundMuteCallback backgroundMuteCallback, std::string platform, LogCallback logCallback = {},
        LogFormatCallback logFormatCallback = {}, LogExceptionCallback logExceptionCallback = {},
        ElevatedLogLevelTest isElevatedLogLevelEnabled = {}, ModeCallback isTestModeCallback = {},
        ModeCallback isDebugModeCallback = {}, std::optional<float> interstitialCloseButtonShowDelay = {},
        std::shared_ptr<IIpResolver> customIpResolver = {}, std::shared_ptr<IGeoResolver> customGeoResolver = {},
        std::shared_ptr<AdWindowManager> customAdWindowManager = {},
        AdvertisingTrackingEnabledCallback isAdvertisingTrackingEnabledCallback = {},
        std::optional<float> webRequestTimeOut = {}, std::optional<float> backgroundWebRequestTimeOut = {},
        UserIdCallback userIdCallback = {}, std::optional<std::string> adWindowTemplatePath = {},
        std::optional<bool> preloadWindows = {}, std::optional<bool> cacheWindows = {},
        std::optional<float> videoPrepareTimeOut = {}, std::optional<std::string> overrideAppStore = {},
        OpenUrlCallback customOpenUrlMethod = {}, IpResolvedCallback onIpResolved = {}, bool alwaysResolveIp = true,
        bool sendAmplitudeEvents = true);
};

}  // namespace Torvane
