#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "services/analytics/googleplay/android_bridge.h"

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
    std::string InstallReferrer;  ///< Empty when the service names none.
    std::int64_t InstallBeginTimestampSeconds = 0;
    std::int64_t ReferrerClickTimestampSeconds = 0;
    bool GooglePlayInstantParam = false;
};

using InstallReferrerSuccess = std::function<void(const GooglePlayInstallReferrerDetails& details)>;
using InstallReferrerFailure = std::function<void()>;

/// The Java listener of one request, carried out here.
class InstallReferrerStateListener final : public Services::IJavaProxyHandler {
public:
    InstallReferrerStateListener(InstallReferrerSuccess successCallback, InstallReferrerFailure failureCallback)
        : _successCallback(std::move(successCallback)), _failureCallback(std::move(failureCallback)) {}

    void Invoke(const std::string& method, const std::vector<int>& intArguments) override;

    void onInstallReferrerSetupFinished(int responseCode);
    void onInstallReferrerServiceDisconnected();

private:
    void ReadDetails();

    InstallReferrerSuccess _successCallback;
    InstallReferrerFailure _failureCallback;
};

/// Asks Google Play's install-referrer service, through the Android bridge, what led to this install. Every failure
/// is logged; some also call the failure callback, and some, where nothing could be asked, call neither. A platform
/// without the bridge is not asked.
class GooglePlayInstallReferrer {
public:
    static constexpr const char* InstallReferrerClientClass = "com.android.installreferrer.api.InstallReferrerClient";
    static constexpr const char* InstallReferrerResponseClass =
        "com.android.installreferrer.api.InstallReferrerClient$InstallReferrerResponse";
    static constexpr const char* InstallReferrerStateListenerInterface =
        "com.android.installreferrer.api.InstallReferrerStateListener";

    static void GetInstallInfo(InstallReferrerSuccess successCallback, InstallReferrerFailure failureCallback);

private:
    friend class InstallReferrerStateListener;

    /// The bridge's objects are made once a run; a failed attempt is made again at the next request.
    static void FollowBridge();
    static void CreateResponseDict();
    static void CreateClient();

    static inline Services::IAndroidBridge* _bridge = nullptr;
    static inline std::optional<std::map<int, InstallRefererResponse>> _responseDict;
    static inline std::shared_ptr<Services::IJavaObject> _installReferrerClient;
    /// Kept so that the listener of the running request stays alive.
    static inline std::shared_ptr<Services::IJavaObject> _installReferrerStateListener;
};

}  // namespace Game
