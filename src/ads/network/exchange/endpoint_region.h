#pragma once

namespace Torvane {

/// Where the bid exchange serves a user from.
enum class EndpointRegion { Unknown = 0, Europe = 1, America = 2, Asia = 3 };

}  // namespace Torvane
