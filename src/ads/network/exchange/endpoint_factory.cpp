/*
 * Maps a region to its base URL, falling back to Europe's entry.
 */
#include "ads/network/exchange/endpoint_factory.h"

namespace Torvane {

std::map<EndpointRegion, std::string> EndpointFactory::DefaultEndpoints() {
    return {{EndpointRegion::Europe, "http://brassvale.local/ads/exchange/eu"},
            {EndpointRegion::America, "http://brassvale.local/ads/exchange/us"},
            {EndpointRegion::Asia, "http://brassvale.local/ads/exchange/asia"}};
}

std::string EndpointFactory::SelectDomain(EndpointRegion region) const {
    const auto found = _endpoints.find(region);
    if (found != _endpoints.end()) {
        return found->second;
    }
    // A custom map must hold a Europe entry, because at() throws std::out_of_range without one.
    return _endpoints.at(EndpointRegion::Europe);
}

}  // namespace Torvane
