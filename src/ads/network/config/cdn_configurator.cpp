/*
 * Builds the ad CDN folder's address from the deployment root and a suffix that the QA setting
 * picks on each call.
 */
#include "ads/network/config/cdn_configurator.h"

#include "ads/network/ad_network_settings.h"
#include "ads/network/config/deployment_settings.h"

namespace Torvane {

std::string CdnConfigurator::CdnRoot() {
    return DeploymentSettings::Get().CdnRoot;
}

std::string CdnConfigurator::BaseUrl() const {
    return CdnRoot() + "/torvane-ads-" + (_networkSettings.IsQa() ? "qa" : "prod");
}

}  // namespace Torvane
