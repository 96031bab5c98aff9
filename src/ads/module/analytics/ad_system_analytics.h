#pragma once

#include <array>
#include <optional>
#include <string>

#include "ads/mediation/ad_error.h"
#include "ads/module/analytics/analytics_constants.h"
#include "engine/data/json.h"

namespace Torvane {

class AdCommonSettings;
class AdSystemSettings;
class IAdUnitState;
struct AdData;

/// The counts of a show that its watch event carries.
struct WatchCounts {
    /// Today's entries of the kind for the show's placement.
    int DailyWatchCount = 0;
    /// The kind's internal watches of today and of this week.
    int DailyIndex = 0;
    int WeeklyIndex = 0;
};

/// Where a show came from, and why, as its watch event tells.
struct ShowContext {
    bool IsAdNetworkTurn = false;
    Torvane::AdNetworkState AdNetworkState = Torvane::AdNetworkState::UNKNOWN;
    std::optional<AdError> Error;
};

/// Builds the module's watch events, milestone events and user properties and hands them to the host's sinks.
/// Internal and network events go out only with `SendInternalAdWatchEvents`, the host's own with
/// `SendThirdPartyAdWatchEvents`.
class AdSystemAnalytics {
public:
    AdSystemAnalytics(const AdCommonSettings& commonSettings, const AdSystemSettings& systemSettings);

    void SendAmplitudeInternalInterstitialWatchEvent(const IAdUnitState& unitState, bool isClicked,
                                                     const WatchCounts& counts, bool loadingError, bool isOfflineWatch,
                                                     const ShowContext& show);
    void SendAmplitudeAdNetworkInterstitialWatchEvent(const AdData& data, const WatchCounts& counts,
                                                      bool isOfflineWatch, const ShowContext& show,
                                                      const std::string& adNetworkServiceKey);
    void SendAmplitudeThirdPartyInterstitialWatchEvent(const Engine::Json& impressionData,
                                                       const std::string& placementName, int dailyWatchCount,
                                                       const std::optional<AdError>& error);
    void SendAmplitudeInternalRewardedWatchEvent(const IAdUnitState& unitState, bool isClicked,
                                                 const WatchCounts& counts, const Engine::Json& customData,
                                                 bool loadingError, const ShowContext& show);
    void SendAmplitudeAdNetworkRewardedWatchEvent(const AdData& data, const WatchCounts& counts,
                                                  const Engine::Json& customData, const ShowContext& show,
                                                  const std::string& adNetworkServiceKey);
    void SendAmplitudeThirdPartyRewardedWatchEvent(const Engine::Json& impressionData, const std::string& placementName,
                                                   int dailyWatchCount, const std::optional<AdError>& error);
    /// Sent only at the milestones 1, 5, 10, 25, 50 and 100.
    void SendAppsflyerWatchEvent(const char* eventNameFormat, int parameter);
    void SetUserProperty(const std::string& propertyName, const std::string& propertyValue);
    void SetUserProperty(const std::string& propertyName, int propertyValue);

private:
    void SendInternal(const char* eventName, Engine::Json parameters, const Engine::Json& extra,
                      const std::optional<AdError>& error);
    void SendAmplitudeWatchEvent(const char* eventName, Engine::Json parameters, const std::optional<AdError>& error);
    /// Keys that the module already set keep its value, with a warning.
    void SafeAddAdditionalParameters(const Engine::Json& fromContainer, Engine::Json& toContainer);
    static void TryAddErrorInfo(Engine::Json& parameters, const std::optional<AdError>& error);

    /// The third-party watch counts that earn a milestone event.
    static constexpr std::array _appsflyerWatchCountEvents{1, 5, 10, 25, 50, 100};

    const AdCommonSettings& _commonSettings;
    const AdSystemSettings& _systemSettings;
};

}  // namespace Torvane
