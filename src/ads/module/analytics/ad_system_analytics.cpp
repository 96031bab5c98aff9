/*
 * Turns finished watches into product-analytics events, attribution milestones and user
 * properties, and passes them to the host's callbacks. A watch event first passes its switch in
 * the settings; then its default parameters are built, the host's extra ones are merged in, the
 * show's error is added and the callback is called. There is one parameter builder for each source
 * of ads: the module's own, the in-house network and the ads that the host reports. The class
 * counts nothing, so the caller has to supply current counts.
 */
#include "ads/module/analytics/ad_system_analytics.h"

#include <array>
#include <ranges>

#include "ads/common/ad_common_settings.h"
#include "ads/module/ad_system_settings.h"
#include "ads/module/state/ad_unit_state.h"
#include "ads/network/ad_data.h"
#include "ads/network/ad_network_settings.h"
#include "engine/data/enum.h"
#include "engine/data/format.h"

namespace Torvane {

namespace {

using Engine::Json;
/// The keys that both events carry.
using Params = AmplitudeEvents::AdRewardedVideoParams;

// Starts the parameters of all three sources with the same three keys, so a change here reaches
// every watch event.
Json Opening(int dailyWatchCount, AdType type, const std::string& placement) {
    return Json::Object({{Params::DailyWatchCount, dailyWatchCount},
                         {Params::AdType, Engine::EnumName(type)},
                         {Params::AdPlacement, placement}});
}

// The flag is true for the module's own ads and for network ads, and false for ads that the host
// reports. The version is sent in either case.
void AddModule(Json& parameters, bool isModule) {
    parameters.Set(Params::AdModule, isModule);
    parameters.Set(Params::AdModuleVersion, AdSystemConfig::Version);
}

// Called for network ads alone. Events of the other sources lack these keys altogether instead of
// carrying false, so a query has to treat a missing key as "not a network ad".
void AddNetwork(Json& parameters) {
    parameters.Set(Params::AdNetwork, true);
    parameters.Set(Params::AdNetworkVersion, AdNetworkConfig::Version);
}

// Adds the two positions that come on top of the daily watch count set by `Opening`. Ads reported
// by the host do not get them.
void AddCounts(Json& parameters, const WatchCounts& counts) {
    parameters.Set(Params::DailyCount, counts.DailyIndex);
    parameters.Set(Params::WeeklyCount, counts.WeeklyIndex);
}

// The state goes out as the enumerator's name, not its number, so reordering the enumerators
// leaves the events unchanged while renaming one does not.
void AddShow(Json& parameters, bool isAdNetworkTurn, AdNetworkState state) {
    parameters.Set(Params::AdNetworkTurn, isAdNetworkTurn);
    parameters.Set(Params::AdNetworkState, Engine::EnumName(state));
}

// Parameters for the module's own ads. This is the one builder that sends the creative's id, the
// loading error and the configuration version, all but the error taken from the unit state.
Json InternalParameters(const IAdUnitState& unitState, AdType type, bool isClicked, const WatchCounts& counts,
                        bool loadingError, const ShowContext& show) {
    Json parameters = Opening(counts.DailyWatchCount, type, unitState.Placement());
    parameters.Set(Params::CreativeId, unitState.Id());
    parameters.Set(Params::CreativeType, unitState.Type());
    AddModule(parameters, true);
    parameters.Set(Params::Click, isClicked);
    parameters.Set(Params::LoadingError, loadingError);
    parameters.Set(Params::AdConfigVersion, unitState.Version());
    AddCounts(parameters, counts);
    AddShow(parameters, show.IsAdNetworkTurn, show.AdNetworkState);
    // A sink of records takes the source's name in place of its number.
    parameters.Set(Params::AdNetworkSource, Engine::EnumName(AdNetworkSource::ad_module));
    return parameters;
}

// Parameters for in-house network ads. The company and the ad set identify the ad here, and the
// source is the service key given by the caller, where the module's own ads send a fixed
// enumerator name.
Json NetworkParameters(const AdData& data, AdType type, const WatchCounts& counts, const ShowContext& show,
                       const std::string& serviceKey) {
    Json parameters = Opening(counts.DailyWatchCount, type, data.PlacementName);
    parameters.Set(Params::CreativeType, data.CreativeType);
    parameters.Set(Params::AdCompanyId, data.CompanyId);
    parameters.Set(Params::AdSetId, data.AdSetId);
    AddModule(parameters, true);
    AddNetwork(parameters);
    parameters.Set(Params::Click, data.IsClicked);
    AddCounts(parameters, counts);
    AddShow(parameters, show.IsAdNetworkTurn, show.AdNetworkState);
    parameters.Set(Params::AdNetworkSource, serviceKey);
    return parameters;
}

// Parameters for ads that the host showed itself. The turn is fixed to false and the state to
// `IRONSOURCE_TURN`, because no `ShowContext` exists for such a show.
Json ThirdPartyParameters(AdType type, const std::string& placementName, int dailyWatchCount) {
    Json parameters = Opening(dailyWatchCount, type, placementName);
    AddModule(parameters, false);
    AddShow(parameters, false, AdNetworkState::IRONSOURCE_TURN);
    return parameters;
}

}  // namespace

AdSystemAnalytics::AdSystemAnalytics(const AdCommonSettings& commonSettings, const AdSystemSettings& systemSettings)
    : _commonSettings(commonSettings), _systemSettings(systemSettings) {}

void AdSystemAnalytics::SendAmplitudeInternalInterstitialWatchEvent(const IAdUnitState& unitState, bool isClicked,
                                                                    const WatchCounts& counts, bool loadingError,
                                                                    bool isOfflineWatch, const ShowContext& show) {
    // The switch is tested before anything is built, so a disabled event costs nothing. It is off
    // by default in the settings, and a host has to opt in.
    if (!_systemSettings.SendInternalAdWatchEvents()) {
        return;
    }
    Json parameters = InternalParameters(unitState, AdType::Interstitial, isClicked, counts, loadingError, show);
    // Set here and not in the shared builder because rewarded events do not carry this key.
    parameters.Set(AmplitudeEvents::AdInterstitialParams::OfflineMode, isOfflineWatch);
    // The extra properties are an empty object, so the merge adds nothing and logs no warning;
    // interstitials of this source have no host callback for custom data.
    SendInternal(AmplitudeEvents::AdInterstitial, std::move(parameters), Json::Object(), show.Error);
}

void AdSystemAnalytics::SendAmplitudeAdNetworkInterstitialWatchEvent(const AdData& data, const WatchCounts& counts,
                                                                     bool isOfflineWatch, const ShowContext& show,
                                                                     const std::string& adNetworkServiceKey) {
    if (!_systemSettings.SendInternalAdWatchEvents()) {
        return;
    }
    Json parameters = NetworkParameters(data, AdType::Interstitial, counts, show, adNetworkServiceKey);
    parameters.Set(AmplitudeEvents::AdInterstitialParams::OfflineMode, isOfflineWatch);
    SendInternal(AmplitudeEvents::AdInterstitial, std::move(parameters), Json::Object(), show.Error);
}

void AdSystemAnalytics::SendAmplitudeThirdPartyInterstitialWatchEvent(const Json& impressionData,
                                                                      const std::string& placementName,
                                                                      int dailyWatchCount,
                                                                      const std::optional<AdError>& error) {
    if (!_systemSettings.SendThirdPartyAdWatchEvents()) {
        return;
    }
    Json parameters = ThirdPartyParameters(AdType::Interstitial, placementName, dailyWatchCount);
    // The host's report does not say whether the device was offline, so the key is sent as a fixed
    // false to keep interstitial events alike.
    parameters.Set(AmplitudeEvents::AdInterstitialParams::OfflineMode, false);
    // The impression data goes in as extra properties, so one of its keys that matches a default
    // parameter is dropped with a warning.
    SendInternal(AmplitudeEvents::AdInterstitial, std::move(parameters), impressionData, error);
}

void AdSystemAnalytics::SendAmplitudeInternalRewardedWatchEvent(const IAdUnitState& unitState, bool isClicked,
                                                                const WatchCounts& counts, const Json& customData,
                                                                bool loadingError, const ShowContext& show) {
    if (!_systemSettings.SendInternalAdWatchEvents()) {
        return;
    }
    SendInternal(AmplitudeEvents::AdRewardedVideo,
                 InternalParameters(unitState, AdType::RewardedVideo, isClicked, counts, loadingError, show),
                 customData, show.Error);
}

void AdSystemAnalytics::SendAmplitudeAdNetworkRewardedWatchEvent(const AdData& data, const WatchCounts& counts,
                                                                 const Json& customData, const ShowContext& show,
                                                                 const std::string& adNetworkServiceKey) {
    if (!_systemSettings.SendInternalAdWatchEvents()) {
        return;
    }
    SendInternal(AmplitudeEvents::AdRewardedVideo,
                 NetworkParameters(data, AdType::RewardedVideo, counts, show, adNetworkServiceKey), customData,
                 show.Error);
}

void AdSystemAnalytics::SendAmplitudeThirdPartyRewardedWatchEvent(const Json& impressionData,
                                                                  const std::string& placementName, int dailyWatchCount,
                                                                  const std::optional<AdError>& error) {
    if (!_systemSettings.SendThirdPartyAdWatchEvents()) {
        return;
    }
    SendInternal(AmplitudeEvents::AdRewardedVideo,
                 ThirdPartyParameters(AdType::RewardedVideo, placementName, dailyWatchCount), impressionData, error);
}

// Sends a milestone event when the count is one of the listed values. The watch event switches
// have no say here; the presence of the callback alone decides. The name is formatted before the
// test so that the log also shows skipped events.
void AdSystemAnalytics::SendAppsflyerWatchEvent(const char* eventNameFormat, int parameter) {
    if (!_systemSettings.AppsFlyerLogEventCallback()) {
        return;
    }
    const std::string eventName = Engine::Format(eventNameFormat, parameter);
    // The match is exact and there is no catching up: if the list held 10 but not 9 or 11, a count
    // going from 9 straight to 11 would never send the event for 10.
    if (std::ranges::find(_appsflyerWatchCountEvents, parameter) == _appsflyerWatchCountEvents.end()) {
        _commonSettings.LogFormat(LogType::Log, "Torvane.AdSystemAnalytics.SendAppsflyerWatchEvent: '{0}' (skip event)",
                                  {eventName});
        return;
    }
    _commonSettings.LogFormat(LogType::Log, "Torvane.AdSystemAnalytics.SendAppsflyerWatchEvent: '{0}' (send event)",
                              {eventName});
    _systemSettings.AppsFlyerLogEventCallback()(eventName, Json::Object());
}

void AdSystemAnalytics::SetUserProperty(const std::string& propertyName, const std::string& propertyValue) {
    if (!_systemSettings.SetUserPropertyCallback()) {
        return;
    }
    _commonSettings.LogFormat(LogType::Log,
                              "Torvane.AdSystemAnalytics.SetUserProperty: propertyName = '{0}', propertyValue = '{1}'",
                              {propertyName, propertyValue});
    _systemSettings.SetUserPropertyCallback()(propertyName, propertyValue);
}

// Converts the number to decimal text, 12 to "12", and goes through the text overload, which tests
// the callback and logs.
void AdSystemAnalytics::SetUserProperty(const std::string& propertyName, int propertyValue) {
    SetUserProperty(propertyName, std::to_string(propertyValue));
}

// The merge has to come before the error is added, or an error key from the extra properties would
// count as a duplicate. It runs even if the host gave no event callback, so the warnings about
// duplicate keys are logged all the same.
void AdSystemAnalytics::SendInternal(const char* eventName, Json parameters, const Json& extra,
                                     const std::optional<AdError>& error) {
    SafeAddAdditionalParameters(extra, parameters);
    SendAmplitudeWatchEvent(eventName, std::move(parameters), error);
}

// Takes its own copy of the parameters because the error is written into them just before they are
// sent.
void AdSystemAnalytics::SendAmplitudeWatchEvent(const char* eventName, Json parameters,
                                                const std::optional<AdError>& error) {
    if (!_systemSettings.AmplitudeLogEventCallback()) {
        return;
    }
    TryAddErrorInfo(parameters, error);
    _commonSettings.LogFormat(LogType::Log, "Torvane.AdSystemAnalytics.SendAmplitudeWatchEvent: '{0}'", {eventName});
    _systemSettings.AmplitudeLogEventCallback()(eventName, parameters);
}

// Copies the host's properties without letting them replace a default. If `fromContainer` brings
// its own placement key and one new key, the placement already set stays, a warning is logged and
// the new key is still added.
void AdSystemAnalytics::SafeAddAdditionalParameters(const Json& fromContainer, Json& toContainer) {
    for (const Engine::JsonMember& member : fromContainer.Members()) {
        if (toContainer.Contains(member.Key)) {
            _commonSettings.LogFormat(
                LogType::Warning,
                "Torvane.AdSystemAnalytics.SafeAddAdditionalParameters: key '{0}' is duplicated in "
                "custom & default event properties",
                {member.Key});
            continue;
        }
        toContainer.Set(member.Key, member.Value);
    }
}

// Without an error the parameters are left alone, so error keys that came with the host's
// properties are sent as they are.
void AdSystemAnalytics::TryAddErrorInfo(Json& parameters, const std::optional<AdError>& error) {
    // The show's own error wins over what the host's properties carried under the same keys, and comes last.
    if (error) {
        parameters.Remove(Params::IsErrorCode);
        parameters.Remove(Params::IsErrorDescription);
        parameters.Set(Params::IsErrorCode, error->Code);
        parameters.Set(Params::IsErrorDescription, error->Description);
    }
}

}  // namespace Torvane
