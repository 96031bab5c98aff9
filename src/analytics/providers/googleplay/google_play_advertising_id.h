#pragma once

#include <functional>
#include <memory>
#include <string>

namespace Services {
class IAndroidBridge;
class IJavaObject;
}  // namespace Services

namespace Game {

/// The device's advertising id, read from Google Play services through the Android bridge. Failures are logged;
/// without the services the answer never comes, and when the id cannot be read it is all zeros. A platform without
/// the bridge is not asked.
class GooglePlayAdvertisingId {
public:
    static constexpr const char* ZeroId = "00000000-0000-0000-0000-000000000000";
    static constexpr const char* AdvertisingIdClientClass = "com.google.android.gms.ads.identifier.AdvertisingIdClient";

    static void GetAdvertisingId(const std::function<void(const std::string& advertisingId)>& successCallback);

private:
    /// Made once a run by the bridge it came from; a failed attempt is made again at the next call.
    static void CreateInfo();

    static inline Services::IAndroidBridge* _bridge = nullptr;
    static inline std::shared_ptr<Services::IJavaObject> _advertisingIdClientInfo;
};

}  // namespace Game
