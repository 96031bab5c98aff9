/*
 * Reads the id in two steps: CreateInfo gets the Java info object through a static bridge call,
 * then GetAdvertisingId reads the string from it and runs the callback before returning. The info
 * object is static state shared by all calls and tied to the bridge that made it.
 */
#include "analytics/providers/googleplay/google_play_advertising_id.h"

#include "core/logging/log.h"
#include "services/analytics/googleplay/android_bridge.h"

namespace Game {

void GooglePlayAdvertisingId::CreateInfo() {
    // A Java object belongs to its bridge, so a changed bridge drops the cached one and forces a
    // new request.
    if (_bridge != Services::GetAndroidBridge()) {
        _bridge = Services::GetAndroidBridge();
        _advertisingIdClientInfo.reset();
    }
    if (_advertisingIdClientInfo) {
        return;
    }
    try {
        _advertisingIdClientInfo =
            _bridge->CallStatic(AdvertisingIdClientClass, "getAdvertisingIdInfo", {_bridge->GetCurrentActivity()});
    } catch (const std::exception& exception) {
        _advertisingIdClientInfo.reset();
        Log::TraceErrorFormat(GameLogTag::Ads,
                              "GooglePlayAdvertisingId: Can't create AdvertisingIdClient. Exception: {0}",
                              exception.what());
    }
}

void GooglePlayAdvertisingId::GetAdvertisingId(
    const std::function<void(const std::string& advertisingId)>& successCallback) {
    // A platform without the bridge, such as the desktop, has no Play services to ask, which is no failure.
    if (!Services::GetAndroidBridge()) {
        return;
    }
    CreateInfo();
    if (!_advertisingIdClientInfo) {
        return;
    }
    std::string advertisingId;
    // A throw here still reaches the callback, with ZeroId, while a missing info object has
    // already returned without it.
    try {
        advertisingId = _advertisingIdClientInfo->CallString("getId");
    } catch (const std::exception& exception) {
        Log::TraceErrorFormat(GameLogTag::Ads, "GooglePlayAdvertisingId: Can't connect. Exception: {0}",
                              exception.what());
        advertisingId = ZeroId;
    }
    successCallback(advertisingId);
}

}  // namespace Game
