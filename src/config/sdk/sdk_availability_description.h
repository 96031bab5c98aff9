#pragma once

#include "config/sdk/sdk_availability_manager.h"

namespace Game {

struct SDKAvailabilityInfo {
    SDKAvailabilityManager::SDKName name = SDKAvailabilityManager::SDKName::IronSource;
    bool enabled = false;

    void Describe(Fields& fields);
};

/// The switches that the backend sent with the last log-in, in its order.
struct SDKAvailabilityDescription {
    std::vector<SDKAvailabilityInfo> SdkAvailabilities;

    void Describe(Fields& fields);
    /// "SDK: Firebase => True" and a line break for each.
    std::string ToString() const;
};

}  // namespace Game
