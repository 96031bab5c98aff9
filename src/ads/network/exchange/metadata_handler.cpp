/*
 * Turns a bid's company and creative ids into app metadata with a loaded icon. The ids are looked
 * up in a config file that is downloaded on first need and kept in _config for later requests. A
 * lookup that finds no config or no creative goes through TryLoadConfig and SendRequestRoutine,
 * then back to TryGetCreative once with retries off. A creative that is found goes on to
 * TryLoadIcon, which delivers the result. Failures reach the caller as an empty metadata value
 * with a CloseReason.
 */
#include "ads/network/exchange/metadata_handler.h"

#include <cmath>

#include "ads/common/ad_common_settings.h"
#include "ads/common/localization_manager.h"
#include "ads/network/ad_network_helper.h"
#include "ads/network/ad_network_settings.h"
#include "ads/network/cache/cached_request_manager.h"
#include "ads/network/config/cdn_configurator.h"
#include "ads/network/remote/bounded_response.h"
#include "ads/network/remote/request_timer.h"

namespace Torvane {

MetadataHandler::MetadataHandler(const AdCommonSettings& commonSettings, const AdNetworkSettings& networkSettings,
                                 CachedRequestManager& cachedRequestManager, AdNetworkHelper& helper,
                                 LocalizationManager& localizationManager, const CdnConfigurator& cdnConfigurator)
    : _commonSettings(commonSettings),
      _networkSettings(networkSettings),
      _cachedRequestManager(cachedRequestManager),
      _helper(helper),
      _localizationManager(localizationManager),
      _cdnConfigurator(cdnConfigurator) {}

void MetadataHandler::TryLoadMetadata(MetadataRequest request, MetadataLoadedCallback callback) {
    _commonSettings.LogFormat(LogType::Log,
                              "Torvane.MetadataHandler.TryLoadMetadata: companyId = '{0}', creativeId = '{1}'",
                              {request.Bid.cid.value_or(""), request.Bid.adid.value_or("")});
    TryGetCreative(std::move(request), true, std::move(callback));
}

void MetadataHandler::TryGetCreative(MetadataRequest request, bool isRetryAllowed, MetadataLoadedCallback callback) {
    // The ids are copied out first because the request may be moved away below. An absent id is
    // looked up as an empty string.
    const std::string companyId = request.Bid.cid.value_or("");
    const std::string creativeId = request.Bid.adid.value_or("");
    _commonSettings.LogFormat(
        LogType::Log,
        "Torvane.MetadataHandler.TryGetCreative: companyId = '{0}', creativeId = '{1}', isRetryAllowed = {2}",
        {companyId, creativeId, isRetryAllowed});
    // The retry flag is not consulted here. This cannot loop, since the second lookup runs only
    // after a config has been stored.
    if (!_config) {
        _commonSettings.Log(LogType::Log,
                            "Torvane.MetadataHandler.TryGetCreative: config not found, try download before retry");
        TryLoadConfig(std::move(request), std::move(callback));
        return;
    }
    // The pointer leads into _config and is valid only until the next download replaces it.
    const AdCreativeConfig* creative = _config->FindCreative(companyId, creativeId);
    _commonSettings.LogFormat(
        LogType::Log, "Torvane.MetadataHandler.TryGetCreative: companyId = '{0}', creativeId = '{1}', is found = {2}",
        {companyId, creativeId, creative != nullptr});
    if (creative) {
        TryLoadIcon(*creative, request, std::move(callback));
        return;
    }
    // The kept config may be older than the creative. If it lists only creative A and a bid names
    // B, the file is downloaded again and B is looked up with the flag false; a second miss ends
    // in the warning below.
    if (isRetryAllowed) {
        _commonSettings.LogFormat(
            LogType::Log,
            "Torvane.MetadataHandler.TryGetCreative: companyId = '{0}', creativeId = '{1}', creative is "
            "not found, try download latest version of config",
            {companyId, creativeId});
        TryLoadConfig(std::move(request), std::move(callback));
        return;
    }
    _commonSettings.LogFormat(
        LogType::Warning,
        "Torvane.MetadataHandler.TryGetCreative: companyId = '{0}', creativeId = '{1}', creative still not found",
        {companyId, creativeId});
    callback(std::nullopt, CloseReason::Error_NoMetadataCreativeFound);
}

void MetadataHandler::TryLoadConfig(MetadataRequest request, MetadataLoadedCallback callback) {
    _commonSettings.Log(LogType::Log, "Torvane.MetadataHandler.TryLoadConfig: started");
    const std::string url = _cdnConfigurator.BaseUrl() + "/" + FileName;
    // Once the file is kept, the creative is looked for once more, with no further download.
    MetadataLoadedCallback onConfigReady = [this, request, callback](const std::optional<AdNetworkAppMetadata>&,
                                                                     CloseReason reason) {
        // Between these steps, CloseReason::Unknown means that the config was stored. Any other
        // reason is passed on and ends the request.
        if (reason != CloseReason::Unknown) {
            callback(std::nullopt, reason);
            return;
        }
        TryGetCreative(request, false, callback);
    };
    // The lambda above already holds its own copy of the request, so the original can be moved
    // into the routine.
    _helper.StartRoutine(SendRequestRoutine(url, std::move(request), std::move(onConfigReady)).EndsWith(this));
}

// The parameters are taken by value because the coroutine outlives the call that starts it;
// references could dangle after the first suspension.
Engine::Routine MetadataHandler::SendRequestRoutine(std::string url, MetadataRequest request,
                                                    MetadataLoadedCallback callback) {
    _commonSettings.LogFormat(LogType::Log, "Torvane.MetadataHandler.SendRequestRoutine: started, url = '{0}'", {url});
    const RequestTimer::Stopwatch stopwatch = RequestTimer::StartNew();
    // The timeout is cut to a whole number, so 10.7 is passed as 10.
    Engine::HttpCall call = Engine::Http::Get(url, std::floor(_networkSettings.WebRequestTimeOut()));
    // The wait and BoundedResponse take the same byte limit, so change them together.
    co_await Engine::Until{[call] { return IsDoneOrOversized(call, MaxFileBytes); }};
    const Engine::HttpResponse response = BoundedResponse(call, MaxFileBytes);
    // The timer is optional, and the time is recorded before the result is examined, so failed
    // downloads count too.
    if (request.RequestTimer) {
        request.RequestTimer->Record("app_metadata_request_time", stopwatch);
    }
    bool isStored = false;
    try {
        isStored = HandleRequestResult(response, callback);
    } catch (const std::exception& exception) {
        _commonSettings.LogFormat(LogType::Error,
                                  "Torvane.MetadataHandler.SendRequestRoutine: failed, url = '{0}', exception = {1}",
                                  {url, std::string(exception.what())});
        _commonSettings.LogException(exception);
        callback(std::nullopt, CloseReason::Error_MetadataRequestError);
    }
    _commonSettings.LogFormat(LogType::Log, "Torvane.MetadataHandler.SendRequestRoutine: finished, url = '{0}'", {url});
    // Success is reported outside the try block. The second lookup and the icon load start from
    // this callback, and an exception from them must not be reported as a failed config request.
    if (isStored) {
        callback(std::nullopt, CloseReason::Unknown);
    }
}

// False means that the callback has already been given the failure. True means that it has not
// been called yet, and the caller must do so.
bool MetadataHandler::HandleRequestResult(const Engine::HttpResponse& response,
                                          const MetadataLoadedCallback& callback) {
    if (response.IsHttpError()) {
        _commonSettings.LogFormat(
            LogType::Warning,
            "Torvane.MetadataHandler.HandleRequestResult: result = protocol error, responseCode = {0}, text = '{1}'",
            {response.Status, response.Body});
        callback(std::nullopt, CloseReason::Error_MetadataRequestError);
        return false;
    }
    // HTTP errors were handled above, where status and body are logged; this covers the remaining
    // failures, such as a lost connection. Both give the same close reason.
    if (!response.IsSuccess()) {
        _commonSettings.LogFormat(LogType::Error,
                                  "Torvane.MetadataHandler.HandleRequestResult: error (connection? {0})",
                                  {response.IsConnectionError()});
        callback(std::nullopt, CloseReason::Error_MetadataRequestError);
        return false;
    }
    _commonSettings.LogFormat(LogType::Log,
                              "Torvane.MetadataHandler.HandleRequestResult: success, responseCode = {0}, text = '{1}'",
                              {response.Status, response.Body});
    return TryStoreConfig(response.Body, callback);
}

bool MetadataHandler::TryStoreConfig(const std::string& json, const MetadataLoadedCallback& callback) {
    _commonSettings.LogFormat(LogType::Log, "Torvane.MetadataHandler.TryLoadConfig: found config json = '{0}'", {json});
    // Parsing goes into a local, so a broken download leaves the previously kept config in use.
    AppMetadataConfigHolder config;
    try {
        config = AppMetadataConfigHolder::Parse(json);
    } catch (const std::exception& exception) {
        _commonSettings.LogFormat(
            LogType::Log,
            "Torvane.MetadataHandler.TryLoadConfig: parse config from json failed = '{0}', exception = {1}",
            {json, std::string(exception.what())});
        callback(std::nullopt, CloseReason::Error_InvalidMetadata);
        _commonSettings.LogException(exception);
        return false;
    }
    // JSON that parses is still refused unless it has both sections, because the lookups need
    // creatives and the apps they point to.
    if (!config.Apps || !config.Creatives) {
        _commonSettings.LogFormat(LogType::Error, "Torvane.MetadataHandler.TryLoadConfig: invalid config json = '{0}'",
                                  {json});
        callback(std::nullopt, CloseReason::Error_InvalidMetadata);
        return false;
    }
    _commonSettings.LogFormat(LogType::Log, "Torvane.MetadataHandler.TryLoadConfig: config is ready to use = '{0}'",
                              {json});
    // This replaces the whole config, so pointers obtained from the old one through FindCreative
    // or FindApp become invalid.
    _config = std::move(config);
    return true;
}

void MetadataHandler::TryLoadIcon(const AdCreativeConfig& creative, const MetadataRequest& request,
                                  MetadataLoadedCallback callback) {
    // _config must be set here; TryGetCreative ensures that by calling only with a creative found
    // in it.
    const AppMetadataConfig* found = _config->FindApp(creative.AppId);
    if (!found) {
        callback(std::nullopt, CloseReason::Error_NoMetadataAppFound);
        return;
    }
    // The app and the creative's id are copied because the icon may arrive later, after another
    // request's download has replaced _config.
    const AppMetadataConfig app = *found;
    const std::string customCreativeId = creative.CustomCreativeId;
    const std::string iconUrl = _cdnConfigurator.BaseUrl() + "/" + app.AppIcon;
    _commonSettings.LogFormat(LogType::Log, "Torvane.MetadataHandler.TryLoadIcon: start to load '{0}'", {iconUrl});
    _cachedRequestManager.LoadIconWithCache(
        iconUrl, request.RequestTimer,
        [this, app, customCreativeId, iconUrl, callback = std::move(callback)](Engine::Asset<Engine::Sprite> icon) {
            // A missing icon fails the whole request, even though the texts are already at hand.
            if (!icon) {
                _commonSettings.LogFormat(LogType::Error,
                                          "Torvane.MetadataHandler.TryLoadIcon: failed to load texture from '{0}'",
                                          {iconUrl});
                callback(std::nullopt, CloseReason::Error_AppIconRequestError);
                return;
            }
            AdNetworkAppMetadata metadata{
                .StandardMetadata = {.AppTitle = _localizationManager.GetLocalizedValueFrom(app.LocalizedAppTitles,
                                                                                            app.AppName),
                                     .AppDescription = _localizationManager.GetLocalizedValueFrom(
                                         app.LocalizedAppDescriptions, app.AppDescription),
                                     .AppIcon = std::move(icon)},
                .RedirectUrl = app.RedirectUrl,
                .CustomCreativeId = customCreativeId,
                .AppIconUrl = iconUrl};
            // For the final caller, CloseReason::Unknown together with metadata means success.
            callback(metadata, CloseReason::Unknown);
        });
}

}  // namespace Torvane
