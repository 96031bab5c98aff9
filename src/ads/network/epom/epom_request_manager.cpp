/*
 * Sends the HTTP traffic for native ads: one GET for an ad and fire-off GETs for impression and
 * click beacons. An ad request first passes local checks, which can answer it at once without
 * network use, and otherwise runs as a routine on the helper. That routine waits for a bounded
 * response, has it sorted into Success, Empty or Error, and hands the status with the parsed ad to
 * the caller's callback. Beacon requests share the same request builder and size bound, but their
 * result is reduced to a log line and an optional success flag.
 */
#include "ads/network/epom/epom_request_manager.h"

#include "ads/common/ad_common_settings.h"
#include "ads/network/ad_network_helper.h"
#include "ads/network/ad_network_settings.h"
#include "ads/network/config/app_config_provider.h"
#include "ads/network/epom/epom_query_builder.h"
#include "ads/network/remote/bounded_response.h"
#include "ads/network/remote/request_timer.h"
#include "ads/network/user/user_agent_provider.h"
#include "engine/net/http.h"

namespace Torvane {

namespace {

// Gives the HTTP status as decimal text for error names, so 404 becomes "404".
std::string StatusText(const Engine::HttpResponse& response) {
    return std::to_string(response.Status);
}

}  // namespace

// Apart from the config, which is moved into the object, the collaborators are kept as references
// and have to outlive this manager and its running routines.
EpomRequestManager::EpomRequestManager(const AdCommonSettings& commonSettings, const AdNetworkSettings& networkSettings,
                                       AdNetworkHelper& helper, const UserAgentProvider& userAgentProvider,
                                       EpomConfig config, const EpomResponseSerializer& serializer,
                                       AppConfigProvider& appConfigProvider, const EpomQueryBuilder& queryBuilder)
    : _commonSettings(commonSettings),
      _networkSettings(networkSettings),
      _helper(helper),
      _userAgentProvider(userAgentProvider),
      _config(std::move(config)),
      _serializer(serializer),
      _appConfigProvider(appConfigProvider),
      _queryBuilder(queryBuilder) {}

// The callback runs before this method returns when a pre-check fails, and later from the routine
// otherwise. Callers must therefore have their own state ready before they call.
void EpomRequestManager::SendRequest(AdRequestData request, AdResponseCallback onRequestDone) {
    _commonSettings.Log(LogType::Log, "Torvane.EpomRequestManager.SendRequest: started");
    std::string placementKey;
    // The returned error name decides the path; placementKey is filled as a side result and is
    // non-empty once this check has passed.
    if (const std::optional<std::string> errorName = FindPlacementKey(request, placementKey)) {
        AnswerAtOnce(request, *errorName, onRequestDone);
        return;
    }
    // CurrentConfig is dereferenced without a test because FindPlacementKey has just returned no
    // error, which includes IsConfigAvailable being true.
    const std::string packageIdentifier = _appConfigProvider.CurrentConfig()->Bundle;
    // A slash is inserted between endpoint and path, so an Endpoint that already ends in a slash
    // would yield two in a row.
    const std::string url = UriBuilderExtensions::AddQueryParams(
        _config.Endpoint + "/" + AdsPath, _queryBuilder.CreateQueryParams(placementKey, packageIdentifier));
    _commonSettings.LogFormat(LogType::Log, "Torvane.EpomRequestManager.SendRequest: placementKey = {0}, url = {1}",
                              {placementKey, url});
    // The request and the callback are moved into the routine, so neither may be used after this
    // line. The url is copied.
    _helper.StartRoutine(SendRequestRoutine(std::move(request), url, std::move(onRequestDone)));
    _commonSettings.Log(LogType::Log, "Torvane.EpomRequestManager.SendRequest: finished");
}

// The checks run in a fixed order: connection, then config, then key. The config check has to
// precede the key lookup, which dereferences the current config. On the first two failures
// placementKey is left untouched.
std::optional<std::string> EpomRequestManager::FindPlacementKey(const AdRequestData& request,
                                                                std::string& placementKey) {
    if (!_commonSettings.IsInternetReachable()) {
        // The reachability number serves the log message alone. When no callback is set, 0 is
        // logged; the decision was already made by IsInternetReachable.
        const int reachability =
            _commonSettings.InternetReachabilityCallback() ? _commonSettings.InternetReachabilityCallback()() : 0;
        _commonSettings.LogFormat(LogType::Log,
                                  "Torvane.EpomRequestManager.SendRequest: invalid internet reachability = '{0}'",
                                  {reachability});
        return "NoConnection";
    }
    if (!_appConfigProvider.IsConfigAvailable()) {
        _commonSettings.Log(LogType::Error, "Torvane.EpomRequestManager.SendRequest: config is not available");
        return "NoConfig";
    }
    const auto config = _appConfigProvider.CurrentConfig();
    // The key depends on the rewarded flag alone; the request's PlacementName plays no part in the
    // choice.
    placementKey = request.IsRewardedAd ? config->DefaultRewardedPlacementKey : config->DefaultInterstitialPlacementKey;
    if (placementKey.empty()) {
        _commonSettings.Log(LogType::Error, "Torvane.EpomRequestManager.SendRequest: no placement key found");
        return "NoPlacementKey";
    }
    return std::nullopt;
}

// Answers within the caller's own call stack, with an empty payload. The request's timer is passed
// along so that the receiver still finds it in the request info, and the error name comes from
// FindPlacementKey, for example "NoConfig".
void EpomRequestManager::AnswerAtOnce(const AdRequestData& request, const std::string& errorName,
                                      const AdResponseCallback& onRequestDone) const {
    const AdResponse response =
        AdResponse::Empty(request.AdType, request.PlacementName, request.IsRewardedAd,
                          CompletedRequestInfo{.RequestTimer = request.RequestTimer}, ErrorDto{errorName, ""});
    onRequestDone(response, std::any());
}

// Shared by ad requests and beacons, so a change to the headers or the timeout here affects both.
// The timeout setting is cast to whole seconds.
Engine::HttpRequest EpomRequestManager::MakeGet(const std::string& url) const {
    Engine::HttpRequest request{.Url = url};
    request.Headers.Set("User-Agent", _userAgentProvider.UserAgent());
    request.TimeoutSeconds = static_cast<int>(_networkSettings.WebRequestTimeOut());
    return request;
}

// The parameters are taken by value because the routine is suspended while the exchange runs.
// References to the caller's variables would dangle once SendRequest had returned.
Engine::Routine EpomRequestManager::SendRequestRoutine(AdRequestData request, std::string url,
                                                       AdResponseCallback onRequestDone) {
    // Started before the send, so the recorded time covers the whole wait for the answer.
    const RequestTimer::Stopwatch stopwatch = RequestTimer::StartNew();
    const Engine::HttpCall call = Engine::Http::Send(MakeGet(url));
    // Waits for completion or for the body to pass the bound, whichever comes first, so an endless
    // body cannot hold the routine. The lambda holds its own copy of the call handle.
    co_await Engine::Until{[call] { return IsDoneOrOversized(call, MaxResponseBytes); }};
    const Engine::HttpResponse response = BoundedResponse(call, MaxResponseBytes);
    // The timer is optional. The time is recorded before the answer is sorted, so failed exchanges
    // are measured as well.
    if (request.RequestTimer) {
        request.RequestTimer->Record("exchange_request_time", stopwatch);
    }
    HandleRequestResult(request, url, response, onRequestDone);
}

// Builds the answer around the status from Classify and calls the callback exactly once, whatever
// the outcome was.
void EpomRequestManager::HandleRequestResult(const AdRequestData& request, const std::string& url,
                                             const Engine::HttpResponse& response,
                                             const AdResponseCallback& onRequestDone) const {
    std::optional<Epom::EpomResponse> parsed;
    const ResponseStatus status = Classify(url, response, parsed);
    // Error starts as an empty ErrorDto rather than unset, because the log statement below reads
    // answer.Error->ErrorName for successful answers too.
    AdResponse answer{.AdType = request.AdType,
                      .PlacementName = request.PlacementName,
                      .IsRewardedAd = request.IsRewardedAd,
                      .Status = status,
                      .RequestInfo = {.Url = url, .RequestTimer = request.RequestTimer},
                      .Error = ErrorDto{}};
    // The raw request and body are kept for Empty and Error as diagnostic data. A successful
    // answer carries its url and the parsed ad instead.
    if (status != ResponseStatus::Success) {
        answer.RequestInfo.Request = url;
        answer.RequestInfo.Response = response.Body;
    }
    // The name is built from the HTTP status for all errors. A 404 gives "ServerError: 404", and a
    // body that fails to parse under status 200 gives "ServerError: 200". Empty is not an error
    // here and keeps the blank ErrorDto.
    if (status == ResponseStatus::Error) {
        answer.Error = ErrorDto{"ServerError: " + StatusText(response), response.Error};
    }
    _commonSettings.LogFormat(LogType::Log,
                              "Torvane.EpomRequestManager.HandleRequestResult: invoke onRequestDone, responseStatus = "
                              "{0}, errorName = {1}, url = {2}",
                              {status, answer.Error->ErrorName, url});
    // The payload holds an Epom::EpomResponse by value, and the receiver must cast to exactly that
    // type. Without a parsed ad the payload is an empty std::any.
    onRequestDone(answer, parsed ? std::any(*parsed) : std::any());
    _commonSettings.LogFormat(LogType::Log, "Torvane.EpomRequestManager.HandleRequestResult: finished, url = {0}",
                              {url});
}

// Goes from transport to content: connection, HTTP status, empty body, JSON, ad type. The first
// check that fails decides the status. On return, parsed holds a value exactly when the result is
// Success.
ResponseStatus EpomRequestManager::Classify(const std::string& url, const Engine::HttpResponse& response,
                                            std::optional<Epom::EpomResponse>& parsed) const {
    if (response.IsConnectionError() || response.Outcome == Engine::HttpOutcome::Aborted) {
        _commonSettings.LogFormat(
            LogType::Warning, "Torvane.EpomRequestManager.HandleRequestResult: connection error, url = '{0}'", {url});
        return ResponseStatus::Error;
    }
    if (response.IsHttpError()) {
        _commonSettings.LogFormat(LogType::Error,
                                  "Torvane.EpomRequestManager.HandleRequestResult: protocol error = {0}, url = '{1}'",
                                  {response.Status, url});
        return ResponseStatus::Error;
    }
    _commonSettings.LogFormat(
        LogType::Log,
        "Torvane.EpomRequestManager.HandleRequestResult: status code = {0}, url = '{1}', response = '{2}'",
        {response.Status, url, response.Body});
    // An empty body under a good status means no ad rather than a failure, and it is sorted out
    // before the parser would see it.
    if (response.Body.empty()) {
        _commonSettings.LogFormat(
            LogType::Warning, "Torvane.EpomRequestManager.HandleRequestResult: response is empty, url = '{0}'", {url});
        return ResponseStatus::Empty;
    }
    parsed = _serializer.TryDeserialize(response.Body);
    if (!parsed) {
        _commonSettings.LogFormat(
            LogType::Error, "Torvane.EpomRequestManager.HandleRequestResult: response is invalid, url = '{0}'", {url});
        return ResponseStatus::Error;
    }
    // The comparison is exact, so "Native" is refused, and a missing Type is refused too because
    // an empty optional equals no string.
    if (parsed->Type != "native") {
        _commonSettings.LogFormat(LogType::Error,
                                  "Torvane.EpomRequestManager.HandleRequestResult: response type is not 'native', it "
                                  "is '{0}', url = '{1}'",
                                  {parsed->Type.value_or(""), url});
        // The caller chooses the payload by whether parsed has a value, not by the status, so an
        // ad of the wrong type has to be removed here.
        parsed.reset();
        return ResponseStatus::Error;
    }
    _commonSettings.LogFormat(LogType::Log,
                              "Torvane.EpomRequestManager.HandleRequestResult: response is valid, url = '{0}'", {url});
    return ResponseStatus::Success;
}

void EpomRequestManager::LoadImpressionImage(const std::string& imageUrl,
                                             std::function<void(bool success)> onCompleted) {
    _helper.StartRoutine(BeaconRoutine(imageUrl, "OnLoadImpressionImageFinished", std::move(onCompleted)));
}

// An empty callback is passed, so the outcome of a click request shows up in the log alone.
void EpomRequestManager::SendClickTrackingRequest(const std::string& url) {
    _helper.StartRoutine(BeaconRoutine(url, "OnClickTrackingRequestFinished", {}));
}

Engine::Routine EpomRequestManager::BeaconRoutine(std::string url, std::string operation,
                                                  std::function<void(bool success)> onCompleted) {
    // The URL goes out exactly as the service gave it; the body is ignored and read no further than the bound.
    const Engine::HttpCall call = Engine::Http::Send(MakeGet(url));
    // The body has no use here, yet the wait is bounded in the same way as for an ad request.
    co_await Engine::Until{[call] { return IsDoneOrOversized(call, MaxResponseBytes); }};
    const Engine::HttpResponse response = BoundedResponse(call, MaxResponseBytes);
    const std::string prefix = "Torvane.EpomRequestManager." + operation + ": ";
    // HTTP errors get their own message with the status. What is neither an HTTP error nor a
    // success, such as a body cut off at the bound, is logged as a connection error.
    if (response.IsHttpError()) {
        _commonSettings.LogFormat(LogType::Error, prefix + "protocol error = {0}, url = '{1}'", {response.Status, url});
    } else if (!response.IsSuccess()) {
        _commonSettings.LogFormat(LogType::Warning, prefix + "connection error, url = '{0}'", {url});
    } else {
        _commonSettings.LogFormat(LogType::Log, prefix + "success, url = '{0}'", {url});
    }
    // The callback may be empty, and calling an empty std::function would throw. The flag does not
    // tell an HTTP error from a connection error.
    if (onCompleted) {
        onCompleted(response.IsSuccess());
    }
}

}  // namespace Torvane
