#pragma once

#include <optional>

namespace Torvane {

class AdCommonSettings;
class AdNetworkSettings;
class IGeoResolver;

/// Whether an analytics event may go out now: QA builds send all; others only from the allowed countries, and only
/// while the host allows analytics at all.
class AmplitudeFilter {
public:
    AmplitudeFilter(const AdCommonSettings& commonSettings, const AdNetworkSettings& networkSettings,
                    const IGeoResolver& geoResolver);

    /// True send, false drop, nothing wait for the country.
    std::optional<bool> CanSendEvent() const;

private:
    const AdCommonSettings& _commonSettings;
    const AdNetworkSettings& _networkSettings;
    const IGeoResolver& _geoResolver;
};

}  // namespace Torvane
