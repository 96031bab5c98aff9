#pragma once

#include <memory>
#include <string>

#include "engine/data/json.h"

namespace Tvn {

struct AmplitudeSettings;

/// How the product-analytics service is reached on one kind of platform.
class IAmplitudePlatformWrapper {
public:
    virtual ~IAmplitudePlatformWrapper() = default;

    virtual bool Logging() const = 0;
    virtual void SetLogging(bool isLogging) = 0;
    virtual void Init(const std::string& apiKey) = 0;
    virtual void SetUserProperty(const std::string& propertyName, const std::string& value) = 0;
    virtual void SetUserProperty(const std::string& propertyName, int32_t value) = 0;
    virtual void LogRevenue(const std::string& productId, int quantity, double price, const std::string& receipt,
                            const std::string& signature, bool isVerified, const std::string& resource) = 0;
    virtual void LogRevenue(const std::string& productId, int quantity, double price, const std::string& receipt,
                            const std::string& signature, const std::string& revenueType,
                            const Engine::Json& eventProperties, bool isVerified, const std::string& resource) = 0;
    /// `parameters` is an object, or null.
    virtual void LogEvent(const std::string& eventName, const Engine::Json& parameters) = 0;
};

/// The phone's library where the host says that it runs on a phone, the service's HTTP API elsewhere.
struct AmplitudePlatformWrapperFactory {
    static std::unique_ptr<IAmplitudePlatformWrapper> Create(const AmplitudeSettings& settings);
};

/// The phone's product-analytics library, which batches, stores and uploads on its own.
class IAmplitudeSdk {
public:
    virtual ~IAmplitudeSdk() = default;

    virtual void SetLogging(bool isLogging) = 0;
    virtual bool IsLogging() const = 0;
    virtual void Init(const std::string& apiKey) = 0;
    virtual void SetUserProperty(const std::string& propertyName, const std::string& value) = 0;
    virtual void SetUserProperty(const std::string& propertyName, int32_t value) = 0;
    virtual void LogEvent(const std::string& eventName, const Engine::Json& parameters) = 0;
    /// `revenueType` and `eventProperties` are empty for a short revenue record.
    virtual void LogRevenue(const std::string& productId, int quantity, double price, const std::string& receipt,
                            const std::string& signature, const std::string& revenueType,
                            const Engine::Json& eventProperties) = 0;
};

}  // namespace Tvn
