#include "ads/network/user/advertising_id_resolvers.h"

#include <array>
#include <stdexcept>

#include "ads/common/ad_common_settings.h"
#include "ads/network/ad_network_settings.h"
#include "ads/network/user/native_advertising_ids.h"
#include "engine/device/device.h"

namespace Torvane {

namespace {

constexpr std::array ExpectedGooglePlayFailures = {"GooglePlayServicesNotAvailableException",
                                                   "Google Play services not available"};

}  // namespace

CustomAdvertisingIdResolver::CustomAdvertisingIdResolver(const AdCommonSettings& commonSettings,
                                                         const AdNetworkSettings& networkSettings)
    : _commonSettings(commonSettings), _networkSettings(networkSettings) {
    _commonSettings.Log(LogType::Log, "Torvane.CustomAdvertisingIdResolver: created");
}

void CustomAdvertisingIdResolver::DetectAdvertisingId(AdvertisingIdCallback callback) {
    _commonSettings.Log(LogType::Log, "Torvane.CustomAdvertisingIdResolver.DetectAdvertisingId: called");
    std::string userId;
    try {
        userId = _networkSettings.UserIdCallback()();
    } catch (const std::exception& exception) {
        _commonSettings.LogException(exception);
        callback("");
        return;
    }
    _commonSettings.LogFormat(LogType::Log,
                              "Torvane.CustomAdvertisingIdResolver.DetectAdvertisingId: found UserId '{0}'", {userId});
    callback(userId);
    _commonSettings.Log(LogType::Log, "Torvane.CustomAdvertisingIdResolver.DetectAdvertisingId: finished");
}

void EditorAdvertisingIdResolver::DetectAdvertisingId(AdvertisingIdCallback callback) {
    _commonSettings.Log(LogType::Log,
                        "EditorAdvertisingIdResolver.DetectAdvertisingId: use fixed string 'Editor' as advertising ID");
    callback("Editor");
}

MacOsAdvertisingIdResolver::MacOsAdvertisingIdResolver(const AdCommonSettings& commonSettings)
    : _commonSettings(commonSettings) {
    _commonSettings.Log(LogType::Log, "Torvane.MacOsAdvertisingIdResolver: created");
}

void MacOsAdvertisingIdResolver::DetectAdvertisingId(AdvertisingIdCallback callback) {
    _commonSettings.Log(LogType::Log, "Torvane.MacOsAdvertisingIdResolver.DetectAdvertisingId: called");
    const std::string deviceId = Engine::Device::GetId();
    _commonSettings.LogFormat(LogType::Log,
                              "Torvane.MacOsAdvertisingIdResolver.DetectAdvertisingId: deviceUniqueIdentifier = '{0}'",
                              {deviceId});
    callback(deviceId);
}

AndroidAdvertisingIdResolver::AndroidAdvertisingIdResolver(const AdCommonSettings& commonSettings,
                                                           INativeAdvertisingIds& nativeIds)
    : _commonSettings(commonSettings), _nativeIds(nativeIds) {
    _commonSettings.Log(LogType::Log, "Torvane.AndroidAdvertisingIdResolver: created");
}

void AndroidAdvertisingIdResolver::DetectAdvertisingId(AdvertisingIdCallback callback) {
    _commonSettings.Log(LogType::Log, "Torvane.AndroidAdvertisingIdResolver.DetectAdvertisingId: called");
    std::string advertisingId;
    try {
        advertisingId = _nativeIds.GooglePlayAdvertisingId();
    } catch (const std::exception& exception) {
        if (IsExpectedFailure(exception.what())) {
            _commonSettings.LogFormat(LogType::Warning,
                                      "Torvane.AndroidAdvertisingIdResolver.DetectAdvertisingId: skip exception: {0}",
                                      {std::string(exception.what())});
        } else {
            _commonSettings.LogException(exception);
        }
        callback("");
        return;
    }
    _commonSettings.LogFormat(LogType::Log,
                              "Torvane.AndroidAdvertisingIdResolver.DetectAdvertisingId: advertising ID is '{0}'",
                              {advertisingId});
    callback(advertisingId);
}

bool AndroidAdvertisingIdResolver::IsExpectedFailure(const std::string& text) const {
    for (const char* expected : ExpectedGooglePlayFailures) {
        if (text.find(expected) != std::string::npos) {
            return true;
        }
    }
    return false;
}

AmazonAndroidAdvertisingIdResolver::AmazonAndroidAdvertisingIdResolver(const AdCommonSettings& commonSettings,
                                                                       INativeAdvertisingIds& nativeIds)
    : _commonSettings(commonSettings), _nativeIds(nativeIds) {
    _commonSettings.Log(LogType::Log, "Torvane.AmazonAndroidAdvertisingIdResolver: created");
}

void AmazonAndroidAdvertisingIdResolver::DetectAdvertisingId(AdvertisingIdCallback callback) {
    _commonSettings.Log(LogType::Log, "Torvane.AmazonAndroidAdvertisingIdResolver.DetectAdvertisingId: called");
    std::string advertisingId;
    try {
        const int limitAdTracking = _nativeIds.SecureSettingInt("limit_ad_tracking");
        _commonSettings.LogFormat(
            LogType::Log,
            "Torvane.AmazonAndroidAdvertisingIdResolver.DetectAdvertisingId: getIntResult('limit_ad_tracking') is {0}",
            {limitAdTracking});
        if (limitAdTracking != 0) {
            advertisingId = Engine::Device::GetId();
            _commonSettings.LogFormat(LogType::Log,
                                      "Torvane.AmazonAndroidAdvertisingIdResolver.DetectAdvertisingId: limitAdTracking "
                                      "is true, fallback ID is "
                                      "'{0}'",
                                      {advertisingId});
        } else {
            advertisingId = _nativeIds.SecureSettingString("advertising_id");
            _commonSettings.LogFormat(
                LogType::Log, "Torvane.AmazonAndroidAdvertisingIdResolver.DetectAdvertisingId: advertising ID is '{0}'",
                {advertisingId});
        }
    } catch (const std::exception& exception) {
        _commonSettings.LogException(exception);
        callback("");
        return;
    }
    callback(advertisingId);
}

IOSAdvertisingIdResolver::IOSAdvertisingIdResolver(const AdCommonSettings& commonSettings,
                                                   const AdNetworkSettings& networkSettings,
                                                   INativeAdvertisingIds& nativeIds)
    : _commonSettings(commonSettings), _networkSettings(networkSettings), _nativeIds(nativeIds) {
    _commonSettings.Log(LogType::Log, "Torvane.IOSAdvertisingIdResolver: created");
}

void IOSAdvertisingIdResolver::DetectAdvertisingId(AdvertisingIdCallback callback) {
    _commonSettings.LogFormat(
        LogType::Log, "Torvane.IOSAdvertisingIdResolver.DetectAdvertisingId: called, deviceUniqueIdentifier = {0}",
        {Engine::Device::GetId()});
    _nativeIds.RequestIosAdvertisingId([this, callback = std::move(callback)](const IosAdvertisingIdAnswer& answer) {
        if (!answer.Error.empty()) {
            _commonSettings.LogFormat(LogType::Error,
                                      "Torvane.IOSAdvertisingIdResolver.DetectAdvertisingId: advertisingId = '{0}', "
                                      "trackingEnabled = {1}, error = '{2}'",
                                      {answer.AdvertisingId, answer.IsTrackingEnabled, answer.Error});
            callback("");
            return;
        }
        const std::optional<bool> isEnabled = _networkSettings.IsAdvertisingTrackingEnabledCallback()();
        if (!isEnabled) {
            // The permission dialog has not been answered: the empty id, so that the refresh still ends.
            _commonSettings.Log(
                LogType::Error,
                "Torvane.IOSAdvertisingIdResolver.DetectAdvertisingId: wait for ad tracking dialog result");
            callback("");
            return;
        }
        const std::string fallbackId = Engine::Device::GetId();
        _commonSettings.LogFormat(LogType::Log,
                                  "Torvane.IOSAdvertisingIdResolver.DetectAdvertisingId: advertisingId = '{0}', "
                                  "trackingEnabled = {1}, error = '{2}', fallbackId = '{3}'",
                                  {answer.AdvertisingId, answer.IsTrackingEnabled, answer.Error, fallbackId});
        if (!*isEnabled) {
            _commonSettings.Log(LogType::Log,
                                "Torvane.IOSAdvertisingIdResolver.DetectAdvertisingId: tracking is disabled");
            callback(fallbackId);
            return;
        }
        _commonSettings.LogFormat(LogType::Log,
                                  "Torvane.IOSAdvertisingIdResolver.DetectAdvertisingId: advertisingId = '{0}', "
                                  "trackingEnabled = {1}, error = '{2}'",
                                  {answer.AdvertisingId, answer.IsTrackingEnabled, answer.Error});
        callback(answer.AdvertisingId);
    });
}

MicrosoftStoreAdvertisingIdResolver::MicrosoftStoreAdvertisingIdResolver(const AdCommonSettings& commonSettings) {
    commonSettings.Log(LogType::Log, "Torvane.MicrosoftStoreAdvertisingIdResolver: created");
}

void MicrosoftStoreAdvertisingIdResolver::DetectAdvertisingId(AdvertisingIdCallback callback) {
    callback("");
}

}  // namespace Torvane
