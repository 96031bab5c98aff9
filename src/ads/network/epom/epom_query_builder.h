#pragma once

#include <optional>
#include <string>

#include "ads/network/epom/hash_utility.h"
#include "ads/network/epom/uri_builder_extensions.h"

namespace Torvane {

class AdCommonSettings;
class AdvertisingIdResolver;
class DeviceDetector;
class IIpResolver;
class UserAgentProvider;

/// The device and user parameters of one native-ads request, in the order the service expects them.
class EpomQueryBuilder {
public:
    EpomQueryBuilder(const AdCommonSettings& commonSettings, const IIpResolver& ipResolver,
                     const UserAgentProvider& userAgentProvider, const DeviceDetector& deviceDetector,
                     AdvertisingIdResolver& advertisingIdResolver);

    /// Asks for the advertising id once; the network's host object calls it when it starts.
    void DetectAdvertisingId();
    /// `packageIdentifier` is the application's package identifier, as the app table names it.
    QueryParams CreateQueryParams(const std::string& placementKey, const std::string& packageIdentifier) const;

    /// Whole hours from UTC, truncated toward zero, of a zone that is `offsetSeconds` ahead.
    static int ToWholeHours(long offsetSeconds) { return static_cast<int>(offsetSeconds / 3600); }

private:
    std::optional<int> GetTimeZoneOffset() const;
    void OnAdvertisingIdDetected(const std::string& advertisingId);

    const AdCommonSettings& _commonSettings;
    HashUtility _hashUtility;
    const IIpResolver& _ipResolver;
    const UserAgentProvider& _userAgentProvider;
    const DeviceDetector& _deviceDetector;
    AdvertisingIdResolver& _advertisingIdResolver;
    std::optional<std::string> _advertisingId;
};

}  // namespace Torvane
