#pragma once

#include <string>

#include "ads/network/user/i_advertising_id_resolver.h"

namespace Torvane {

class AdCommonSettings;
class AdNetworkSettings;
class INativeAdvertisingIds;

/// The host's own user id, from `AdNetworkSettings::UserIdCallback`.
class CustomAdvertisingIdResolver final : public IAdvertisingIdResolver {
public:
    CustomAdvertisingIdResolver(const AdCommonSettings& commonSettings, const AdNetworkSettings& networkSettings);
    void DetectAdvertisingId(AdvertisingIdCallback callback) override;

private:
    const AdCommonSettings& _commonSettings;
    const AdNetworkSettings& _networkSettings;
};

/// The fixed id "Editor".
class EditorAdvertisingIdResolver final : public IAdvertisingIdResolver {
public:
    explicit EditorAdvertisingIdResolver(const AdCommonSettings& commonSettings) : _commonSettings(commonSettings) {}
    void DetectAdvertisingId(AdvertisingIdCallback callback) override;

private:
    const AdCommonSettings& _commonSettings;
};

/// The device's own identifier.
class MacOsAdvertisingIdResolver final : public IAdvertisingIdResolver {
public:
    explicit MacOsAdvertisingIdResolver(const AdCommonSettings& commonSettings);
    void DetectAdvertisingId(AdvertisingIdCallback callback) override;

private:
    const AdCommonSettings& _commonSettings;
};

/// Google Play services' id. Its absence from the device is expected and only warned of.
class AndroidAdvertisingIdResolver final : public IAdvertisingIdResolver {
public:
    AndroidAdvertisingIdResolver(const AdCommonSettings& commonSettings, INativeAdvertisingIds& nativeIds);
    void DetectAdvertisingId(AdvertisingIdCallback callback) override;

private:
    bool IsExpectedFailure(const std::string& text) const;

    const AdCommonSettings& _commonSettings;
    INativeAdvertisingIds& _nativeIds;
};

/// Fire OS's id, or the device's own identifier while the user limits ad tracking.
class AmazonAndroidAdvertisingIdResolver final : public IAdvertisingIdResolver {
public:
    AmazonAndroidAdvertisingIdResolver(const AdCommonSettings& commonSettings, INativeAdvertisingIds& nativeIds);
    void DetectAdvertisingId(AdvertisingIdCallback callback) override;

private:
    const AdCommonSettings& _commonSettings;
    INativeAdvertisingIds& _nativeIds;
};

/// The iOS id, or the device's own identifier while tracking is disabled. While the host does not yet know whether
/// tracking is allowed, it answers the empty id, so that nobody waits on it.
class IOSAdvertisingIdResolver final : public IAdvertisingIdResolver {
public:
    IOSAdvertisingIdResolver(const AdCommonSettings& commonSettings, const AdNetworkSettings& networkSettings,
                             INativeAdvertisingIds& nativeIds);
    void DetectAdvertisingId(AdvertisingIdCallback callback) override;

private:
    const AdCommonSettings& _commonSettings;
    const AdNetworkSettings& _networkSettings;
    INativeAdvertisingIds& _nativeIds;
};

/// A Windows Store build has no platform id to ask: it answers the empty id.
class MicrosoftStoreAdvertisingIdResolver final : public IAdvertisingIdResolver {
public:
    explicit MicrosoftStoreAdvertisingIdResolver(const AdCommonSettings& commonSettings);
    void DetectAdvertisingId(AdvertisingIdCallback callback) override;
};

}  // namespace Torvane
