#pragma once

#include <string>

namespace Torvane {

/// The device as the ad requests describe it. Holds nothing: every read asks the engine.
class DeviceDetector {
public:
    /// The bid request's device-type codes.
    static constexpr int MobileOrTabletDeviceType = 1;
    static constexpr int PersonalComputerDeviceType = 2;

    std::string Model() const;
    /// Name and version.
    std::string OperationSystem() const;
    /// Phones and tablets.
    bool IsMobilePlatform() const;
    int DeviceType() const { return IsMobilePlatform() ? MobileOrTabletDeviceType : PersonalComputerDeviceType; }
};

}  // namespace Torvane
