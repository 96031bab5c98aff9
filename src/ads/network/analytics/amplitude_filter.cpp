/*
 * Decides whether an event is sent, dropped or held back by running three checks in order: QA
 * build, the host's switch, then the player's country. The first check that settles the matter
 * wins, so a QA build sends even with the switch off. Nothing is remembered between calls, so an
 * undecided answer can change once the country is known.
 */
#include "ads/network/analytics/amplitude_filter.h"

#include "ads/common/ad_common_settings.h"
#include "ads/network/ad_network_settings.h"

namespace Torvane {

AmplitudeFilter::AmplitudeFilter(const AdCommonSettings& commonSettings, const AdNetworkSettings& networkSettings,
                                 const IGeoResolver& geoResolver)
    : _commonSettings(commonSettings), _networkSettings(networkSettings), _geoResolver(geoResolver) {}

std::optional<bool> AmplitudeFilter::CanSendEvent() const {
    if (_networkSettings.IsQa()) {
        _commonSettings.Log(LogType::Log, "Torvane.AmplitudeFilter.CanSendEvent: send all events for QA builds");
        return true;
    }
    if (!_networkSettings.SendAmplitudeEvents()) {
        _commonSettings.Log(LogType::Log,
                            "Torvane.AmplitudeFilter.CanSendEvent: send all events disabled in project-level settings");
        return false;
    }
    const std::string countryCode = _geoResolver.CountryCode();
    // Only an unknown country leaves the answer open; the two checks above never do.
    if (countryCode.empty()) {
        _commonSettings.Log(LogType::Warning,
                            "Torvane.AmplitudeFilter.CanSendEvent: country code is not certain for now");
        return std::nullopt;
    }
    // The match is exact: "US" and "USA" pass, "us" does not.
    const bool isAllowed = _networkSettings.WhitelistedCountriesForAmplitude().contains(countryCode);
    _commonSettings.LogFormat(LogType::Log,
                              "Torvane.AmplitudeFilter.CanSendEvent: is allowed? = {0} for country code '{1}'",
                              {isAllowed, countryCode});
    return isAllowed;
}

}  // namespace Torvane
