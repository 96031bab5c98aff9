/*
 * Builds the request URL from the detected region's endpoint and the ExchangeId in the current app
 * config.
 */
#include "ads/network/exchange/endpoint_manager.h"

#include "ads/common/ad_common_settings.h"
#include "ads/network/ad_network_settings.h"
#include "ads/network/config/app_config_provider.h"
#include "ads/network/exchange/endpoint_factory.h"
#include "ads/network/exchange/region_detector.h"

namespace Torvane {

std::string EndpointManager::SelectDomain() {
    return _endpointFactory.SelectDomain(_regionDetector.UserRegion());
}

std::string EndpointManager::CreateRequestUrl() {
    // The region is resolved before the config is checked, so the detector is asked even when no
    // URL results.
    const std::string domain = SelectDomain();
    const std::optional<AdAppConfig>& config = _appConfigProvider.CurrentConfig();
    if (!config) {
        _commonSettings.LogFormat(LogType::Error,
                                  "Torvane.EndpointManager.CreateRequestUrl: no config provided for platform '{0}'",
                                  {_networkSettings.Platform()});
        // Callers must check for the empty string before sending.
        return "";
    }
    return domain + "/" + config->ExchangeId;
}

}  // namespace Torvane
