/*
 * Keeps the last advertising id answered and reads the host's tracking choice on demand. A pending
 * answer writes into this object, which must outlive it.
 */
#include "ads/network/user/user_detector.h"

#include "ads/network/ad_network_settings.h"
#include "ads/network/user/advertising_id_resolver.h"

namespace Torvane {

void UserDetector::Refresh(std::function<void()> onDone) {
    _advertisingIdResolver.DetectAdvertisingId([this, onDone = std::move(onDone)](const std::string& advertisingId) {
        _advertisingId = advertisingId;
        if (onDone) {
            onDone();
        }
    });
}

bool UserDetector::IsAdvertisingTrackingLimited() const {
    const AdvertisingTrackingEnabledCallback& isEnabled = _networkSettings.IsAdvertisingTrackingEnabledCallback();
    // A missing callback, false and nullopt all count as limited.
    return !isEnabled || isEnabled() != std::optional<bool>(true);
}

}  // namespace Torvane
