#include "analytics/providers/googleplay/google_play_advertising_id.h"

#include <memory>
#include <stdexcept>

#include "core/logging/log.h"
#include "services/analytics/googleplay/play_services.h"

namespace Game {

namespace {

/// Made once a run, with the services it came from; a failed attempt is made again at the next call.
struct AdvertisingIdBridge {
    Services::IPlayServices* Platform = nullptr;
    std::shared_ptr<Services::IAdvertisingIdInfo> Info;
};

AdvertisingIdBridge& AdvertisingBridge() {
    static AdvertisingIdBridge bridge;
    if (bridge.Platform != Services::GetPlayServices()) {
        bridge = {.Platform = Services::GetPlayServices()};
    }
    return bridge;
}

}  // namespace

void GooglePlayAdvertisingId::GetAdvertisingId(
    const std::function<void(const std::string& advertisingId)>& successCallback) {
    AdvertisingIdBridge& bridge = AdvertisingBridge();
    if (!bridge.Info) {
        try {
            if (!bridge.Platform) {
                throw std::runtime_error("this platform has no bridge to Android");
            }
            bridge.Info = bridge.Platform->getAdvertisingIdInfo();
        } catch (const std::exception& exception) {
            bridge.Info.reset();
            Log::TraceErrorFormat(GameLogTag::Ads,
                                  "GooglePlayAdvertisingId: Can't create AdvertisingIdClient. Exception: {0}",
                                  exception.what());
        }
    }
    if (!bridge.Info) {
        return;
    }
    std::string advertisingId;
    try {
        advertisingId = bridge.Info->getId();
    } catch (const std::exception& exception) {
        Log::TraceErrorFormat(GameLogTag::Ads, "GooglePlayAdvertisingId: Can't connect. Exception: {0}",
                              exception.what());
        advertisingId = ZeroId;
    }
    successCallback(advertisingId);
}

}  // namespace Game
