#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "services/analytics/googleplay/play_services.h"

namespace Game {

/// The answers of the install-referrer service, by the names of its constants.
enum class InstallRefererResponse {
    OK,
    SERVICE_UNAVAILABLE,
    FEATURE_NOT_SUPPORTED,
    DEVELOPER_ERROR,
    SERVICE_DISCONNECTED
};

/// Which referrer led to this install, and when.
struct GooglePlayInstallReferrerDetails {
    std::string InstallReferrer;
    std::int64_t InstallBeginTimestampSeconds = 0;
    std::int64_t ReferrerClickTimestampSeconds = 0;
    bool GooglePlayInstantParam = false;
};

using InstallReferrerSuccess = std::function<void(const GooglePlayInstallReferrerDetails& details)>;
using InstallReferrerFailure = std::function<void()>;

/// Hears the service for one request.
class InstallReferrerStateListener final : public Services::IInstallReferrerStateListener {
public:
    InstallReferrerStateListener(InstallReferrerSuccess successCallback, InstallReferrerFailure failureCallback)
        : _successCallback(std::move(successCallback)), _failureCallback(std::move(failureCallback)) {}

    void onInstallReferrerSetupFinished(int responseCode) override;
    void onInstallReferrerServiceDisconnected() override;

private:
    void ReadDetails();

    InstallReferrerSuccess _successCallback;
    InstallReferrerFailure _failureCallback;
};

/// Asks Google Play's install-referrer service what led to this install. Every failure is logged; some also call the
/// failure callback, and some, where nothing could be asked, call neither.
class GooglePlayInstallReferrer {
public:
    static void GetInstallInfo(InstallReferrerSuccess successCallback, InstallReferrerFailure failureCallback);
};

}  // namespace Game
