#pragma once

#include "ads/network/exchange/endpoint_region.h"

namespace Torvane {

class AdCommonSettings;
class IGeoResolver;

/// The user's exchange region, from the country that the country resolver found. Once a known country has been seen,
/// the region stays for the run; until then every call asks again.
class RegionDetector {
public:
    RegionDetector(const AdCommonSettings& commonSettings, const IGeoResolver& geoResolver)
        : _commonSettings(commonSettings), _geoResolver(geoResolver) {}

    /// `Unknown` while it cannot be told.
    EndpointRegion UserRegion();

private:
    EndpointRegion DetectRegionFromCountryCode();

    const AdCommonSettings& _commonSettings;
    const IGeoResolver& _geoResolver;
    EndpointRegion _region = EndpointRegion::Unknown;
};

}  // namespace Torvane
