/*
 * Casts the device's reachability value to its number, without any mapping between.
 */
#include "ads/common/network_reachability_detector.h"

#include "engine/device/device.h"

namespace Torvane {

int NetworkReachabilityDetector::GetNetworkReachability() {
    return static_cast<int>(Engine::Device::GetReachability());
}

}  // namespace Torvane
