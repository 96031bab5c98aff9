#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/data/guid.h"
#include "engine/data/json.h"
#include "services/analytics/package/amplitude_platform_wrapper.h"

namespace Tvn {

class IAnalyticsEvent;
struct AmplitudeSettings;

/// Lets an event reach the product-analytics service only in the countries that the host allows.
class AmplitudeFilter {
public:
    explicit AmplitudeFilter(std::function<bool()> isAvailableInCurrentCountry)
        : _isAvailableInCurrentCountry(std::move(isAvailableInCurrentCountry)) {}

    bool CanLogEvent(const std::string& eventName) const;

private:
    std::function<bool()> _isAvailableInCurrentCountry;
};

/// The product-analytics half of the facade: it filters events by country, marks those of players outside the first
/// tier, adds the facade's correlation id, and hands everything to the platform's sender. User properties and
/// revenue pass unfiltered.
class AmplitudeWrapper {
public:
    static constexpr const char* NonTargetPropertyName = "non-target";

    explicit AmplitudeWrapper(const AmplitudeSettings& settings);
    /// For a host that brings its own sender.
    AmplitudeWrapper(const AmplitudeSettings& settings, std::unique_ptr<IAmplitudePlatformWrapper> platformWrapper);

    void SetUserProperty(const std::string& name, int32_t value);
    void SetUserProperty(const std::string& name, const std::string& value);
    /// `parameters` may be changed: the correlation id and the non-target mark are added to it, so that the custom
    /// pipeline, which gets the same map next, carries them too.
    void LogEvent(const std::string& eventName, Engine::Json& parameters, const Engine::Guid& correlationId);
    void LogEvent(const IAnalyticsEvent& event, Engine::Json& parameters, const Engine::Guid& correlationId);
    void LogRevenue(const std::string& productId, int quantity, double price, const std::string& receipt,
                    const std::string& signature, bool isVerified, const std::string& resource);
    void LogRevenue(const std::string& productId, int quantity, double price, const std::string& receipt,
                    const std::string& signature, const std::string& revenueType, const Engine::Json& eventProperties,
                    bool isVerified, const std::string& resource);

    IAmplitudePlatformWrapper& GetPlatformWrapper() { return *_platformWrapper; }

private:
    void LogEventInternal(std::string eventName, Engine::Json& parameters, const Engine::Guid& correlationId);

    std::unique_ptr<IAmplitudePlatformWrapper> _platformWrapper;
    AmplitudeFilter _filter;
    bool _useCustomPropertyForNonFirstTier;
    std::function<bool()> _isFirstTier;
};

}  // namespace Tvn
