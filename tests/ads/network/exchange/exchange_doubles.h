#pragma once

#include <string>

#include "ads/network/i_geo_resolver.h"
#include "ads/network/i_ip_resolver.h"

namespace Torvane {

/// A country that the test decides.
class SettableCountry final : public IGeoResolver {
public:
    std::string Country;

    std::string CountryCode() const override { return Country; }
};

/// A public address that the test decides; nobody is told of a change.
class KnownAddress final : public IIpResolver {
public:
    std::string Address;

    std::string IP() const override { return Address; }
    void SubscribeOnIpResolved(const Engine::Owner*, IpResolvedCallback) override {}
    void UnsubscribeOnIpResolved(const Engine::Owner*) override {}
};

}  // namespace Torvane
