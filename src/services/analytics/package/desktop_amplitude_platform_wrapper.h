#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "services/analytics/package/amplitude_platform_wrapper.h"
#include "services/analytics/package/amplitude_settings.h"

namespace Tvn {

/// Posts each event on its own to the service's HTTP API, with every user property set so far. It keeps no queue
/// and tries nothing again: a failed event is lost.
class DesktopAmplitudePlatformWrapper final : public IAmplitudePlatformWrapper {
public:
    static constexpr const char* RevenueSuccessEvent = "Revenue (Verified)";
    static constexpr const char* RevenueFailedEvent = "Revenue (Unverified)";

    /// Posts through the settings' `RequestManager`.
    explicit DesktopAmplitudePlatformWrapper(const AmplitudeSettings& settings);

    bool Logging() const override { return _logging; }
    void SetLogging(bool isLogging) override { _logging = isLogging; }
    void Init(const std::string& apiKey) override;
    void SetUserProperty(const std::string& propertyName, const std::string& value) override;
    void SetUserProperty(const std::string& propertyName, int32_t value) override;
    void LogRevenue(const std::string& productId, int quantity, double price, const std::string& receipt,
                    const std::string& signature, bool isVerified, const std::string& resource) override;
    void LogRevenue(const std::string& productId, int quantity, double price, const std::string& receipt,
                    const std::string& signature, const std::string& revenueType, const Engine::Json& eventProperties,
                    bool isVerified, const std::string& resource) override;
    void LogEvent(const std::string& eventName, const Engine::Json& parameters) override;

    /// Whole seconds since 1970 at `Init`, the same for every event of the run.
    int64_t SessionId() const { return _sessionId; }

private:
    /// The members that every event has.
    Engine::Json MakeEvent(const std::string& eventType, const Engine::Json& eventProperties) const;
    void SendEvent(Engine::Json event);
    void SendRevenue(const std::string& productId, int quantity, double price, const std::string& revenueType,
                     const Engine::Json& eventProperties, bool isVerified, const std::string& resource);

    AmplitudeSettings _settings;
    bool _logging = false;
    std::map<std::string, std::string> _userProperties;
    std::string _apiKey;
    int64_t _sessionId = 0;
};

}  // namespace Tvn
