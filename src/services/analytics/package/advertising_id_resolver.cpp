/*
 * Gets the device's advertising id through the Android bridge or the iOS request and hands it to a
 * callback, on success only. `AdvertisingIdResolver` picks one platform resolver when it is built
 * and wraps the caller's callback, so that it can remember the id as well. On Android the answer
 * comes before `DetectAdvertisingId` returns; on iOS it comes when the request answers. A failure,
 * or a host that does not allow tracking, ends in the log, and the caller hears nothing.
 */
#include "services/analytics/package/advertising_id_resolver.h"

#include <array>

#include "engine/data/format.h"

namespace Tvn {

using Engine::Format;

namespace {

/// A device without Google Play services answers so; that is no fault of the game's.
constexpr std::array<const char*, 2> PassedOverFailures = {"GooglePlayServicesNotAvailableException",
                                                           "Google Play services not available"};

}  // namespace

AndroidAdvertisingIdResolver::AndroidAdvertisingIdResolver(AdvertisingIdResolverSettings settings,
                                                           std::shared_ptr<IAndroidAdvertisingIdBridge> bridge)
    : _settings(std::move(settings)), _bridge(std::move(bridge)) {}

void AndroidAdvertisingIdResolver::DetectAdvertisingId(AdvertisingIdCallback onAdvertisingIdDetected) {
    std::string id;
    try {
        id = _bridge->CallStaticWithActivityThenGet("com.google.android.gms.ads.identifier.AdvertisingIdClient",
                                                    "getAdvertisingIdInfo", "getId");
    } catch (const std::exception& exception) {
        const std::string text = exception.what();
        // Matched as a part of the text, so words around the failure's name do not matter. A match
        // is logged as a warning, anything else as an exception; both end without the callback.
        for (const char* failure : PassedOverFailures) {
            if (text.find(failure) != std::string::npos) {
                _settings.Log().Write(
                    AnalyticsLogType::Warning,
                    "AndroidAdvertisingIdResolver.DetectAdvertisingId: skip exception: " + std::string(failure));
                return;
            }
        }
        _settings.Log().Exception(exception);
        return;
    }
    // Outside the `try`, so that an exception thrown by the callback is not taken for a failure of
    // the bridge.
    onAdvertisingIdDetected(id);
}

IOSAdvertisingIdResolver::IOSAdvertisingIdResolver(AdvertisingIdResolverSettings settings,
                                                   std::shared_ptr<IIosAdvertisingIdentifierRequest> request)
    : _settings(std::move(settings)), _request(std::move(request)) {}

void IOSAdvertisingIdResolver::DetectAdvertisingId(AdvertisingIdCallback onAdvertisingIdDetected) {
    // The lambda carries its own copies of the settings and the callback, so the handler reads no
    // member of this object when the answer comes.
    _request->Request([settings = _settings, onAdvertisingIdDetected](const std::string& id, bool trackingEnabled,
                                                                      const std::string& error) {
        const std::string answer =
            Format("advertisingId = '{0}', trackingEnabled = {1}, error = '{2}'", id, trackingEnabled, error);
        if (!error.empty()) {
            settings.Log().Write(AnalyticsLogType::Error, "IOSAdvertisingIdResolver.DetectAdvertisingId: " + answer);
            return;
        }
        // The platform's own flag is only told; the host's answer decides.
        if (!settings.IsTrackingEnabled || !settings.IsTrackingEnabled()) {
            settings.Log().Write(AnalyticsLogType::Log,
                                 "IOSAdvertisingIdResolver.DetectAdvertisingId: tracking is disabled");
            return;
        }
        settings.Log().Write(AnalyticsLogType::Log, "IOSAdvertisingIdResolver.DetectAdvertisingId: " + answer);
        onAdvertisingIdDetected(id);
    });
}

AdvertisingIdResolver::AdvertisingIdResolver(const AdvertisingIdResolverSettings& settings, const Platform& platform) {
    // With both ways in given, iOS wins; with neither, `_resolver` stays null.
    if (platform.Ios) {
        _resolver = std::make_unique<IOSAdvertisingIdResolver>(settings, platform.Ios);
    } else if (platform.Android) {
        _resolver = std::make_unique<AndroidAdvertisingIdResolver>(settings, platform.Android);
    }
}

void AdvertisingIdResolver::DetectAdvertisingId(AdvertisingIdCallback onAdvertisingIdDetected) {
    if (!_resolver) {
        return;
    }
    // The lambda writes to this object, which must therefore outlive a pending answer.
    _resolver->DetectAdvertisingId([this, onAdvertisingIdDetected](const std::string& id) {
        // Stored before the caller is told, so a callback that reads `LastDetectedAdvertisingId`
        // finds the new id. A failed attempt leaves the earlier one in place.
        _lastDetectedAdvertisingId = id;
        if (onAdvertisingIdDetected) {
            onAdvertisingIdDetected(id);
        }
    });
}

}  // namespace Tvn
