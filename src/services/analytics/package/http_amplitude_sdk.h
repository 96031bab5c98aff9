#pragma once

#include "services/analytics/package/amplitude_platform_wrapper.h"
#include "services/analytics/package/desktop_amplitude_platform_wrapper.h"

namespace Tvn {

/// The phone library's part played over the service's HTTP API, where no phone library is linked in: each call
/// leaves at once, as the desktop sender sends it.
class HttpAmplitudeSdk final : public IAmplitudeSdk {
public:
    explicit HttpAmplitudeSdk(const AmplitudeSettings& settings) : _sender(settings) {}

    void SetLogging(bool isLogging) override { _sender.SetLogging(isLogging); }
    bool IsLogging() const override { return _sender.Logging(); }
    void Init(const std::string& apiKey) override { _sender.Init(apiKey); }
    void SetUserProperty(const std::string& propertyName, const std::string& value) override {
        _sender.SetUserProperty(propertyName, value);
    }
    void SetUserProperty(const std::string& propertyName, int32_t value) override {
        _sender.SetUserProperty(propertyName, value);
    }
    void LogEvent(const std::string& eventName, const Engine::Json& parameters) override {
        _sender.LogEvent(eventName, parameters);
    }
    /// Only verified purchases reach the library.
    void LogRevenue(const std::string& productId, int quantity, double price, const std::string& receipt,
                    const std::string& signature, const std::string& revenueType,
                    const Engine::Json& eventProperties) override {
        _sender.LogRevenue(productId, quantity, price, receipt, signature, revenueType, eventProperties, true, "");
    }

private:
    DesktopAmplitudePlatformWrapper _sender;
};

}  // namespace Tvn
