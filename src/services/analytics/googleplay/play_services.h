#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace Services {

// Google Play services as an Android build reaches them through the platform's bridge to Java. Each call throws
// `std::runtime_error` when the Java side fails, as the bridge reports an exception.

/// "com.google.android.gms.ads.identifier.AdvertisingIdClient$Info".
class IAdvertisingIdInfo {
public:
    virtual ~IAdvertisingIdInfo() = default;

    virtual std::string getId() = 0;
};

/// "com.android.installreferrer.api.ReferrerDetails".
class IReferrerDetails {
public:
    virtual ~IReferrerDetails() = default;

    /// Empty when the service names none.
    virtual std::string getInstallReferrer() = 0;
    virtual std::int64_t getInstallBeginTimestampSeconds() = 0;
    virtual std::int64_t getReferrerClickTimestampSeconds() = 0;
    virtual bool getGooglePlayInstantParam() = 0;
};

/// "com.android.installreferrer.api.InstallReferrerStateListener", called by the service.
class IInstallReferrerStateListener {
public:
    virtual ~IInstallReferrerStateListener() = default;

    virtual void onInstallReferrerSetupFinished(int responseCode) = 0;
    virtual void onInstallReferrerServiceDisconnected() = 0;
};

/// "com.android.installreferrer.api.InstallReferrerClient".
class IInstallReferrerClient {
public:
    virtual ~IInstallReferrerClient() = default;

    /// The listener must stay alive until the service has answered.
    virtual void startConnection(IInstallReferrerStateListener* listener) = 0;
    /// None when the service has no details.
    virtual std::shared_ptr<IReferrerDetails> getInstallReferrer() = 0;
    virtual void endConnection() = 0;
};

class IPlayServices {
public:
    virtual ~IPlayServices() = default;

    /// The static "getAdvertisingIdInfo" of "com.google.android.gms.ads.identifier.AdvertisingIdClient", with the
    /// current activity.
    virtual std::shared_ptr<IAdvertisingIdInfo> getAdvertisingIdInfo() = 0;
    /// The static ints of "com.android.installreferrer.api.InstallReferrerClient$InstallReferrerResponse" by name.
    virtual int getInstallReferrerResponse(const std::string& name) = 0;
    /// "newBuilder" of "com.android.installreferrer.api.InstallReferrerClient" with the current activity, then
    /// "build".
    virtual std::shared_ptr<IInstallReferrerClient> newInstallReferrerClient() = 0;
};

/// The Play services of this device; none on a platform without the Android bridge, such as the desktop.
IPlayServices* GetPlayServices();
/// The platform's start-up sets them, and a test its own.
void SetPlayServices(IPlayServices* services);

}  // namespace Services
