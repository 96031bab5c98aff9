#pragma once

#include <functional>
#include <memory>
#include <string>

#include "services/analytics/package/analytics_log.h"

namespace Tvn {

/// What a host tells the advertising-id resolvers.
struct AdvertisingIdResolverSettings {
    AdvertisingIdResolverSettings(std::function<bool()> isTrackingEnabled, AnalyticsLogCallback logCallback,
                                  AnalyticsLogFormatCallback logFormatCallback,
                                  AnalyticsLogExceptionCallback logExceptionCallback)
        : IsTrackingEnabled(std::move(isTrackingEnabled)),
          LogCallback(std::move(logCallback)),
          LogFormatCallback(std::move(logFormatCallback)),
          LogExceptionCallback(std::move(logExceptionCallback)) {}

    /// Asked on iOS before an id is reported.
    std::function<bool()> IsTrackingEnabled;
    AnalyticsLogCallback LogCallback;
    AnalyticsLogFormatCallback LogFormatCallback;
    AnalyticsLogExceptionCallback LogExceptionCallback;

    AnalyticsLog Log() const { return {LogCallback, LogFormatCallback, LogExceptionCallback}; }
};

using AdvertisingIdCallback = std::function<void(const std::string& advertisingId)>;

/// Reads the device's advertising identifier on one platform.
class IAdvertisingIdResolver {
public:
    virtual ~IAdvertisingIdResolver() = default;

    virtual void DetectAdvertisingId(AdvertisingIdCallback onAdvertisingIdDetected) = 0;
};

/// The Android platform bridge's one call that the resolver needs: the static method of a Java class, called with the
/// activity that hosts the game, and a method without arguments of what it returns. It throws the Java exception's
/// text as a `std::runtime_error`.
class IAndroidAdvertisingIdBridge {
public:
    virtual ~IAndroidAdvertisingIdBridge() = default;

    virtual std::string CallStaticWithActivityThenGet(const std::string& className, const std::string& staticMethod,
                                                      const std::string& method) = 0;
};

/// The engine's asynchronous advertising-identifier request on iOS.
class IIosAdvertisingIdentifierRequest {
public:
    /// The id, the platform's own tracking flag and an error text, empty on success.
    using Answer =
        std::function<void(const std::string& advertisingId, bool trackingEnabled, const std::string& error)>;

    virtual ~IIosAdvertisingIdentifierRequest() = default;

    virtual void Request(Answer answer) = 0;
};

/// Through Google Play services' advertising-id client; a device without them is passed over quietly.
class AndroidAdvertisingIdResolver final : public IAdvertisingIdResolver {
public:
    AndroidAdvertisingIdResolver(AdvertisingIdResolverSettings settings,
                                 std::shared_ptr<IAndroidAdvertisingIdBridge> bridge);

    void DetectAdvertisingId(AdvertisingIdCallback onAdvertisingIdDetected) override;

private:
    AdvertisingIdResolverSettings _settings;
    std::shared_ptr<IAndroidAdvertisingIdBridge> _bridge;
};

/// Through the platform's request; an id is reported only while the host allows tracking.
class IOSAdvertisingIdResolver final : public IAdvertisingIdResolver {
public:
    IOSAdvertisingIdResolver(AdvertisingIdResolverSettings settings,
                             std::shared_ptr<IIosAdvertisingIdentifierRequest> request);

    void DetectAdvertisingId(AdvertisingIdCallback onAdvertisingIdDetected) override;

private:
    AdvertisingIdResolverSettings _settings;
    std::shared_ptr<IIosAdvertisingIdentifierRequest> _request;
};

/// Reads the advertising id where the platform has one, and remembers the last one read.
class AdvertisingIdResolver {
public:
    /// The platform's way in: the iOS request on an iPhone, the Android bridge on Android, neither elsewhere.
    struct Platform {
        std::shared_ptr<IAndroidAdvertisingIdBridge> Android;
        std::shared_ptr<IIosAdvertisingIdentifierRequest> Ios;
    };

    AdvertisingIdResolver(const AdvertisingIdResolverSettings& settings, const Platform& platform);

    /// Without a platform resolver, nothing happens and the callback is never called.
    void DetectAdvertisingId(AdvertisingIdCallback onAdvertisingIdDetected = {});
    const std::string& LastDetectedAdvertisingId() const { return _lastDetectedAdvertisingId; }

private:
    std::unique_ptr<IAdvertisingIdResolver> _resolver;
    std::string _lastDetectedAdvertisingId;
};

}  // namespace Tvn
