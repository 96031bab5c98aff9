#pragma once

#include <string>

namespace Torvane {

/// Where the native-ads service answers: a scheme and host, and a port where it is not the scheme's own, with no path.
/// The ad request and the availability probe both go there.
struct EpomConfig {
    std::string Endpoint;
};

}  // namespace Torvane
