#pragma once

namespace Torvane {

/// Whether the in-house network may show ads in this run. Only `Enabled` lets ads show; the manager decides it once per
/// run.
enum class AdNetworkStatus {
    Unknown = 0,
    Enabled = 1,
    ConfigNotYetReady = 2,
    ConfigUnavailable = 3,
    DisabledByConfig = 4,
    DisabledBySessionLimit = 5,
};

}  // namespace Torvane
