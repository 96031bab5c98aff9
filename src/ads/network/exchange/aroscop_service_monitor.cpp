/*
 * Asks the shared monitor utility about the exchange, building the request URL anew for each
 * question.
 */
#include "ads/network/exchange/aroscop_service_monitor.h"

#include "ads/network/exchange/endpoint_manager.h"

namespace Torvane {

// The probe starts in the body, not the initializer list, because IsServiceAvailable uses both
// members and they must be set first.
AroscopServiceMonitor::AroscopServiceMonitor(const AdCommonSettings& commonSettings,
                                             const AdNetworkSettings& networkSettings, AdNetworkHelper& helper,
                                             EndpointManager& endpointManager)
    : _monitor(commonSettings, networkSettings, helper, {}), _endpointManager(endpointManager) {
    IsServiceAvailable(false);
}

bool AroscopServiceMonitor::IsServiceAvailable(bool force) {
    return _monitor.IsServiceAvailable(_endpointManager.CreateRequestUrl(), force);
}

}  // namespace Torvane
