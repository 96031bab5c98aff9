/*
 * Sends the bid request to the exchange and turns whatever comes back into one AdResponse plus a
 * payload. SendRequest checks the connection and the payload, serializes the bid request and
 * starts a routine that waits for the answer, has it classified by HandleRequestResult and calls
 * back. Beacons take a shorter path: both kinds share one GET routine and differ only in the
 * handler that logs the result. All waiting is done in routines started through the helper and
 * tied to this object, since they use its members after they resume.
 */
#include "ads/network/exchange/aroscop_request_manager.h"

#include <cmath>

#include "ads/common/ad_common_settings.h"
#include "ads/network/ad_network_helper.h"
#include "ads/network/ad_network_settings.h"
#include "ads/network/exchange/aroscop_request_serializer.h"
#include "ads/network/exchange/aroscop_response_serializer.h"
#include "ads/network/exchange/endpoint_manager.h"
#include "ads/network/log_utility.h"
#include "ads/network/remote/bounded_response.h"
#include "ads/network/remote/request_timer.h"
#include "ads/network/user/user_agent_provider.h"

namespace Torvane {

AroscopRequestManager::AroscopRequestManager(const AdCommonSettings& commonSettings,
                                             const AdNetworkSettings& networkSettings, AdNetworkHelper& helper,
                                             const AroscopRequestSerializer& requestSerializer,
                                             const AroscopResponseSerializer& responseSerializer,
                                             EndpointManager& endpointManager, const LogUtility& logUtility,
                                             const UserAgentProvider& userAgentProvider)
    : _commonSettings(commonSettings),
      _networkSettings(networkSettings),
      _helper(helper),
      _requestSerializer(requestSerializer),
      _responseSerializer(responseSerializer),
      _endpointManager(endpointManager),
      _logUtility(logUtility),
      _userAgentProvider(userAgentProvider) {}

// The callback may run before this returns: without a connection or with a payload of the wrong
// type it is called on the spot, otherwise from the routine. Callers must be ready for both.
void AroscopRequestManager::SendRequest(AdRequestData request, AdResponseCallback onRequestDone) {
    if (!_commonSettings.IsInternetReachable()) {
        _commonSettings.LogFormat(LogType::Log,
                                  "Torvane.AroscopRequestManager.SendRequest: invalid internet reachability = '{0}'",
                                  {std::string("NotReachable")});
        AnswerEmpty(request, "NoConnection", onRequestDone);
        return;
    }
    // Comes after the connection check, so an offline request asks the endpoint manager for
    // nothing.
    std::string url = _endpointManager.CreateRequestUrl();
    // The pointer form of any_cast gives null for another type or an empty payload instead of
    // throwing. The result points into the request, so it must not be used once the request has
    // been moved.
    const auto* bidRequest = std::any_cast<OpenRtb::BidRequest>(&request.Payload);
    if (!bidRequest) {
        _commonSettings.LogFormat(LogType::Error,
                                  "Torvane.AroscopRequestManager.SendRequest: invalid payload type = '{0}'",
                                  {std::string(request.Payload.type().name())});
        AnswerEmpty(request, "InvalidPayload", onRequestDone);
        return;
    }
    // Serialized before the routine starts, because the request that owns the bid is moved into it
    // below.
    std::string json = _requestSerializer.Serialize(*bidRequest);
    _logUtility.LogWithoutTruncation(LogType::Log, "Torvane.AroscopRequestManager.SendRequest(url = '" + url + "')",
                                     json);
    const ModeCallback& isDebugModeCallback = _networkSettings.IsDebugModeCallback();
    // The callback may be unset, which counts as off. The mode is read once and passed along, so
    // the header sent and the handling of the answer agree even if the mode changes while the
    // request is under way.
    const bool isDebugMode = isDebugModeCallback && isDebugModeCallback();
    _helper.StartRoutine(
        SendRequestRoutine(std::move(request), std::move(url), std::move(json), isDebugMode, std::move(onRequestDone))
            .EndsWith(this));
}

// Keeps the ad type, placement, rewarded flag and timer of the request, so the receiver can match
// the answer to what it asked for. The payload is an empty any, which must not be cast without a
// check.
void AroscopRequestManager::AnswerEmpty(const AdRequestData& request, const std::string& errorName,
                                        const AdResponseCallback& onRequestDone) const {
    const AdResponse response =
        AdResponse::Empty(request.AdType, request.PlacementName, request.IsRewardedAd,
                          {.RequestTimer = request.RequestTimer}, ErrorDto{.ErrorName = errorName});
    onRequestDone(response, std::any());
}

// The parameters are taken by value because the routine outlives the call that starts it;
// references to the caller's locals would dangle after the first wait.
Engine::Routine AroscopRequestManager::SendRequestRoutine(AdRequestData request, std::string url, std::string json,
                                                          bool isDebugMode, AdResponseCallback onRequestDone) {
    // The body is copied, not moved, since the text is needed again below if the request fails.
    // The timeout is cut to whole seconds: a setting of 7.5 gives 7.
    Engine::HttpRequest httpRequest{.Url = url,
                                    .Verb = Engine::HttpVerb::Post,
                                    .Body = json,
                                    .TimeoutSeconds = std::floor(_networkSettings.WebRequestTimeOut())};
    httpRequest.Headers.Set("User-Agent", _userAgentProvider.UserAgent());
    httpRequest.Headers.Set("Content-Type", "application/json");
    if (isDebugMode) {
        httpRequest.Headers.Set(DebugHeader, "TRUE");
    }
    // Started right before sending, so the recorded time leaves out serialization and the setup of
    // the request.
    const RequestTimer::Stopwatch stopwatch = RequestTimer::StartNew();
    Engine::HttpCall call = Engine::Http::Send(std::move(httpRequest));
    // Also ends the wait once the answer passes the limit, so an endless body doesn't hold the
    // routine until the timeout.
    co_await Engine::Until{[call] { return IsDoneOrOversized(call, MaxResponseBytes); }};
    const Engine::HttpResponse httpResponse = BoundedResponse(call, MaxResponseBytes);
    // The timer is optional. The time is recorded before the outcome is known, so failed requests
    // count too.
    if (request.RequestTimer) {
        request.RequestTimer->Record("exchange_request_time", stopwatch);
    }
    Outcome outcome = HandleRequestResult(url, httpResponse, isDebugMode);
    AdResponse response{.AdType = request.AdType,
                        .PlacementName = request.PlacementName,
                        .IsRewardedAd = request.IsRewardedAd,
                        .Status = outcome.Status,
                        .RequestInfo = {.Url = url, .RequestTimer = request.RequestTimer},
                        .Error = ErrorDto{}};
    // The texts sent and received are attached only when there is no usable bid, which includes an
    // empty answer and a debug trace; a success carries just the URL and timer.
    if (outcome.Status != ResponseStatus::Success) {
        response.RequestInfo.Request = json;
        response.RequestInfo.Response = outcome.Body;
    }
    // Covers connection failures, HTTP errors and unreadable bodies alike. The name carries the
    // HTTP status, so a body that can't be parsed in an answer of status 200 is reported as
    // "ServerError: 200".
    if (outcome.Status == ResponseStatus::Error) {
        response.Error = ErrorDto{.ErrorName = "ServerError: " + std::to_string(httpResponse.Status),
                                  .ErrorDetails = httpResponse.Error};
    }
    // The payload is filled only on success; for the other outcomes it is an empty any.
    onRequestDone(response, outcome.Payload);
}

// Classifies the answer and logs it, but calls nobody back. The order of the checks matters:
// transport first, then HTTP status, then debug mode, and only then the body, so the parser sees
// only the non-empty body of a successful answer outside debug mode.
AroscopRequestManager::Outcome AroscopRequestManager::HandleRequestResult(const std::string& url,
                                                                          const Engine::HttpResponse& response,
                                                                          bool isDebugMode) const {
    // Neither a success nor an HTTP error means that no complete answer arrived, so there is no
    // body to pass on.
    if (!response.IsSuccess() && !response.IsHttpError()) {
        _commonSettings.LogFormat(LogType::Warning,
                                  "Torvane.AroscopRequestManager.HandleRequestResult: url = '{0}', connection error",
                                  {url});
        return {.Status = ResponseStatus::Error};
    }
    if (response.IsHttpError()) {
        _commonSettings.LogFormat(
            LogType::Error, "Torvane.AroscopRequestManager.HandleRequestResult: url = '{0}', protocol error ({1})",
            {url, response.Status});
        return {.Status = ResponseStatus::Error, .Body = response.Body};
    }
    // Must stay ahead of the parser, which would otherwise be given a trace instead of a bid.
    // Empty makes the request end without an ad and without an error name, while the trace still
    // reaches the response info through Body.
    if (isDebugMode) {
        _logUtility.LogWithoutTruncation(
            LogType::Warning, "Torvane.AroscopRequestManager.HandleRequestResult(url = '" + url + "')", response.Body);
        return {.Status = ResponseStatus::Empty, .Body = response.Body};
    }
    _commonSettings.LogFormat(
        LogType::Log,
        "Torvane.AroscopRequestManager.HandleRequestResult: url = '{0}', status code = {1}, response = '{2}'",
        {url, response.Status, response.Body});
    // An answer without a body counts as no bid, not as a failure, so it gets Empty and never
    // reaches the parser.
    if (response.Body.empty()) {
        _commonSettings.LogFormat(LogType::Warning,
                                  "Torvane.AroscopRequestManager.HandleRequestResult: url = '{0}', response is empty",
                                  {url});
        return {.Status = ResponseStatus::Empty};
    }
    std::optional<OpenRtb::BidResponse> bidResponse = _responseSerializer.TryDeserialize(response.Body);
    if (!bidResponse) {
        _commonSettings.LogFormat(LogType::Error,
                                  "Torvane.AroscopRequestManager.HandleRequestResult: url = '{0}', response is invalid",
                                  {url});
        return {.Status = ResponseStatus::Error, .Body = response.Body};
    }
    _commonSettings.LogFormat(
        LogType::Log, "Torvane.AroscopRequestManager.HandleRequestResult: url = '{0}', response is valid", {url});
    // The any holds an OpenRtb::BidResponse by value, and the receiver has to cast to exactly that
    // type.
    return {.Status = ResponseStatus::Success, .Body = response.Body, .Payload = std::move(*bidResponse)};
}

void AroscopRequestManager::LoadImpressionImage(const std::string& imageUrl,
                                                std::function<void(bool success)> onCompleted) {
    // The lambda copies the URL and the callback, as both arrive by reference and are needed after
    // this call has returned.
    _helper.StartRoutine(
        SendBeaconRoutine(imageUrl, [this, imageUrl, onCompleted](const Engine::HttpResponse& response) {
            OnLoadImpressionImageFinished(imageUrl, response, onCompleted);
        }).EndsWith(this));
}

void AroscopRequestManager::SendClickTrackingRequest(const std::string& url) {
    _helper.StartRoutine(SendBeaconRoutine(url, [this, url](const Engine::HttpResponse& response) {
                             OnClickTrackingRequestFinished(url, response);
                         }).EndsWith(this));
}

// Serves both beacons. It calls onFinished once, after the answer is complete or over the limit,
// and leaves judging the result to it.
Engine::Routine AroscopRequestManager::SendBeaconRoutine(std::string url,
                                                         std::function<void(const Engine::HttpResponse&)> onFinished) {
    Engine::HttpRequest request{.Url = url, .TimeoutSeconds = std::floor(_networkSettings.WebRequestTimeOut())};
    request.Headers.Set("User-Agent", _userAgentProvider.UserAgent());
    Engine::HttpCall call = Engine::Http::Send(std::move(request));
    co_await Engine::Until{[call] { return IsDoneOrOversized(call, MaxBeaconBytes); }};
    onFinished(BoundedResponse(call, MaxBeaconBytes));
}

// The HTTP error is tested first because it is also not a success; in the other order it would be
// logged as a connection error. A success isn't logged here, only reported to the caller.
void AroscopRequestManager::OnLoadImpressionImageFinished(const std::string& url, const Engine::HttpResponse& response,
                                                          const std::function<void(bool success)>& onCompleted) const {
    if (response.IsHttpError()) {
        _commonSettings.LogFormat(
            LogType::Error,
            "Torvane.AroscopRequestManager.OnLoadImpressionImageFinished: url = '{0}', protocol error ({1})",
            {url, response.Status});
    } else if (!response.IsSuccess()) {
        _commonSettings.LogFormat(
            LogType::Warning,
            "Torvane.AroscopRequestManager.OnLoadImpressionImageFinished: url = '{0}', connection error", {url});
    }
    // The callback may be empty. It gets false for HTTP and connection errors alike, so the log is
    // the only place that tells them apart.
    if (onCompleted) {
        onCompleted(response.IsSuccess());
    }
}

// Nobody waits for a click beacon, so the log is its only result, and success is logged as well.
void AroscopRequestManager::OnClickTrackingRequestFinished(const std::string& url,
                                                           const Engine::HttpResponse& response) const {
    if (response.IsHttpError()) {
        _commonSettings.LogFormat(
            LogType::Error,
            "Torvane.AroscopRequestManager.OnClickTrackingRequestFinished: url = '{0}', protocol error ({1})",
            {url, response.Status});
    } else if (!response.IsSuccess()) {
        _commonSettings.LogFormat(
            LogType::Warning,
            "Torvane.AroscopRequestManager.OnClickTrackingRequestFinished: url = '{0}', connection error", {url});
    } else {
        _commonSettings.LogFormat(
            LogType::Log, "Torvane.AroscopRequestManager.OnClickTrackingRequestFinished: url = '{0}', success", {url});
    }
}

}  // namespace Torvane
