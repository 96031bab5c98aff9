#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/data/date_time.h"
#include "engine/data/guid.h"
#include "engine/data/json.h"
#include "engine/device/system_language.h"
#include "services/analytics/package/amplitude_settings.h"
#include "services/analytics/package/custom_analytics_settings.h"

namespace Tvn {

class AmplitudeWrapper;
class CustomAnalytics;
class IAnalyticsEvent;

/// The one door of the maker's analytics package: every event, revenue record and user property goes both to the
/// product-analytics service and to the maker's own event receiver. It never throws to its caller; whatever goes
/// wrong goes to the exception callback, and a failing half stops the call where it failed.
class AnalyticsFacade {
public:
    AnalyticsFacade(AmplitudeSettings amplitudeSettings, CustomAnalyticsSettings customSettings);
    /// For a host that brings the product-analytics sender of its own.
    AnalyticsFacade(AmplitudeSettings amplitudeSettings, CustomAnalyticsSettings customSettings,
                    std::unique_ptr<AmplitudeWrapper> amplitude);
    ~AnalyticsFacade();

    void SetUserProperty(const std::string& name, int32_t value);
    void SetUserProperty(const std::string& name, const std::string& value);
    /// Null is empty text; anything else its invariant text, "True" or "False" for a truth value.
    void SetUserProperty(const std::string& name, const Engine::Json& value);
    void SetBrainCloudId(const std::string& id);
    void SetCrashlyticsId(const std::string& id);
    void SetFacebookId(const std::string& id);
    void SetAppleId(const std::string& id);
    void SetGooglePlayId(const std::string& id);
    void SetAdvertisingId(const std::string& id);
    void SetLanguage(Engine::SystemLanguage language);

    /// `properties` is an object or null. Both halves get one new correlation id.
    void LogEvent(const std::string& name, Engine::Json properties);
    void LogEvent(const IAnalyticsEvent& event);
    void LogRevenue(const std::string& productId, int quantity, double price, const std::string& receipt,
                    const std::string& signature, bool isVerified);
    void LogRevenue(const std::string& productId, int quantity, double price, const std::string& receipt,
                    const std::string& signature, const std::string& revenueType, const Engine::Json& eventProperties,
                    bool isVerified, const std::string& resource);
    void LogFirstInteraction();
    void TryLogUpdateVersion();
    void LogSessionStart(const Engine::DateTime& time, int64_t sessionIndex);
    void LogSessionEnd(const Engine::DateTime& time, int64_t sessionIndex);
    void UpdatePurchases(int purchaseCount, double totalSpent);
    void OnIpDetected(const std::string& ip);

    CustomAnalytics& GetCustomAnalytics() { return *_custom; }
    AmplitudeWrapper& GetAmplitude() { return *_amplitude; }

private:
    void OnCustomUserIdChanged(const Engine::Guid& userId);
    void SetUserPropertyProtected(const std::string& name, const std::string& value);
    template <class Action>
    void Guard(const Action& action) const;

    AmplitudeSettings _amplitudeSettings;
    CustomAnalyticsSettings _customSettings;
    std::unique_ptr<AmplitudeWrapper> _amplitude;
    std::unique_ptr<CustomAnalytics> _custom;
};

struct AnalyticsUtils {
    /// The two-letter code of the language that the device runs in.
    static std::string GetCurrentLocaleCode();
};

}  // namespace Tvn
