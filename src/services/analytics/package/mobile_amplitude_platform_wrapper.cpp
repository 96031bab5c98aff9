#include "services/analytics/package/mobile_amplitude_platform_wrapper.h"

#include <stdexcept>

#include "engine/data/format.h"

namespace Tvn {

using Engine::Json;

MobileAmplitudePlatformWrapper::MobileAmplitudePlatformWrapper(const AmplitudeSettings& settings)
    : _settings(settings), _sdk(settings.MobileSdk) {
    if (!_sdk) {
        throw std::invalid_argument("The phone's product-analytics library is missing from the settings");
    }
}

void MobileAmplitudePlatformWrapper::SetUserProperty(const std::string& propertyName, const std::string& value) {
    _sdk->SetUserProperty(propertyName, value);
}

void MobileAmplitudePlatformWrapper::SetUserProperty(const std::string& propertyName, int32_t value) {
    _sdk->SetUserProperty(propertyName, value);
}

void MobileAmplitudePlatformWrapper::LogEvent(const std::string& eventName, const Json& parameters) {
    _sdk->LogEvent(eventName, parameters);
}

bool MobileAmplitudePlatformWrapper::IsStoreRevenue(const std::string& resource) const {
    const bool isKnownStore = _settings.IsGooglePlay() || _settings.IsAppleAppStore();
    return isKnownStore && resource.empty();
}

void MobileAmplitudePlatformWrapper::LogRevenue(const std::string& productId, int quantity, double price,
                                                const std::string& receipt, const std::string& signature,
                                                bool isVerified, const std::string& resource) {
    LogRevenue(productId, quantity, price, receipt, signature, "", Json(), isVerified, resource);
}

void MobileAmplitudePlatformWrapper::LogRevenue(const std::string& productId, int quantity, double price,
                                                const std::string& receipt, const std::string& signature,
                                                const std::string& revenueType, const Json& eventProperties,
                                                bool isVerified, const std::string& resource) {
    if (!IsStoreRevenue(resource)) {
        LogCustomRevenue(productId, quantity, price, receipt, signature, revenueType, eventProperties, isVerified,
                         resource);
        return;
    }
    // The library checks a store's receipt itself, so an unverified store purchase is not sent at all.
    if (isVerified) {
        _sdk->LogRevenue(productId, quantity, price, receipt, signature, revenueType, eventProperties);
    }
}

void MobileAmplitudePlatformWrapper::LogCustomRevenue(const std::string& productId, int quantity, double price,
                                                      const std::string& receipt, const std::string& signature,
                                                      const std::string& revenueType, const Json& eventProperties,
                                                      bool isVerified, const std::string& resource) {
    Json properties = Json::Object({{"$price", Engine::ToString(price)},
                                    {"$productId", productId},
                                    {"$quantity", quantity},
                                    {"$revenue", static_cast<float>(price * quantity)},
                                    {"$receipt", receipt},
                                    {"$signature", signature},
                                    {"$revenueType", revenueType}});
    if (!resource.empty()) {
        properties.Set("$resource", resource);
    }
    for (const Engine::JsonMember& member : eventProperties.Members()) {
        if (properties.Contains(member.Key)) {
            throw std::invalid_argument("A revenue property is given twice: " + member.Key);
        }
        properties.Set(member.Key, member.Value);
    }
    _sdk->LogEvent(isVerified ? RevenueSuccessEvent : RevenueFailedEvent, properties);
}

}  // namespace Tvn
