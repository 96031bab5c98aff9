/*
 * Asks the referrer service over an asynchronous Java connection. GetInstallInfo prepares the code
 * map and the client, wraps the two callbacks in a listener proxy and starts the connection; the
 * answer comes back through Invoke, which passes the response code to the setup handler, and an OK
 * code leads on to ReadDetails. The map, client and listener proxy are static state shared by both
 * classes, so they must exist before the connection starts.
 */
#include "analytics/providers/googleplay/google_play_install_referrer.h"

#include <string>

#include "core/logging/log.h"
#include "engine/data/enum.h"

namespace Game {

namespace {

// The answers that CreateResponseDict looks up. An enumerator missing from this list would have
// its code treated as unknown.
constexpr InstallRefererResponse Responses[] = {InstallRefererResponse::OK, InstallRefererResponse::SERVICE_UNAVAILABLE,
                                                InstallRefererResponse::FEATURE_NOT_SUPPORTED,
                                                InstallRefererResponse::DEVELOPER_ERROR,
                                                InstallRefererResponse::SERVICE_DISCONNECTED};

void TraceError(std::string_view format, const std::exception& exception) {
    Log::TraceErrorFormat(GameLogTag::Manager, format, exception.what());
}

}  // namespace

// Drops all three cached objects together when the bridge's address changes, because the codes,
// the client and the listener all came from the former bridge.
void GooglePlayInstallReferrer::FollowBridge() {
    if (_bridge != Services::GetAndroidBridge()) {
        _bridge = Services::GetAndroidBridge();
        _responseDict.reset();
        _installReferrerClient.reset();
        _installReferrerStateListener.reset();
    }
}

void GooglePlayInstallReferrer::CreateResponseDict() {
    try {
        // Filled locally and moved into the shared field only when complete, so a throw halfway
        // leaves that field empty and the next request builds the map again.
        std::map<int, InstallRefererResponse> responses;
        for (InstallRefererResponse response : Responses) {
            // The enumerator's own name is the Java constant's name, so renaming one breaks the
            // lookup. For OK, the static field "OK" is read and its integer becomes the key that
            // leads back to OK.
            responses[_bridge->GetStaticInt(InstallReferrerResponseClass, EnumName(response))] = response;
        }
        _responseDict = std::move(responses);
    } catch (const std::exception& exception) {
        TraceError("GooglePlayInstallReferrer: Can't create ResponseDict. Exception: {0}", exception);
    }
}

void GooglePlayInstallReferrer::CreateClient() {
    try {
        Services::IAndroidBridge& bridge = *_bridge;
        const std::shared_ptr<Services::IJavaObject> builder =
            bridge.CallStatic(InstallReferrerClientClass, "newBuilder", {bridge.GetCurrentActivity()});
        _installReferrerClient = builder->Call("build");
    } catch (const std::exception& exception) {
        _installReferrerClient.reset();
        TraceError("GooglePlayInstallReferrer: Can't create InstallRefererClient. Exception: {0}", exception);
    }
}

void GooglePlayInstallReferrer::GetInstallInfo(InstallReferrerSuccess successCallback,
                                               InstallReferrerFailure failureCallback) {
    // A platform without the bridge, such as the desktop, has no Play services to ask, which is no failure.
    if (!Services::GetAndroidBridge()) {
        return;
    }
    FollowBridge();
    if (!_responseDict) {
        CreateResponseDict();
    }
    if (!_installReferrerClient) {
        CreateClient();
    }
    // Both are needed: without the map a response code has no meaning, and without the client
    // there is nothing to connect. The creators have already logged the cause, and neither
    // callback runs.
    if (!_responseDict || !_installReferrerClient) {
        return;
    }
    try {
        // The success callback is moved into the listener, but the failure callback is copied
        // because the catch below still calls it. Storing the proxy replaces the listener of an
        // earlier request.
        _installReferrerStateListener = _bridge->NewProxy(
            InstallReferrerStateListenerInterface,
            std::make_shared<InstallReferrerStateListener>(std::move(successCallback), failureCallback));
        _installReferrerClient->Call("startConnection", {_installReferrerStateListener});
    } catch (const std::exception& exception) {
        TraceError("GooglePlayInstallReferrer: Can't connect. Exception: {0}", exception);
        failureCallback();
    }
}

void InstallReferrerStateListener::Invoke(const std::string& method, const std::vector<int>& intArguments) {
    // Java's calls arrive as a method name with integers. A setup call without its response code
    // is ignored, as is any method not named here.
    if (method == "onInstallReferrerSetupFinished" && !intArguments.empty()) {
        onInstallReferrerSetupFinished(intArguments.front());
    } else if (method == "onInstallReferrerServiceDisconnected") {
        onInstallReferrerServiceDisconnected();
    }
}

void InstallReferrerStateListener::onInstallReferrerSetupFinished(int responseCode) {
    try {
        // An empty map makes value() throw, which the catch below turns into a log entry and the
        // failure callback.
        const std::map<int, InstallRefererResponse>& responses = GooglePlayInstallReferrer::_responseDict.value();
        const auto known = responses.find(responseCode);
        // A code that the service does not name is written as its number.
        const std::string name =
            known == responses.end() ? std::to_string(responseCode) : std::string(EnumName(known->second));
        Log::Trace(GameLogTag::Manager, "GooglePlayInstallReferrer: Response received: " + name);
        // An unknown code ends the request here with only the trace above; neither callback runs.
        if (known == responses.end()) {
            return;
        }
        if (known->second == InstallRefererResponse::OK) {
            ReadDetails();
            return;
        }
        Log::TraceError(GameLogTag::Manager, "GooglePlayInstallReferrer: Some error occured. Response: " + name);
        _failureCallback();
    } catch (const std::exception& exception) {
        TraceError("GooglePlayInstallReferrer: Can't finish setup. Exception: {0}", exception);
        _failureCallback();
    }
}

void InstallReferrerStateListener::ReadDetails() {
    const std::shared_ptr<Services::IJavaObject>& client = GooglePlayInstallReferrer::_installReferrerClient;
    GooglePlayInstallReferrerDetails details;
    try {
        const std::shared_ptr<Services::IJavaObject> referrer = client->Call("getInstallReferrer");
        if (!referrer) {
            Log::Trace(GameLogTag::Manager, "GooglePlayInstallReferrer: No referrerDetails, break");
            return;
        }
        // All four values are read before the success callback is called, so a throw from any of
        // them means no callback rather than half-filled details.
        details = {.InstallReferrer = referrer->CallString("getInstallReferrer"),
                   .InstallBeginTimestampSeconds = referrer->CallLong("getInstallBeginTimestampSeconds"),
                   .ReferrerClickTimestampSeconds = referrer->CallLong("getReferrerClickTimestampSeconds"),
                   .GooglePlayInstantParam = referrer->CallBool("getGooglePlayInstantParam")};
    } catch (const std::exception& exception) {
        TraceError("GooglePlayInstallReferrer: Can't get referrerDetails. Exception: {0}", exception);
        return;
    }
    _successCallback(details);
    client->Call("endConnection");
}

// Only logs; the outcome of a request is reported from the setup answer alone.
void InstallReferrerStateListener::onInstallReferrerServiceDisconnected() {
    Log::Trace(GameLogTag::Manager, "GooglePlayInstallReferrer: Service disconnected");
}

}  // namespace Game
