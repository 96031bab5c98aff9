/*
 * Turns each analytics call into one JSON event and posts it at once through the settings'
 * `RequestManager`. Event and revenue calls both go through `MakeEvent`, which adds the user,
 * device and session members, and end in `SendEvent`, which wraps the event with the API key. User
 * properties send nothing by themselves: they gather in a map, and each later event carries a copy
 * of it. `Init` has to come first, because the key and the session id are read from the fields at
 * the moment an event is built and sent.
 */
#include "services/analytics/package/desktop_amplitude_platform_wrapper.h"

#include "engine/data/format.h"
#include "engine/device/device.h"
#include "engine/runtime/time.h"

namespace Tvn {

using Engine::Format;
using Engine::Json;

DesktopAmplitudePlatformWrapper::DesktopAmplitudePlatformWrapper(const AmplitudeSettings& settings)
    : _settings(settings) {}

void DesktopAmplitudePlatformWrapper::Init(const std::string& apiKey) {
    _settings.Log().Write(AnalyticsLogType::Log, "DesktopAmplitudePlatformWrapper.Init: initialised");
    _apiKey = apiKey;
    // The division drops the milliseconds: 1,700,000,000,999 becomes 1,700,000,000. Until this has
    // run, events carry session id 0.
    _sessionId = Engine::Time::UnixMilliseconds() / 1000;
}

void DesktopAmplitudePlatformWrapper::SetUserProperty(const std::string& propertyName, const std::string& value) {
    _settings.Log().Write(AnalyticsLogType::Log,
                          Format("DesktopAmplitudePlatformWrapper.SetUserProperty: propertyName: '{0}', "
                                 "propertyValue: '{1}'",
                                 propertyName, value));
    // A second value for the same name replaces the first. Events already sent keep the old value,
    // since each was built from the map as it stood then.
    _userProperties[propertyName] = value;
}

void DesktopAmplitudePlatformWrapper::SetUserProperty(const std::string& propertyName, int32_t value) {
    // Numbers are kept as text, so 5 reaches the service as the string "5". The call to the other
    // overload also does the logging and the storing.
    SetUserProperty(propertyName, std::to_string(value));
}

void DesktopAmplitudePlatformWrapper::LogEvent(const std::string& eventName, const Json& parameters) {
    // Only the number of members goes into this line, or nothing when the parameters are not an
    // object; `SendEvent` logs the whole event afterwards.
    const std::string count = parameters.IsObject() ? std::to_string(parameters.Size()) : "";
    _settings.Log().Write(AnalyticsLogType::Log, Format("DesktopAmplitudePlatformWrapper.LogEvent: eventName: '{0}', "
                                                        "parameters: {1}",
                                                        eventName, count));
    SendEvent(MakeEvent(eventName, parameters));
}

void DesktopAmplitudePlatformWrapper::LogRevenue(const std::string& productId, int quantity, double price,
                                                 const std::string& /*receipt*/, const std::string& /*signature*/,
                                                 bool isVerified, const std::string& resource) {
    // The receipt and the signature are not sent, nor logged.
    _settings.Log().Write(AnalyticsLogType::Log, Format("DesktopAmplitudePlatformWrapper.LogRevenue: productId: '{0}', "
                                                        "quantity: {1}, price: {2}, resource: '{3}'",
                                                        productId, quantity, price, resource));
    // This overload has no revenue type, yet the event still gets a `revenueType` member, with
    // empty text.
    SendRevenue(productId, quantity, price, "", Json(), isVerified, resource);
}

void DesktopAmplitudePlatformWrapper::LogRevenue(const std::string& productId, int quantity, double price,
                                                 const std::string& /*receipt*/, const std::string& /*signature*/,
                                                 const std::string& revenueType, const Json& eventProperties,
                                                 bool isVerified, const std::string& resource) {
    _settings.Log().Write(AnalyticsLogType::Log,
                          Format("DesktopAmplitudePlatformWrapper.LogRevenue: productId: '{0}', quantity: {1}, price: "
                                 "{2}, resource: '{3}', revenueType: '{4}', properties: {5}",
                                 productId, quantity, price, resource, revenueType, eventProperties.Size()));
    SendRevenue(productId, quantity, price, revenueType, eventProperties, isVerified, resource);
}

// Both `LogRevenue` overloads meet here, so a member added here reaches every revenue event.
void DesktopAmplitudePlatformWrapper::SendRevenue(const std::string& productId, int quantity, double price,
                                                  const std::string& revenueType, const Json& eventProperties,
                                                  bool isVerified, const std::string& resource) {
    // The event's name is the only place where the verification shows; `isVerified` is not sent as
    // a member of its own.
    Json event = MakeEvent(isVerified ? RevenueSuccessEvent : RevenueFailedEvent, eventProperties);
    event.Set("price", price);
    event.Set("quantity", quantity);
    // `price` is for one unit and `revenue` for the whole purchase: 3 units at 2.5 give a price of
    // 2.5 and a revenue of 7.5.
    event.Set("revenue", quantity * price);
    event.Set("revenueType", revenueType);
    event.Set("productId", productId);
    event.Set("resource", resource);
    SendEvent(std::move(event));
}

Json DesktopAmplitudePlatformWrapper::MakeEvent(const std::string& eventType, const Json& eventProperties) const {
    std::string userId;
    // The user id is an ordinary user property, found under the name that the settings give. It
    // stays empty when no name is configured or the property has not been set yet, and it is also
    // sent among the user properties.
    if (_settings.UserIdPropertyKey) {
        if (const auto found = _userProperties.find(*_settings.UserIdPropertyKey); found != _userProperties.end()) {
            userId = found->second;
        }
    }
    const std::string deviceId = _settings.DeviceId ? _settings.DeviceId() : "";
    Json userProperties = Json::Object();
    for (const auto& [key, value] : _userProperties) {
        userProperties.Set(key, value);
    }
    Json event =
        Json::Object({{"user_id", userId}, {"event_type", eventType}, {"user_properties", std::move(userProperties)}});
    // The host's serializer leaves out what has no value.
    if (!eventProperties.IsNull()) {
        event.Set("event_properties", eventProperties);
    }
    // With no device id the user id takes its place: an empty device id and user "42" give "42"
    // for both. If both are empty, the member is sent empty.
    event.Set("device_id", deviceId.empty() ? userId : deviceId);
    event.Set("ip", "$remote");
    event.Set("platform", Engine::Device::Facts().Platform);
    // The version and locale callbacks are optional; the member is sent with empty text when one
    // is not set.
    event.Set("app_version", _settings.ClientVerString ? _settings.ClientVerString() : "");
    event.Set("language", _settings.LocaleCodeSelector ? _settings.LocaleCodeSelector() : "");
    event.Set("os_name", Engine::Device::Facts().OperatingSystem);
    event.Set("session_id", _sessionId);
    return event;
}

// Takes the event by value so that callers can move it in. The service expects a list, so the
// single event is wrapped in an array of one.
void DesktopAmplitudePlatformWrapper::SendEvent(Json event) {
    const std::string url = _settings.HttpApiUrl;
    const Json body = Json::Object({{"api_key", _apiKey}, {"events", Json::Array({std::move(event)})}});
    // The log gets a copy from which the key is removed; `body` itself must keep the key, as it is
    // what gets posted.
    Json shown = body;
    shown.Remove("api_key");
    _settings.Log().Write(
        AnalyticsLogType::Log,
        Format("DesktopAmplitudePlatformWrapper.SendEvent: url: '{0}', request: '{1}'", url, shown.ToString()));
    // The answer may come after this sender is gone, so it keeps only the log.
    _settings.RequestManager(url, body.ToString(), [log = _settings.Log()](const JsonPostAnswer& answer) {
        log.Write(answer.IsSuccess ? AnalyticsLogType::Log : AnalyticsLogType::Error,
                  Format("DesktopAmplitudePlatformWrapper.OnSendEvent: IsSuccess? {0}, StatusCode: {1}, "
                         "DataAsText: '{2}'",
                         answer.IsSuccess, answer.StatusCode, answer.DataAsText));
    });
}

}  // namespace Tvn
