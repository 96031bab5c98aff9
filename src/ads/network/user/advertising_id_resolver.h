#pragma once

#include <memory>
#include <string>

#include "ads/network/user/i_advertising_id_resolver.h"

namespace Torvane {

class AdCommonSettings;
class AdNetworkSettings;
class AppConfigProvider;
class INativeAdvertisingIds;

/// Chooses, once, the source of the advertising id for the platform that runs, and asks it. The host's user id wins
/// everywhere; a platform without a source (the desktops, this one among them) answers the empty id.
///
///     AdvertisingIdResolver resolver(common, network, appConfig, Engine::Device::Facts().Platform);
///     resolver.DetectAdvertisingId([](const std::string& id) { ... });
class AdvertisingIdResolver {
public:
    /// The platform names that have a source.
    static constexpr const char* EditorPlatform = "Editor";
    static constexpr const char* MacOsPlatform = "macOS";
    static constexpr const char* IosPlatform = "iOS";
    static constexpr const char* AndroidPlatform = "Android";
    static constexpr const char* WindowsStorePlatform = "WindowsStore";

    /// `nativeIds` are the phone's own services; without them the phone platforms have no source.
    AdvertisingIdResolver(const AdCommonSettings& commonSettings, const AdNetworkSettings& networkSettings,
                          AppConfigProvider& appConfigProvider, const std::string& platform,
                          INativeAdvertisingIds* nativeIds = nullptr);

    /// Without a platform source, answers the empty text at once.
    void DetectAdvertisingId(AdvertisingIdCallback callback);

    bool HasPlatformResolver() const { return _platformResolver != nullptr; }

private:
    std::unique_ptr<IAdvertisingIdResolver> CreatePlatformResolver(const std::string& platform,
                                                                   INativeAdvertisingIds* nativeIds);
    std::unique_ptr<IAdvertisingIdResolver> CreateAndroidAdvertisingIdResolver(INativeAdvertisingIds& nativeIds);
    std::string GetAppStore();

    const AdCommonSettings& _commonSettings;
    const AdNetworkSettings& _networkSettings;
    AppConfigProvider& _appConfigProvider;
    std::unique_ptr<IAdvertisingIdResolver> _platformResolver;
};

}  // namespace Torvane
