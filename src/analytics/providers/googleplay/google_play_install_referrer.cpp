#include "analytics/providers/googleplay/google_play_install_referrer.h"

#include <map>
#include <memory>
#include <optional>
#include <stdexcept>

#include "core/logging/log.h"
#include "engine/data/enum.h"

namespace Game {

namespace {

constexpr InstallRefererResponse Responses[] = {InstallRefererResponse::OK, InstallRefererResponse::SERVICE_UNAVAILABLE,
                                                InstallRefererResponse::FEATURE_NOT_SUPPORTED,
                                                InstallRefererResponse::DEVELOPER_ERROR,
                                                InstallRefererResponse::SERVICE_DISCONNECTED};

/// The client and the service's constants, made once a run with the services they came from; a failed attempt is
/// made again at the next request. The listener of the running request is kept alive here.
struct InstallReferrerBridge {
    Services::IPlayServices* Platform = nullptr;
    std::optional<std::map<int, InstallRefererResponse>> ResponseDict;
    std::shared_ptr<Services::IInstallReferrerClient> Client;
    std::unique_ptr<InstallReferrerStateListener> Listener;
};

InstallReferrerBridge& ReferrerBridge() {
    static InstallReferrerBridge bridge;
    if (bridge.Platform != Services::GetPlayServices()) {
        bridge = {.Platform = Services::GetPlayServices()};
    }
    return bridge;
}

Services::IPlayServices& RequirePlatform(const InstallReferrerBridge& bridge) {
    if (!bridge.Platform) {
        throw std::runtime_error("this platform has no bridge to Android");
    }
    return *bridge.Platform;
}

void ReadResponses(InstallReferrerBridge& bridge) {
    try {
        std::map<int, InstallRefererResponse> responses;
        for (InstallRefererResponse response : Responses) {
            responses[RequirePlatform(bridge).getInstallReferrerResponse(EnumName(response))] = response;
        }
        bridge.ResponseDict = std::move(responses);
    } catch (const std::exception& exception) {
        Log::TraceErrorFormat(GameLogTag::Manager,
                              "GooglePlayInstallReferrer: Can't create ResponseDict. Exception: {0}", exception.what());
    }
}

void BuildClient(InstallReferrerBridge& bridge) {
    try {
        bridge.Client = RequirePlatform(bridge).newInstallReferrerClient();
    } catch (const std::exception& exception) {
        bridge.Client.reset();
        Log::TraceErrorFormat(GameLogTag::Manager,
                              "GooglePlayInstallReferrer: Can't create InstallRefererClient. Exception: {0}",
                              exception.what());
    }
}

}  // namespace

void GooglePlayInstallReferrer::GetInstallInfo(InstallReferrerSuccess successCallback,
                                               InstallReferrerFailure failureCallback) {
    InstallReferrerBridge& bridge = ReferrerBridge();
    if (!bridge.ResponseDict) {
        ReadResponses(bridge);
    }
    if (!bridge.Client) {
        BuildClient(bridge);
    }
    if (!bridge.ResponseDict || !bridge.Client) {
        return;
    }
    bridge.Listener = std::make_unique<InstallReferrerStateListener>(std::move(successCallback), failureCallback);
    try {
        bridge.Client->startConnection(bridge.Listener.get());
    } catch (const std::exception& exception) {
        Log::TraceErrorFormat(GameLogTag::Manager, "GooglePlayInstallReferrer: Can't connect. Exception: {0}",
                              exception.what());
        failureCallback();
    }
}

void InstallReferrerStateListener::onInstallReferrerSetupFinished(int responseCode) {
    const InstallReferrerBridge& bridge = ReferrerBridge();
    try {
        const auto known = bridge.ResponseDict->find(responseCode);
        const std::string name = known == bridge.ResponseDict->end() ? "" : EnumName(known->second);
        Log::Trace(GameLogTag::Manager, "GooglePlayInstallReferrer: Response received: " + name);
        if (known == bridge.ResponseDict->end()) {
            return;
        }
        if (known->second == InstallRefererResponse::OK) {
            ReadDetails();
            return;
        }
        Log::TraceError(GameLogTag::Manager, "GooglePlayInstallReferrer: Some error occured. Response: " + name);
        _failureCallback();
    } catch (const std::exception& exception) {
        Log::TraceErrorFormat(GameLogTag::Manager, "GooglePlayInstallReferrer: Can't finish setup. Exception: {0}",
                              exception.what());
        _failureCallback();
    }
}

void InstallReferrerStateListener::ReadDetails() {
    const InstallReferrerBridge& bridge = ReferrerBridge();
    GooglePlayInstallReferrerDetails details;
    try {
        const std::shared_ptr<Services::IReferrerDetails> referrer = bridge.Client->getInstallReferrer();
        if (!referrer) {
            Log::Trace(GameLogTag::Manager, "GooglePlayInstallReferrer: No referrerDetails, break");
            return;
        }
        details = {.InstallReferrer = referrer->getInstallReferrer(),
                   .InstallBeginTimestampSeconds = referrer->getInstallBeginTimestampSeconds(),
                   .ReferrerClickTimestampSeconds = referrer->getReferrerClickTimestampSeconds(),
                   .GooglePlayInstantParam = referrer->getGooglePlayInstantParam()};
    } catch (const std::exception& exception) {
        Log::TraceErrorFormat(GameLogTag::Manager,
                              "GooglePlayInstallReferrer: Can't get referrerDetails. Exception: {0}", exception.what());
        return;
    }
    _successCallback(details);
    bridge.Client->endConnection();
}

void InstallReferrerStateListener::onInstallReferrerServiceDisconnected() {
    Log::Trace(GameLogTag::Manager, "GooglePlayInstallReferrer: Service disconnected");
}

}  // namespace Game
