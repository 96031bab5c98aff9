/*
 * Asks the shared probe utility about the configured endpoint and passes on its answer.
 */
#include "ads/network/epom/epom_service_monitor.h"

namespace Torvane {

EpomServiceMonitor::EpomServiceMonitor(const AdCommonSettings& commonSettings, const AdNetworkSettings& networkSettings,
                                       AdNetworkHelper& helper, EpomConfig config)
    : _utility(commonSettings, networkSettings, helper, {404}), _config(std::move(config)) {
    // The answer is dropped; the call can run here since both members are already built.
    IsServiceAvailable(false);
}

bool EpomServiceMonitor::IsServiceAvailable(bool force) {
    return _utility.IsServiceAvailable(_config.Endpoint, force);
}

}  // namespace Torvane
