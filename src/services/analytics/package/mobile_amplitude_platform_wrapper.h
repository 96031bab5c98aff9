#pragma once

#include <memory>

#include "services/analytics/package/amplitude_platform_wrapper.h"
#include "services/analytics/package/amplitude_settings.h"

namespace Tvn {

/// Hands everything to the phone's product-analytics library. Store purchases go as its revenue records; purchases
/// of other stores, and those of a resource, go as revenue events.
class MobileAmplitudePlatformWrapper final : public IAmplitudePlatformWrapper {
public:
    static constexpr const char* RevenueSuccessEvent = "Revenue (Verified)";
    static constexpr const char* RevenueFailedEvent = "Revenue (Unverified)";

    /// Throws `std::invalid_argument` without the library in the settings.
    explicit MobileAmplitudePlatformWrapper(const AmplitudeSettings& settings);

    bool Logging() const override { return _sdk->IsLogging(); }
    void SetLogging(bool isLogging) override { _sdk->SetLogging(isLogging); }
    void Init(const std::string& apiKey) override { _sdk->Init(apiKey); }
    void SetUserProperty(const std::string& propertyName, const std::string& value) override;
    void SetUserProperty(const std::string& propertyName, int32_t value) override;
    void LogRevenue(const std::string& productId, int quantity, double price, const std::string& receipt,
                    const std::string& signature, bool isVerified, const std::string& resource) override;
    void LogRevenue(const std::string& productId, int quantity, double price, const std::string& receipt,
                    const std::string& signature, const std::string& revenueType, const Engine::Json& eventProperties,
                    bool isVerified, const std::string& resource) override;
    void LogEvent(const std::string& eventName, const Engine::Json& parameters) override;

private:
    bool IsStoreRevenue(const std::string& resource) const;
    void LogCustomRevenue(const std::string& productId, int quantity, double price, const std::string& receipt,
                          const std::string& signature, const std::string& revenueType,
                          const Engine::Json& eventProperties, bool isVerified, const std::string& resource);

    AmplitudeSettings _settings;
    std::shared_ptr<IAmplitudeSdk> _sdk;
};

}  // namespace Tvn
