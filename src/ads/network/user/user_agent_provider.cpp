/*
 * Joins product, product version and network version into the user-agent text.
 */
#include "ads/network/user/user_agent_provider.h"

#include "ads/network/ad_network_settings.h"
#include "core/context/project_context_resolver.h"

namespace Torvane {

namespace {

constexpr const char* ProductName = "Brassvale";

std::string ProductVersion() {
    const std::optional<Tvn::VersionInfo>& version = Tvn::ProjectContextResolver::Version();
    return version ? version->ClientVerString() : "0.0.0.0";
}

}  // namespace

std::string UserAgentProvider::UserAgent() const {
    return std::string(ProductName) + "/" + ProductVersion() + " com.tvn.adnetwork/" + AdNetworkConfig::Version;
}

}  // namespace Torvane
