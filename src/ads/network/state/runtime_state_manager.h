#pragma once

#include "ads/network/ad_network_status.h"

namespace Torvane {

/// The network's state of this run only.
struct RuntimeState {
    AdNetworkStatus Status = AdNetworkStatus::Unknown;
};

class RuntimeStateManager {
public:
    RuntimeState State;
};

}  // namespace Torvane
