#pragma once

#include <map>
#include <string>

#include "ads/network/exchange/endpoint_region.h"

namespace Torvane {

/// The exchange's endpoint of each region: scheme and host, without a trailing slash.
class EndpointFactory {
public:
    /// The exchange's deployment; the studio's own address stands for it.
    static std::map<EndpointRegion, std::string> DefaultEndpoints();

    explicit EndpointFactory(std::map<EndpointRegion, std::string> endpoints = DefaultEndpoints())
        : _endpoints(std::move(endpoints)) {}

    /// The region's base URL; Europe's for `Unknown` and any region without one.
    std::string SelectDomain(EndpointRegion region) const;

private:
    std::map<EndpointRegion, std::string> _endpoints;
};

}  // namespace Torvane
