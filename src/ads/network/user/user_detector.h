#pragma once

#include <functional>
#include <string>

namespace Torvane {

class AdNetworkSettings;
class AdvertisingIdResolver;

/// Who the user is to the in-house network: the advertising id last found, and whether ad tracking is limited.
///
///     userDetector.Refresh([this] { SendRequest(userDetector.AdvertisingId()); });
class UserDetector {
public:
    UserDetector(const AdNetworkSettings& networkSettings, AdvertisingIdResolver& advertisingIdResolver)
        : _networkSettings(networkSettings), _advertisingIdResolver(advertisingIdResolver) {}

    /// Asks for the id again; the answer, an empty one too, replaces the stored id, and then `onDone` runs (it may be
    /// empty). Of several refreshes on their way, the last answer wins.
    void Refresh(std::function<void()> onDone = {});

    /// Empty until the first answer.
    const std::string& AdvertisingId() const { return _advertisingId; }
    /// Asks the host each time: true unless it answers that tracking is enabled, so an undecided answer limits it.
    bool IsAdvertisingTrackingLimited() const;

private:
    const AdNetworkSettings& _networkSettings;
    AdvertisingIdResolver& _advertisingIdResolver;
    std::string _advertisingId;
};

}  // namespace Torvane
