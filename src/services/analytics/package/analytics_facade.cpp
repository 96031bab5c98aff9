/*
 * Passes the host's calls on to the two halves that the facade owns, `_amplitude` and `_custom`,
 * inside a guard that turns exceptions into log reports. Where a call concerns both, `_amplitude`
 * goes first, because it may add to the event's properties and `_custom` must get the same map
 * afterwards. User properties become text before either half sees them. Control also runs the
 * other way: `_custom` reports a new user id through a callback, which may set it on `_amplitude`,
 * so `_amplitude` has to exist before `_custom` is made.
 */
#include "services/analytics/package/analytics_facade.h"

#include "engine/data/enum.h"
#include "engine/device/device.h"
#include "services/analytics/package/amplitude_wrapper.h"
#include "services/analytics/package/analytics_event.h"
#include "services/analytics/package/analytics_state.h"
#include "services/analytics/package/custom_analytics.h"
#include "services/analytics/package/user_properties.h"

namespace Tvn {

using Engine::Json;

std::string AnalyticsUtils::GetCurrentLocaleCode() {
    return std::string(Engine::LanguageCodeOf(Engine::Device::Facts().Language));
}

AnalyticsFacade::AnalyticsFacade(AmplitudeSettings amplitudeSettings, CustomAnalyticsSettings customSettings)
    : _amplitudeSettings(std::move(amplitudeSettings)), _customSettings(std::move(customSettings)) {
    Guard([&] {
        _amplitude = std::make_unique<AmplitudeWrapper>(_amplitudeSettings);
        // The callback holds `this`, which stays valid because a facade can be neither copied nor
        // moved: the `unique_ptr` members rule out copies, and the declared destructor rules out
        // an implicit move.
        _custom = std::make_unique<CustomAnalytics>(
            _customSettings, [this](const Engine::Guid& userId) { OnCustomUserIdChanged(userId); });
    });
}

// `amplitude` must not be null, since the calls below use it without a test. It is taken over in
// the initializer list, so it is in place before the body makes `_custom`.
AnalyticsFacade::AnalyticsFacade(AmplitudeSettings amplitudeSettings, CustomAnalyticsSettings customSettings,
                                 std::unique_ptr<AmplitudeWrapper> amplitude)
    : _amplitudeSettings(std::move(amplitudeSettings)),
      _customSettings(std::move(customSettings)),
      _amplitude(std::move(amplitude)) {
    Guard([&] {
        _custom = std::make_unique<CustomAnalytics>(
            _customSettings, [this](const Engine::Guid& userId) { OnCustomUserIdChanged(userId); });
    });
}

// Defined here, where both halves are complete types, as `unique_ptr` needs to delete them.
// `_custom` is declared last and so is destroyed first, while the `_amplitude` that its callback
// uses is still alive.
AnalyticsFacade::~AnalyticsFacade() = default;

// Only exceptions derived from `std::exception` stop here, since `AnalyticsLog::Guard` catches
// nothing else.
template <class Action>
void AnalyticsFacade::Guard(const Action& action) const {
    _customSettings.Log().Guard(action);
}

// User properties

void AnalyticsFacade::SetUserProperty(const std::string& name, int32_t value) {
    // Sent as text, so 3 reaches both halves as "3", although the wrapper has an overload for
    // numbers too.
    SetUserPropertyProtected(name, std::to_string(value));
}

void AnalyticsFacade::SetUserProperty(const std::string& name, const std::string& value) {
    SetUserPropertyProtected(name, value);
}

void AnalyticsFacade::SetUserProperty(const std::string& name, const Json& value) {
    SetUserPropertyProtected(name, StringSerializer::GetInvariantCultureSafeString(value));
}

// The shared end of the setters, so that both halves get the same text under the same name.
void AnalyticsFacade::SetUserPropertyProtected(const std::string& name, const std::string& value) {
    Guard([&] {
        _amplitude->SetUserProperty(name, value);
        _custom->SetUserProperty(name, value);
    });
}

void AnalyticsFacade::SetBrainCloudId(const std::string& id) {
    SetUserPropertyProtected(UserProperties::BrainCloudId, id);
}

void AnalyticsFacade::SetCrashlyticsId(const std::string& id) {
    SetUserPropertyProtected(UserProperties::CrashlyticsId, id);
}

void AnalyticsFacade::SetFacebookId(const std::string& id) {
    SetUserPropertyProtected(UserProperties::FacebookId, id);
}

void AnalyticsFacade::SetAppleId(const std::string& id) {
    SetUserPropertyProtected(UserProperties::AppleId, id);
}

void AnalyticsFacade::SetGooglePlayId(const std::string& id) {
    SetUserPropertyProtected(UserProperties::GooglePlayId, id);
}

void AnalyticsFacade::SetAdvertisingId(const std::string& id) {
    SetUserPropertyProtected(UserProperties::AdvertisingId, id);
}

void AnalyticsFacade::SetLanguage(Engine::SystemLanguage language) {
    // The name of the enum value, not the two-letter code that `GetCurrentLocaleCode` gives.
    SetUserPropertyProtected(UserProperties::Language, Engine::EnumName(language));
}

void AnalyticsFacade::UpdatePurchases(int purchaseCount, double totalSpent) {
    // The `Json` wrapper picks the overload: a bare `bool` or `double` would go to the `int32_t`
    // one, which would send true as "1" instead of "True" and a total of 9.99 as "9". Each of the
    // three calls has its own guard, so a failure in one does not hold back the next.
    SetUserProperty(UserProperties::Paying, Json(purchaseCount > 0));
    SetUserProperty(UserProperties::Purchases, purchaseCount);
    SetUserProperty(UserProperties::TotalSpent, Json(totalSpent));
}

void AnalyticsFacade::OnIpDetected(const std::string& ip) {
    Guard([&] { _custom->OnIpDetected(ip); });
}

// Events

void AnalyticsFacade::LogEvent(const std::string& name, Json properties) {
    Guard([&] {
        // Made once for both halves, so that their two records of one event can be matched.
        const Engine::Guid correlationId = NewAnalyticsGuid();
        // `properties` is this method's own copy, so what is added here reaches `_custom` on the
        // next line but not the caller.
        _amplitude->LogEvent(name, properties, correlationId);
        _custom->LogEvent(name, properties, {}, correlationId);
    });
}

void AnalyticsFacade::LogEvent(const IAnalyticsEvent& event) {
    Guard([&] {
        const Engine::Guid correlationId = NewAnalyticsGuid();
        // A copy, because the event hands out a const reference and `_amplitude` may add to the
        // map.
        Json properties = event.EventProperties();
        _amplitude->LogEvent(event, properties, correlationId);
        _custom->LogEvent(event.EventName(), properties, {}, correlationId);
    });
}

void AnalyticsFacade::LogRevenue(const std::string& productId, int quantity, double price, const std::string& receipt,
                                 const std::string& signature, bool isVerified) {
    Guard([&] {
        _amplitude->LogRevenue(productId, quantity, price, receipt, signature, isVerified, "");
        // This short form has no revenue type and no event properties, so empty text and null take
        // their places.
        _custom->LogRevenue(productId, quantity, price, receipt, signature, "", Json(), isVerified);
    });
}

void AnalyticsFacade::LogRevenue(const std::string& productId, int quantity, double price, const std::string& receipt,
                                 const std::string& signature, const std::string& revenueType,
                                 const Json& eventProperties, bool isVerified, const std::string& resource) {
    Guard([&] {
        // Only this half gets `resource`; the call to `_custom` does not pass it.
        _amplitude->LogRevenue(productId, quantity, price, receipt, signature, revenueType, eventProperties, isVerified,
                               resource);
        _custom->LogRevenue(productId, quantity, price, receipt, signature, revenueType, eventProperties, isVerified);
    });
}

void AnalyticsFacade::LogFirstInteraction() {
    // Needs no guard of its own, because `LogEvent` has one.
    LogEvent("first_interaction", Json());
}

void AnalyticsFacade::TryLogUpdateVersion() {
    Guard([&] { _custom->TryLogUpdateVersion(); });
}

void AnalyticsFacade::LogSessionStart(const Engine::DateTime& time, int64_t sessionIndex) {
    Guard([&] {
        const Engine::Guid correlationId = NewAnalyticsGuid();
        // `_amplitude` gets the session as an ordinary event with these properties, while
        // `_custom` gets just the time and the correlation id, and not the caller's
        // `sessionIndex`.
        Json properties = Json::Object({{"session_time", ToUtcTimeText(time)}, {"session_id", sessionIndex}});
        _amplitude->LogEvent("start_session", properties, correlationId);
        _custom->StartNewSession(time, correlationId);
    });
}

void AnalyticsFacade::LogSessionEnd(const Engine::DateTime& time, int64_t sessionIndex) {
    Guard([&] {
        // A new id, not the one of the session's start: it ties together the records of the two
        // halves, not the two ends of a session.
        const Engine::Guid correlationId = NewAnalyticsGuid();
        Json properties = Json::Object({{"session_time", ToUtcTimeText(time)}, {"session_id", sessionIndex}});
        _amplitude->LogEvent("end_session", properties, correlationId);
        _custom->EndPreviousSession(time, correlationId);
    });
}

// The receiver's user id

void AnalyticsFacade::OnCustomUserIdChanged(const Engine::Guid& userId) {
    // Guarded separately, so that a failure here goes to the log and does not travel back into
    // `_custom`, which made the call.
    const AnalyticsLog log = _customSettings.Log();
    log.Guard([&] {
        log.Write(AnalyticsLogType::Log,
                  "Torvane.AnalyticsFacade.OnCustomUserIdChanged: user ID changed to " + userId.ToString());
        if (!_customSettings.SendCustomUserIdToAmplitude) {
            log.Write(AnalyticsLogType::Log,
                      "Torvane.AnalyticsFacade.OnCustomUserIdChanged: user ID is not saved to "
                      "Amplitude user properties, feature flag is disabled");
            return;
        }
        // The id is set on `_amplitude` directly, because `SetUserPropertyProtected` would also
        // hand it back to `_custom`, where it came from.
        log.Write(AnalyticsLogType::Log,
                  "Torvane.AnalyticsFacade.OnCustomUserIdChanged: user ID saved in Amplitude user properties");
        // At construction the product-analytics half exists already.
        _amplitude->SetUserProperty(UserProperties::CustomAnalyticsUserId, userId.ToString());
    });
}

}  // namespace Tvn
