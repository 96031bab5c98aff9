#pragma once

#include <string>

namespace Torvane {

/// The user-agent text that every ad request, beacon and media download of the in-house network sends: the engine's
/// product and version, then the network's own, "com.tvn.adnetwork/<version>".
class UserAgentProvider {
public:
    /// Asks the engine on every read.
    std::string UserAgent() const;
};

}  // namespace Torvane
