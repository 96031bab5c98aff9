/*
 * Passes events, user properties and revenue on to the platform wrapper, which is either given or
 * made by the factory. Only events go through the filter and are then marked with a correlation id
 * and the player's tier; revenue goes on unchanged. The country and tier predicates are asked
 * again for each event they concern, so their answers may change while the game runs.
 */
#include "services/analytics/package/amplitude_wrapper.h"

#include "services/analytics/package/amplitude_settings.h"
#include "services/analytics/package/analytics_event.h"
#include "services/analytics/package/desktop_amplitude_platform_wrapper.h"
#include "services/analytics/package/mobile_amplitude_platform_wrapper.h"

namespace Tvn {

using Engine::Json;

std::unique_ptr<IAmplitudePlatformWrapper> AmplitudePlatformWrapperFactory::Create(const AmplitudeSettings& settings) {
    // Asked once per wrapper; a predicate that is not set counts as no phone.
    if (settings.IsMobilePlatform && settings.IsMobilePlatform()) {
        return std::make_unique<MobileAmplitudePlatformWrapper>(settings);
    }
    return std::make_unique<DesktopAmplitudePlatformWrapper>(settings);
}

bool AmplitudeFilter::CanLogEvent(const std::string& eventName) const {
    // Without a country predicate no event passes.
    return !eventName.empty() && _isAvailableInCurrentCountry && _isAvailableInCurrentCountry();
}

AmplitudeWrapper::AmplitudeWrapper(const AmplitudeSettings& settings)
    : AmplitudeWrapper(settings, AmplitudePlatformWrapperFactory::Create(settings)) {}

AmplitudeWrapper::AmplitudeWrapper(const AmplitudeSettings& settings,
                                   std::unique_ptr<IAmplitudePlatformWrapper> platformWrapper)
    : _platformWrapper(std::move(platformWrapper)),
      _filter(settings.IsAvailableInCurrentCountry),
      _useCustomPropertyForNonFirstTier(settings.UseCustomPropertyForNonFirstTier),
      _isFirstTier(settings.IsFirstTier) {
    // Both calls come before any event or property can reach the platform wrapper, which must not
    // be null here.
    _platformWrapper->SetLogging(false);
    _platformWrapper->Init(settings.ApiKey);
}

void AmplitudeWrapper::SetUserProperty(const std::string& name, int32_t value) {
    // Numbers go on as text, 7 as "7", so the platform's integer overload is not used from here.
    SetUserProperty(name, std::to_string(value));
}

void AmplitudeWrapper::SetUserProperty(const std::string& name, const std::string& value) {
    _platformWrapper->SetUserProperty(name, value);
}

void AmplitudeWrapper::LogEvent(const std::string& eventName, Json& parameters, const Engine::Guid& correlationId) {
    // A refused event leaves the caller's `parameters` untouched; one that passes may change them.
    if (_filter.CanLogEvent(eventName)) {
        LogEventInternal(eventName, parameters, correlationId);
    }
}

void AmplitudeWrapper::LogEvent(const IAnalyticsEvent& event, Json& parameters, const Engine::Guid& correlationId) {
    LogEvent(event.EventName(), parameters, correlationId);
}

void AmplitudeWrapper::LogEventInternal(std::string eventName, Json& parameters, const Engine::Guid& correlationId) {
    if (!parameters.IsObject()) {
        // Null or any other non-object becomes an empty object, since the marks below are set as
        // keys.
        parameters = Json::Object();
    }
    if (!correlationId.IsEmpty()) {
        parameters.Set("custom_correlation_id", correlationId.ToString());
    }
    // An unset predicate counts as outside the first tier. There, "level_up" keeps its name and
    // gains the property when `_useCustomPropertyForNonFirstTier` is on, and otherwise becomes
    // "NT_level_up". First-tier events get neither mark.
    const bool isFirstTier = _isFirstTier && _isFirstTier();
    if (!isFirstTier && _useCustomPropertyForNonFirstTier) {
        // A value that the caller has already set is kept, even false.
        if (!parameters.Contains(NonTargetPropertyName)) {
            parameters.Set(NonTargetPropertyName, true);
        }
    } else if (!isFirstTier && eventName.find("NT_") == std::string::npos) {
        eventName = "NT_" + eventName;
    }
    _platformWrapper->LogEvent(eventName, parameters);
}

void AmplitudeWrapper::LogRevenue(const std::string& productId, int quantity, double price, const std::string& receipt,
                                  const std::string& signature, bool isVerified, const std::string& resource) {
    _platformWrapper->LogRevenue(productId, quantity, price, receipt, signature, isVerified, resource);
}

void AmplitudeWrapper::LogRevenue(const std::string& productId, int quantity, double price, const std::string& receipt,
                                  const std::string& signature, const std::string& revenueType,
                                  const Json& eventProperties, bool isVerified, const std::string& resource) {
    _platformWrapper->LogRevenue(productId, quantity, price, receipt, signature, revenueType, eventProperties,
                                 isVerified, resource);
}

}  // namespace Tvn
