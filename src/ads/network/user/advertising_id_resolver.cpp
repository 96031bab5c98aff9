#include "ads/network/user/advertising_id_resolver.h"

#include "ads/common/ad_common_settings.h"
#include "ads/network/ad_network_settings.h"
#include "ads/network/config/app_config_provider.h"
#include "ads/network/user/advertising_id_resolvers.h"

namespace Torvane {

AdvertisingIdResolver::AdvertisingIdResolver(const AdCommonSettings& commonSettings,
                                             const AdNetworkSettings& networkSettings,
                                             AppConfigProvider& appConfigProvider, const std::string& platform,
                                             INativeAdvertisingIds* nativeIds)
    : _commonSettings(commonSettings), _networkSettings(networkSettings), _appConfigProvider(appConfigProvider) {
    _platformResolver = CreatePlatformResolver(platform, nativeIds);
}

void AdvertisingIdResolver::DetectAdvertisingId(AdvertisingIdCallback callback) {
    _commonSettings.Log(LogType::Log, "Torvane.AdvertisingIdResolver.DetectAdvertisingId: called");
    if (_platformResolver) {
        _commonSettings.Log(LogType::Log,
                            "Torvane.AdvertisingIdResolver.DetectAdvertisingId: platform resolver is set, use it");
        _platformResolver->DetectAdvertisingId(std::move(callback));
        return;
    }
    _commonSettings.Log(LogType::Log,
                        "Torvane.AdvertisingIdResolver.DetectAdvertisingId: no platform resolver, use empty fallback");
    callback("");
}

std::unique_ptr<IAdvertisingIdResolver> AdvertisingIdResolver::CreatePlatformResolver(
    const std::string& platform, INativeAdvertisingIds* nativeIds) {
    _commonSettings.Log(LogType::Log, "Torvane.AdvertisingIdResolver.CreatePlatformResolver: called");
    if (_networkSettings.UserIdCallback()) {
        _commonSettings.Log(LogType::Log,
                            "Torvane.AdvertisingIdResolver.CreatePlatformResolver: use custom UserID callback");
        return std::make_unique<CustomAdvertisingIdResolver>(_commonSettings, _networkSettings);
    }
    _commonSettings.Log(
        LogType::Log,
        "Torvane.AdvertisingIdResolver.CreatePlatformResolver: use default platform resolvers if suitable");
    if (platform == EditorPlatform) {
        return std::make_unique<EditorAdvertisingIdResolver>(_commonSettings);
    }
    if (platform == MacOsPlatform) {
        return std::make_unique<MacOsAdvertisingIdResolver>(_commonSettings);
    }
    if (platform == WindowsStorePlatform) {
        return std::make_unique<MicrosoftStoreAdvertisingIdResolver>(_commonSettings);
    }
    // The phones' services come with their ports; a build without them has no source.
    if (platform == IosPlatform && nativeIds) {
        return std::make_unique<IOSAdvertisingIdResolver>(_commonSettings, _networkSettings, *nativeIds);
    }
    if (platform == AndroidPlatform && nativeIds) {
        return CreateAndroidAdvertisingIdResolver(*nativeIds);
    }
    _commonSettings.Log(LogType::Log,
                        "Torvane.AdvertisingIdResolver.CreatePlatformResolver: no suitable platform resolver");
    return nullptr;
}

std::unique_ptr<IAdvertisingIdResolver> AdvertisingIdResolver::CreateAndroidAdvertisingIdResolver(
    INativeAdvertisingIds& nativeIds) {
    if (_appConfigProvider.IsConfigAvailable()) {
        const std::string appStore = GetAppStore();
        _commonSettings.LogFormat(
            LogType::Log,
            "Torvane.AdvertisingIdResolver.CreateAndroidAdvertisingIdResolver: platform: {0}, appStore: {1}",
            {_networkSettings.Platform(), appStore});
        if (appStore == "Amazon") {
            return std::make_unique<AmazonAndroidAdvertisingIdResolver>(_commonSettings, nativeIds);
        }
    } else {
        _commonSettings.Log(LogType::Log,
                            "Torvane.AdvertisingIdResolver.CreateAndroidAdvertisingIdResolver: no config available, "
                            "use default resolver");
    }
    _commonSettings.Log(LogType::Log,
                        "Torvane.AdvertisingIdResolver.CreateDefaultAndroidAdvertisingIdResolver: called");
    return std::make_unique<AndroidAdvertisingIdResolver>(_commonSettings, nativeIds);
}

std::string AdvertisingIdResolver::GetAppStore() {
    const std::optional<std::string>& overrideAppStore = _networkSettings.OverrideAppStore();
    if (overrideAppStore && !overrideAppStore->empty()) {
        _commonSettings.LogFormat(LogType::Log,
                                  "Torvane.AdvertisingIdResolver.GetAppStore: use override app store: {0}",
                                  {*overrideAppStore});
        return *overrideAppStore;
    }
    const std::string& appStore = _appConfigProvider.CurrentConfig()->AppStore;
    _commonSettings.LogFormat(LogType::Log, "Torvane.AdvertisingIdResolver.GetAppStore: use app store from config: {0}",
                              {appStore});
    return appStore;
}

}  // namespace Torvane
