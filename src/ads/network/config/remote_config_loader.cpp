/*
 * Fetches a small JSON switch for the app over HTTP and hands the outcome to a callback.
 * LoadRemoteConfig takes the app's name from the app config, builds the address and starts a
 * routine; the routine waits for the request and passes the response to OnRequestFinished, which
 * parses it and answers. A failed request and a failed parse are both answered with false and no
 * config. The routine uses the loader's members after its wait, so the loader must outlive a
 * running download.
 */
#include "ads/network/config/remote_config_loader.h"

#include <algorithm>

#include "ads/common/ad_common_settings.h"
#include "ads/network/ad_network_helper.h"
#include "ads/network/ad_network_settings.h"
#include "ads/network/config/app_config_provider.h"
#include "ads/network/config/cdn_configurator.h"
#include "ads/network/remote/bounded_response.h"
#include "engine/data/json.h"
#include "engine/net/http.h"

namespace Torvane {

namespace {

bool BoolMember(const Engine::Json& json, std::string_view key, bool fallback) {
    const Engine::Json& value = json[key];
    // Null gives the fallback, but a wrong type throws: the number 1 or the text "true" is
    // refused, not converted.
    if (value.IsNull()) {
        return fallback;
    }
    if (!value.IsBool()) {
        throw Engine::JsonError("\"" + std::string(key) + "\" is not a truth value");
    }
    return value.AsBool();
}

int IntMember(const Engine::Json& json, std::string_view key, int fallback) {
    const Engine::Json& value = json[key];
    if (value.IsNull()) {
        return fallback;
    }
    // The two readings are compared to refuse numbers that do not fit: 3000000000 is an integer in
    // 64 bits, but no int equals it, so it throws.
    if (!value.IsInteger() || value.AsInt64() != value.AsInt()) {
        throw Engine::JsonError("\"" + std::string(key) + "\" is not a 32-bit integer");
    }
    return value.AsInt();
}

RemoteConfig ParseRemoteConfig(const std::string& body) {
    const Engine::Json json = Engine::Json::Parse(body);
    if (!json.IsObject()) {
        throw Engine::JsonError("the switch is not an object");
    }
    // The struct's own defaults serve as the fallbacks, so an object whose two members are null
    // gives is_enabled = false and start_session = 0.
    RemoteConfig config;
    config.is_enabled = BoolMember(json, "is_enabled", config.is_enabled);
    config.start_session = IntMember(json, "start_session", config.start_session);
    return config;
}

}  // namespace

RemoteConfigLoader::RemoteConfigLoader(const AdCommonSettings& commonSettings, const AdNetworkSettings& networkSettings,
                                       const CdnConfigurator& cdnConfigurator, AppConfigProvider& configProvider,
                                       AdNetworkHelper& helper)
    : _commonSettings(commonSettings),
      _networkSettings(networkSettings),
      _cdnConfigurator(cdnConfigurator),
      _configProvider(configProvider),
      _helper(helper) {}

std::string RemoteConfigLoader::ConfigUrl(const std::string& appName) const {
    std::string fileName = appName;
    // An app named "My App" gets an address that ends in "/configs/My_App.json".
    std::replace(fileName.begin(), fileName.end(), ' ', '_');
    return _cdnConfigurator.BaseUrl() + "/configs/" + fileName + ".json";
}

void RemoteConfigLoader::LoadRemoteConfig(RemoteConfigReadyCallback onConfigReady) {
    const std::optional<AdAppConfig>& appConfig = _configProvider.CurrentConfig();
    if (!appConfig) {
        _commonSettings.Log(LogType::Log, "Torvane.RemoteConfigLoader.LoadRemoteConfig: no app config available");
        // This answer comes before the method returns, so the caller's state must be ready for it
        // before the call.
        onConfigReady(false, std::nullopt);
        return;
    }
    const std::string url = ConfigUrl(appConfig->Name);
    _commonSettings.LogFormat(LogType::Log, "Torvane.RemoteConfigLoader.LoadRemoteConfig: loading config from '{0}'",
                              {url});
    _helper.StartRoutine(LoadRemoteConfigRoutine(url, std::move(onConfigReady)));
}

// Takes the address and the callback by value, because a coroutine keeps its parameters in its own
// frame; references to the caller's variables would dangle once LoadRemoteConfig has returned.
Engine::Routine RemoteConfigLoader::LoadRemoteConfigRoutine(std::string url, RemoteConfigReadyCallback onConfigReady) {
    _commonSettings.LogFormat(LogType::Log,
                              "Torvane.RemoteConfigLoader.LoadRemoteConfigRoutine: loading from '{0}' started", {url});
    // Whole seconds, as the switch's time-out has always been counted.
    const double timeout = static_cast<int>(_networkSettings.BackgroundWebRequestTimeOut());
    Engine::HttpCall call = Engine::Http::Send({.Url = url, .TimeoutSeconds = timeout});
    // The wait also ends as soon as the body is over the limit, so an oversized download is not
    // awaited to its end. The same limit goes to BoundedResponse, so that both agree on what is
    // too large.
    co_await Engine::Until{[call] { return IsDoneOrOversized(call, MaxBodyBytes); }};
    OnRequestFinished(url, BoundedResponse(call, MaxBodyBytes), onConfigReady);
    _commonSettings.LogFormat(LogType::Log,
                              "Torvane.RemoteConfigLoader.LoadRemoteConfigRoutine: loading from '{0}' finished", {url});
}

void RemoteConfigLoader::OnRequestFinished(const std::string& url, const Engine::HttpResponse& response,
                                           const RemoteConfigReadyCallback& onConfigReady) {
    // Tested before parsing, so the body of an error answer is not read as a switch.
    if (!response.IsSuccess()) {
        _commonSettings.LogFormat(LogType::Warning,
                                  "Torvane.RemoteConfigLoader.OnRequestFinished: request to '{0}' failed with status "
                                  "code {1} and error '{2}'",
                                  {url, response.Status, response.Error});
        onConfigReady(false, std::nullopt);
        return;
    }
    _commonSettings.LogFormat(LogType::Log,
                              "Torvane.RemoteConfigLoader.OnRequestFinished: request to '{0}' finished with status "
                              "code {1} and response '{2}'",
                              {url, response.Status, response.Body});
    // Declared outside the try block so that the final callback can run after it: an exception
    // from the callback is then not taken for a parse error and does not lead to a second answer.
    RemoteConfig config;
    try {
        config = ParseRemoteConfig(response.Body);
    } catch (const std::exception& exception) {
        _commonSettings.LogFormat(
            LogType::Error,
            "Torvane.RemoteConfigLoader.OnRequestFinished: parse config from json failed = '{0}', exception = {1}",
            {response.Body, std::string(exception.what())});
        _commonSettings.LogException(exception);
        onConfigReady(false, std::nullopt);
        return;
    }
    _commonSettings.LogFormat(LogType::Log,
                              "Torvane.RemoteConfigLoader.OnRequestFinished: config successfully parsed from json, "
                              "is_enabled = {0}, start_session = {1}",
                              {config.is_enabled, config.start_session});
    onConfigReady(true, config);
}

}  // namespace Torvane
