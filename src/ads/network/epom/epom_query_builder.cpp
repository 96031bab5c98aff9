/*
 * Assembles the parameters of an ad request from the device, the user agent, the public address
 * and the advertising id. The id arrives through a callback that stores it, while
 * CreateQueryParams uses what is known at that moment and does not wait. DetectAdvertisingId
 * therefore has to run, and be answered, before a request can carry the id.
 */
#include "ads/network/epom/epom_query_builder.h"

#include <exception>

#include "ads/common/ad_common_settings.h"
#include "ads/network/i_ip_resolver.h"
#include "ads/network/user/advertising_id_resolver.h"
#include "ads/network/user/device_detector.h"
#include "ads/network/user/user_agent_provider.h"
#include "engine/device/device.h"
#include "engine/runtime/time.h"

namespace Torvane {

EpomQueryBuilder::EpomQueryBuilder(const AdCommonSettings& commonSettings, const IIpResolver& ipResolver,
                                   const UserAgentProvider& userAgentProvider, const DeviceDetector& deviceDetector,
                                   AdvertisingIdResolver& advertisingIdResolver)
    : _commonSettings(commonSettings),
      _hashUtility(commonSettings),
      _ipResolver(ipResolver),
      _userAgentProvider(userAgentProvider),
      _deviceDetector(deviceDetector),
      _advertisingIdResolver(advertisingIdResolver) {}

void EpomQueryBuilder::DetectAdvertisingId() {
    // The callback holds a plain pointer to this object, which must still exist when the resolver
    // answers.
    _advertisingIdResolver.DetectAdvertisingId(
        [this](const std::string& advertisingId) { OnAdvertisingIdDetected(advertisingId); });
}

void EpomQueryBuilder::OnAdvertisingIdDetected(const std::string& advertisingId) {
    _commonSettings.LogFormat(LogType::Log, "Torvane.EpomQueryBuilder.OnAdvertisingIdDetected: {0}", {advertisingId});
    _advertisingId = advertisingId;
}

QueryParams EpomQueryBuilder::CreateQueryParams(const std::string& placementKey,
                                                const std::string& packageIdentifier) const {
    const std::string deviceId = Engine::Device::GetId();
    // Until the resolver has answered, the hashes below are taken of an empty text, and their
    // parameters stay in the list.
    const std::string advertisingId = _advertisingId.value_or("");
    QueryParams parameters{
        {"key", placementKey},
        // Empty while the public address is not known yet: the service then takes the sender's.
        {"clientIp", _ipResolver.IP()},
        {"clientUa", _userAgentProvider.UserAgent()},
    };
    // Without a known offset the parameter is left out, as a 0 would claim a zone at UTC.
    if (const std::optional<int> offset = GetTimeZoneOffset()) {
        parameters.emplace_back("tz", std::to_string(*offset));
    }
    parameters.emplace_back("didsha1", _hashUtility.ComputeSHA1(deviceId));
    parameters.emplace_back("didmd5", _hashUtility.ComputeMD5(deviceId));
    parameters.emplace_back("dpidsha1", _hashUtility.ComputeSHA1(advertisingId));
    parameters.emplace_back("dpidmd5", _hashUtility.ComputeMD5(advertisingId));
    parameters.emplace_back("model", _deviceDetector.Model());
    parameters.emplace_back("devicetype", std::to_string(_deviceDetector.DeviceType()));
    parameters.emplace_back("clientOs", _deviceDetector.OperationSystem());
    parameters.emplace_back("apn", packageIdentifier);
    return parameters;
}

std::optional<int> EpomQueryBuilder::GetTimeZoneOffset() const {
    try {
        // Minutes become seconds for ToWholeHours, which drops part hours: 330 minutes are 19800
        // seconds and give 5, and -210 minutes are -12600 seconds and give -3.
        return ToWholeHours(static_cast<long>(Engine::Time::ZoneOffsetMinutes()) * 60);
    } catch (const std::exception& exception) {
        _commonSettings.LogFormat(LogType::Error,
                                  "Torvane.EpomQueryBuilder.GetTimeZoneOffset: failed to get time zone offset: {0}",
                                  {exception.what()});
        _commonSettings.LogException(exception);
        return std::nullopt;
    }
}

}  // namespace Torvane
