#pragma once

#include <optional>
#include <string>

#include "ads/network/config/ad_app_config.h"

namespace Torvane {

class AdCommonSettings;
class AdNetworkSettings;

/// The app table's entry for the running platform, read from the build's resource on first use.
class AppConfigProvider {
public:
    /// Where the app table ships among the build's resources.
    static constexpr const char* ResourcePath = "QuellonAdNetwork/adNetworkRuntimeConfig";

    AppConfigProvider(const AdCommonSettings& commonSettings, const AdNetworkSettings& networkSettings);

    /// Nothing when the table, the platform's entry or its required fields are missing. Loaded at most once.
    const std::optional<AdAppConfig>& CurrentConfig();
    bool IsConfigAvailable() { return CurrentConfig().has_value(); }
    const std::string& CurrentPlatform() const;

    /// Reads an app table's text; nothing when it is not one (logged).
    static std::optional<RuntimeConfig> ParseRuntimeConfig(const std::string& text,
                                                           const AdCommonSettings& commonSettings);
    /// The platform's entry when it has every required field; nothing otherwise (logged).
    static std::optional<AdAppConfig> SelectAppConfig(const RuntimeConfig& runtimeConfig, const std::string& platform,
                                                      const AdCommonSettings& commonSettings);

private:
    std::optional<AdAppConfig> TryLoadConfig();

    const AdCommonSettings& _commonSettings;
    const AdNetworkSettings& _networkSettings;
    std::optional<AdAppConfig> _currentConfig;
    bool _isLoaded = false;
};

}  // namespace Torvane
