#include "ads/module/ad_system_factory.h"

#include "ads/module/ad_system.h"
#include "ads/network/ad_network_factory.h"

namespace Torvane {

std::unique_ptr<IAdSystem> AdSystemFactory::Create(const AdCommonSettings& commonSettings,
                                                   const AdSystemSettings& systemSettings,
                                                   const AdNetworkSettings& networkSettings,
                                                   const AdWindowSettings& windowSettings,
                                                   AdWindowManager& windowManager) {
    // The network starts its own work as it is made; the module is made after it and loads nothing until `Init`.
    std::shared_ptr<IAdNetwork> network = AdNetworkFactory::Create(commonSettings, networkSettings, windowSettings);
    return std::make_unique<AdSystem>(commonSettings, systemSettings, windowSettings, windowManager,
                                      std::move(network));
}

}  // namespace Torvane
