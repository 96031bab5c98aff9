#pragma once

#include "ads/network/remote/ad_source.h"
#include "ads/network/remote/service_monitor_utility.h"

namespace Torvane {

class EndpointManager;

/// Whether the exchange answers: only a 2xx answer to the probe of its bid-request URL counts. The first probe starts
/// when the monitor is made.
class AroscopServiceMonitor final : public IServiceMonitor {
public:
    AroscopServiceMonitor(const AdCommonSettings& commonSettings, const AdNetworkSettings& networkSettings,
                          AdNetworkHelper& helper, EndpointManager& endpointManager);

    bool IsServiceAvailable(bool force) override;

private:
    ServiceMonitorUtility _monitor;
    EndpointManager& _endpointManager;
};

}  // namespace Torvane
