#pragma once

#include "ads/network/epom/epom_config.h"
#include "ads/network/remote/ad_source.h"
#include "ads/network/remote/service_monitor_utility.h"

namespace Torvane {

/// Whether the native-ads service is up. Its endpoint answers a bare HEAD with 404, which counts as up; the first probe
/// starts when the monitor is made.
class EpomServiceMonitor final : public IServiceMonitor {
public:
    EpomServiceMonitor(const AdCommonSettings& commonSettings, const AdNetworkSettings& networkSettings,
                       AdNetworkHelper& helper, EpomConfig config);

    bool IsServiceAvailable(bool force) override;

private:
    ServiceMonitorUtility _utility;
    EpomConfig _config;
};

}  // namespace Torvane
