/*
 * Reads the engine's device facts afresh on each call; only the exact type "Handheld" counts as
 * mobile, which makes DeviceType() 1.
 */
#include "ads/network/user/device_detector.h"

#include "engine/device/device.h"

namespace Torvane {

std::string DeviceDetector::Model() const {
    return Engine::Device::Facts().Model;
}

std::string DeviceDetector::OperationSystem() const {
    return Engine::Device::Facts().OperatingSystem;
}

bool DeviceDetector::IsMobilePlatform() const {
    return Engine::Device::Facts().Type == "Handheld";
}

}  // namespace Torvane
