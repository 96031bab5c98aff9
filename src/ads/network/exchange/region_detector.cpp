/*
 * Asks the country resolver for a code, turns it into a region through RegionMapping and keeps the
 * first known result, so that later calls neither ask nor log again.
 */
#include "ads/network/exchange/region_detector.h"

#include "ads/common/ad_common_settings.h"
#include "ads/network/exchange/region_mapping.h"
#include "ads/network/i_geo_resolver.h"

namespace Torvane {

EndpointRegion RegionDetector::UserRegion() {
    if (_region == EndpointRegion::Unknown) {
        _region = DetectRegionFromCountryCode();
    }
    return _region;
}

EndpointRegion RegionDetector::DetectRegionFromCountryCode() {
    const std::string countryCode = _geoResolver.CountryCode();
    // An absent code is passed over without a log entry. An unmapped one is warned about at every
    // call, since Unknown is not kept and so leads back here.
    if (countryCode.empty()) {
        return EndpointRegion::Unknown;
    }
    const std::optional<EndpointRegion> region = RegionMapping::Find(countryCode);
    if (!region) {
        _commonSettings.LogFormat(LogType::Warning,
                                  "RegionDetector.DetectRegionFromCountryCode: unknown country code = '{0}'",
                                  {countryCode});
        return EndpointRegion::Unknown;
    }
    _commonSettings.LogFormat(
        LogType::Log,
        "RegionDetector.DetectRegionFromCountryCode: endpoint region = {0} detected from country code = '{1}'",
        {*region, countryCode});
    return *region;
}

}  // namespace Torvane
