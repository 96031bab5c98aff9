/*
 * Keeps at most one preloaded ad per category, interstitial and rewarded, and hands it out while
 * it is fresh. A preload runs from TryPerformPreload through StartPreload to the service manager;
 * the answer's files are then saved and the item is stored or given up. _inProgressCacheKeys and
 * _cacheItems hold the state of a category, and ShouldPreload reads both to prevent a second
 * preload. The files of a stored item are registered as in use, so a change to the item needs a
 * matching HoldFiles call. An item that is used, expired or unreadable makes room for the next
 * preload.
 */
#include "ads/network/cache/cache_manager.h"

#include "ads/common/ad_common_settings.h"
#include "ads/network/ad_network_helper.h"
#include "ads/network/ad_network_settings.h"
#include "ads/network/analytics/analytics_handler.h"
#include "ads/network/cache/cache_state_manager.h"
#include "ads/network/config/app_config_provider.h"
#include "ads/network/i_ip_resolver.h"
#include "ads/network/remote/request_timer.h"
#include "engine/data/enum.h"
#include "engine/runtime/random.h"
#include "engine/runtime/time.h"

namespace Torvane {

// Checked only in TryConsumeCachedItem, so HasCachedItem and TryGetCacheItem can still report an
// item older than this.
const Engine::TimeSpan CacheManager::TimeToLive = Engine::TimeSpan::FromHours(1);

/// One preload's answer on its way into the cache.
struct CacheManager::Preload {
    CacheItemCategory Category;
    std::shared_ptr<RequestTimer> Timer;
    // A copy, since the answer arrives by reference and a video save may finish after the callback
    // that brought it has returned.
    CompleteAdResponse Response;
    // Filled step by step as files are saved. The map receives a copy, so later changes here do
    // not reach the stored item by themselves.
    CacheItem Item;
};

namespace {

// Any value other than Rewarded, Unknown included, gives "Interstitial". The names appear in the
// log and, through HolderOf, serve as keys for files in use, so the two must stay different.
const char* CategoryName(CacheItemCategory category) {
    return category == CacheItemCategory::Rewarded ? "Rewarded" : "Interstitial";
}

}  // namespace

CacheManager::CacheManager(const AdCommonSettings& commonSettings, const AdNetworkSettings& networkSettings,
                           AdNetworkHelper& helper, IServiceManager& serviceManager, AnalyticsHandler& analyticsHandler,
                           CacheStateManager& cacheStateManager, AppConfigProvider& appConfigProvider,
                           IIpResolver& ipResolver)
    : _commonSettings(commonSettings),
      _networkSettings(networkSettings),
      _helper(helper),
      _serviceManager(serviceManager),
      _analyticsHandler(analyticsHandler),
      _cacheStateManager(cacheStateManager),
      _appConfigProvider(appConfigProvider),
      _ipResolver(ipResolver) {
    // Registered in the constructor's body, when all the references are set, so Init can use them
    // however soon it is called.
    _helper.ExecuteOnStart([this] { Init(); });
}

void CacheManager::Init() {
    if (!_networkSettings.IsPreloadEnabled()) {
        return;
    }
    _commonSettings.Log(LogType::Log, "Torvane.CacheManager.Init: preload is enabled, trying to perform it");
    // Cleanup comes before the first preload, so it is not run over files that the preload has
    // just saved.
    _cacheStateManager.CleanupCacheDirectoryOnStartup();
    TryPerformPreload();
}

bool CacheManager::HasCachedItem(CacheItemCategory category) const {
    return _cacheItems.contains(category);
}

std::optional<CacheItem> CacheManager::TryGetCacheItem(CacheItemCategory category) const {
    const auto found = _cacheItems.find(category);
    return found == _cacheItems.end() ? std::nullopt : std::optional(found->second);
}

// Can be called repeatedly, because ShouldPreload turns down a category that is stored or in
// progress. Both categories are tried each time, so using up an interstitial also gives a rewarded
// preload that failed earlier another chance.
void CacheManager::TryPerformPreload() {
    if (_ipResolver.IP().empty()) {
        _commonSettings.Log(LogType::Log,
                            "Torvane.CacheManager.TryPerformPreload: ip is not resolved yet, waiting for it");
        _ipResolver.SubscribeOnIpResolved(this, [this](const std::string&) { OnIpResolved(); });
        return;
    }
    for (const CacheItemCategory category : {CacheItemCategory::Interstitial, CacheItemCategory::Rewarded}) {
        const std::string kind = category == CacheItemCategory::Rewarded ? "rewarded" : "interstitial";
        if (!ShouldPreload(category)) {
            _commonSettings.Log(LogType::Log,
                                "Torvane.CacheManager.TryPerformPreload: " + kind + " preload is already in progress");
            continue;
        }
        _commonSettings.Log(LogType::Log,
                            "Torvane.CacheManager.TryPerformPreload: trying to perform " + kind + " preload");
        StartPreload(category);
    }
}

void CacheManager::OnIpResolved() {
    _commonSettings.Log(LogType::Log, "Torvane.CacheManager.OnIpResolved: IP is resolved, trying to perform preload");
    // Unsubscribing comes first because TryPerformPreload subscribes again under the same key if
    // the IP is still empty. In the other order that new subscription would be dropped.
    _ipResolver.UnsubscribeOnIpResolved(this);
    TryPerformPreload();
}

// A category qualifies when it is neither stored nor in progress, an app config exists and its
// default placement key is set. If the config has only the interstitial key, Interstitial gives
// true and Rewarded gives false.
bool CacheManager::ShouldPreload(CacheItemCategory category) {
    if (_cacheItems.contains(category) || _inProgressCacheKeys.contains(category)) {
        return false;
    }
    const std::optional<AdAppConfig>& config = _appConfigProvider.CurrentConfig();
    if (!config) {
        return false;
    }
    switch (category) {
        case CacheItemCategory::Interstitial:
            return !config->DefaultInterstitialPlacementKey.empty();
        case CacheItemCategory::Rewarded:
            return !config->DefaultRewardedPlacementKey.empty();
        default:
            return false;
    }
}

void CacheManager::StartPreload(CacheItemCategory category) {
    // Marked before the request goes out. If the service answered at once, a later insert would
    // come after the callback's erase and leave the category in progress with nothing running.
    _inProgressCacheKeys.insert(category);
    // The request and both callbacks share one timer, so it lives until the last of them is gone
    // and its timings can go into the final event.
    auto timer = std::make_shared<RequestTimer>(_commonSettings);
    auto onError = [this, category, timer](CloseReason reason, const AdData& data) {
        OnAdError(category, timer, reason, data);
    };
    auto onComplete = [this, category, timer](const CompleteAdResponse& response) {
        OnAdComplete(category, timer, response);
    };
    const AdRequest request{"", timer};
    if (category == CacheItemCategory::Rewarded) {
        _serviceManager.ProcessRewardedAdRequest(request, std::move(onError), std::move(onComplete));
    } else {
        _serviceManager.ProcessInterstitialAdRequest(request, std::move(onError), std::move(onComplete));
    }
}

// The service brought no ad: frees the category and reports the failure as a background request
// that did not come from the cache. No retry starts here; the next TryPerformPreload call can pick
// the category up again.
void CacheManager::OnAdError(CacheItemCategory category, std::shared_ptr<RequestTimer> timer, CloseReason reason,
                             const AdData& data) {
    const std::string operation =
        category == CacheItemCategory::Rewarded ? "OnRewardedAdError" : "OnInterstitialAdError";
    _commonSettings.LogFormat(LogType::Warning, "Torvane.CacheManager." + operation + ": closeReason = {0}", {reason});
    _inProgressCacheKeys.erase(category);
    _analyticsHandler.SendAdFailedEvent(
        data.AdType, std::string(Engine::EnumName(reason)), {data.Url, data.Request, data.Response, std::move(timer)},
        {.Background = true, .FromCache = false}, ErrorDto{data.ErrorName, data.ErrorDetails});
}

void CacheManager::OnAdComplete(CacheItemCategory category, std::shared_ptr<RequestTimer> timer,
                                const CompleteAdResponse& response) {
    const std::string operation =
        category == CacheItemCategory::Rewarded ? "OnRewardedAdComplete" : "OnInterstitialAdComplete";
    _commonSettings.Log(LogType::Log, "Torvane.CacheManager." + operation + ": completeResponse is received");
    // Shared ownership keeps the preload alive for the video callback, which holds its own pointer
    // to it.
    const auto preload = std::make_shared<Preload>(Preload{category, std::move(timer), response, {}});
    HandleCompleteResponse(preload);
}

// Copies the plain fields, then saves the files. The icon is mandatory, a saved static ad
// completes the item, and only otherwise do the video and its end card follow. A response with
// both a static ad and a video is therefore stored with the static ad alone when that save
// succeeds.
void CacheManager::HandleCompleteResponse(const std::shared_ptr<Preload>& preload) {
    const CompleteAdResponse& response = preload->Response;
    CacheItem& item = preload->Item;
    item.Key = preload->Category;
    // Tells this item from another one in the same category; TryCacheEndCard compares it before it
    // changes the stored copy.
    item.Id = Engine::Random::NewGuid();
    _commonSettings.LogFormat(LogType::Log,
                              "Torvane.CacheManager.HandleCompleteResponse: handle new cache item with ID = {0}",
                              {item.Id.ToString()});
    item.AdType = response.AdType;
    item.AppTitle = response.AdUnit.AppMetadata.AppTitle;
    item.AppDescription = response.AdUnit.AppMetadata.AppDescription;
    item.RemoteAppIconUrl = response.AppIconUrl;
    item.RedirectUrl = response.RedirectUrl;
    item.CustomCreativeId = response.CustomCreativeId;
    // The lifetime starts here, before any file is saved, so the time spent on saving a video
    // counts towards it.
    item.CachedAt = Engine::Time::UtcNow();
    item.ImpressionUrl = response.ImpressionUrl;
    item.ClickUrl = response.ClickUrl;
    item.AdCompanyId = response.AdCompanyId;
    item.AdUnitId = response.AdUnitId;
    item.RequestUrl = response.RequestUrl;
    item.PlacementId = response.PlacementId;
    // On failure the category has already been released and the error sent. Going on would be
    // pointless, as TryCreateResponse rejects an item whose icon cannot be loaded.
    if (!TryCacheAppIcon(preload)) {
        return;
    }
    if (response.AdUnit.StaticAd && TryCacheStaticAd(preload)) {
        return;
    }
    if (!response.AdUnit.VideoAd) {
        _commonSettings.Log(LogType::Error, "Torvane.CacheManager.HandleCompleteResponse: adUnit is invalid");
        OnCompleteResponseError(preload);
        return;
    }
    // The video callback may run at once or later. If it runs later, the end card is already in
    // the preload's item when that is stored; if at once, TryCacheEndCard adds it to the stored
    // copy.
    TryCacheVideoAd(preload);
    TryCacheEndCard(preload);
    _commonSettings.Log(LogType::Log, "Torvane.CacheManager.HandleCompleteResponse: video ad is cached");
}

bool CacheManager::TryCacheAppIcon(const std::shared_ptr<Preload>& preload) {
    const CompleteAdResponse& response = preload->Response;
    const CacheResultDto result = _cacheStateManager.TrySaveSpriteToCache(CachedFileType::Icon, response.AppIconUrl,
                                                                          response.AdUnit.AppMetadata.AppIcon);
    if (!result.Success) {
        SendSaveFailed(preload, CloseReason::Error_BackgroundAppIconError, result.Error);
        OnCompleteResponseError(preload);
        _cacheStateManager.ResetCache(CachedFileType::Icon, response.AppIconUrl);
        _commonSettings.Log(LogType::Error, "Torvane.CacheManager.HandleCompleteResponse: failed to cache app icon");
        return false;
    }
    preload->Item.CachedAppIconUrl = result.CachedUrl;
    _commonSettings.LogFormat(LogType::Log,
                              "Torvane.CacheManager.TryCacheAppIcon: app icon is saved to cache, URL = {0}, ID = {1}",
                              {response.AppIconUrl, preload->Item.Id.ToString()});
    _cacheStateManager.RecordToCache(CachedFileType::Icon, response.AppIconUrl, result.CachedUrl);
    return true;
}

// True means that the item is stored and HandleCompleteResponse can stop. On failure the error is
// sent, the category is released and the caller goes on to the video, if the ad unit has one.
bool CacheManager::TryCacheStaticAd(const std::shared_ptr<Preload>& preload) {
    const CompleteAdResponse& response = preload->Response;
    const CacheResultDto result = _cacheStateManager.TrySaveSpriteToCache(CachedFileType::Static, response.StaticAdUrl,
                                                                          response.AdUnit.StaticAd->Sprite);
    if (!result.Success) {
        SendSaveFailed(preload, CloseReason::Error_BackgroundStaticSpriteError, result.Error);
        OnCompleteResponseError(preload);
        _cacheStateManager.ResetCache(CachedFileType::Static, response.StaticAdUrl);
        return false;
    }
    preload->Item.RemoteStaticUrl = response.StaticAdUrl;
    preload->Item.CachedStaticUrl = result.CachedUrl;
    _commonSettings.LogFormat(
        LogType::Log,
        "Torvane.CacheManager.TryCacheStaticAd: static ad is saved to cache, remoteStaticUrl = {0}, "
        "cachedStaticUrl = {1}, ID = {2}",
        {response.StaticAdUrl, result.CachedUrl, preload->Item.Id.ToString()});
    OnCompleteResponseHandled(preload);
    _cacheStateManager.RecordToCache(CachedFileType::Static, response.StaticAdUrl, result.CachedUrl);
    _commonSettings.Log(LogType::Log, "Torvane.CacheManager.HandleCompleteResponse: static ad is cached");
    return true;
}

void CacheManager::TryCacheVideoAd(const std::shared_ptr<Preload>& preload) {
    const std::string videoUrl = preload->Response.AdUnit.VideoAd->VideoUrl;
    _cacheStateManager.TrySaveVideoToCache(
        {CachedFileType::Video, videoUrl, preload->Timer}, [this, preload, videoUrl](const CacheResultDto& result) {
            if (!result.Success) {
                SendSaveFailed(preload, CloseReason::Error_BackgroundVideoError, result.Error);
                OnCompleteResponseError(preload);
                return;
            }
            // Has to be set before OnCompleteResponseHandled, which copies the item into the map
            // and registers its files.
            preload->Item.CachedVideoUrl = result.CachedUrl;
            _commonSettings.LogFormat(
                LogType::Log, "Torvane.CacheManager.TryCacheVideoAd: video ad is saved to cache, URL = {0}, ID = {1}",
                {videoUrl, preload->Item.Id.ToString()});
            OnCompleteResponseHandled(preload);
        });
}

// The end card is optional. A missing one or a failed save leaves the item without it, sends no
// failure event and does not touch the in-progress mark.
void CacheManager::TryCacheEndCard(const std::shared_ptr<Preload>& preload) {
    const CompleteAdResponse& response = preload->Response;
    const auto& endCard = response.AdUnit.EndCard;
    if (response.EndCardUrl.empty() || !endCard || !endCard->Sprite) {
        return;
    }
    const CacheResultDto result =
        _cacheStateManager.TrySaveSpriteToCache(CachedFileType::EndCard, response.EndCardUrl, endCard->Sprite);
    if (!result.Success) {
        _cacheStateManager.ResetCache(CachedFileType::EndCard, response.EndCardUrl);
        return;
    }
    preload->Item.RemoteEndCardUrl = response.EndCardUrl;
    preload->Item.CachedEndCardUrl = result.CachedUrl;
    _commonSettings.LogFormat(
        LogType::Log,
        "Torvane.CacheManager.TryCacheEndCard: end card is saved to cache, remoteEndCardUrl = {0}, "
        "cachedEndCardUrl = {1}, ID = {2}",
        {response.EndCardUrl, result.CachedUrl, preload->Item.Id.ToString()});
    _cacheStateManager.RecordToCache(CachedFileType::EndCard, response.EndCardUrl, result.CachedUrl);
    // A video that was already in place handed the item over before its end card was saved.
    if (const auto stored = _cacheItems.find(preload->Category);
        stored != _cacheItems.end() && stored->second.Id == preload->Item.Id) {
        // The map has its own copy of the item, so the new paths must be written there as well.
        // The id comparison keeps them out of an item that came from another preload.
        stored->second.RemoteEndCardUrl = preload->Item.RemoteEndCardUrl;
        stored->second.CachedEndCardUrl = preload->Item.CachedEndCardUrl;
        // Passes the complete set again, icon and video included, not just the new end card.
        HoldFiles(HolderOf(preload->Category), stored->second.CachedFiles());
    }
}

// Successful end of a preload: the category goes from in progress to stored, its files are
// registered under the category's holder, and the cached event goes out with the collected
// timings. An item already stored for the category is overwritten.
void CacheManager::OnCompleteResponseHandled(const std::shared_ptr<Preload>& preload) {
    const CacheItem& item = preload->Item;
    _commonSettings.LogFormat(LogType::Log,
                              "Torvane.CacheManager.OnCompleteResponseHandled: cachingKey = {0}, ID = {1}",
                              {CategoryName(item.Key), item.Id.ToString()});
    _inProgressCacheKeys.erase(preload->Category);
    _cacheItems[preload->Category] = item;
    HoldFiles(HolderOf(preload->Category), item.CachedFiles());
    _analyticsHandler.SendAdCachedEvent(item.AdType, item.AdCompanyId, item.AdUnitId, item.CustomCreativeId,
                                        item.PlacementId, preload->Timer->Collect());
}

// Clears the in-progress mark and stores nothing. Erasing an absent key has no effect, so a second
// call for one preload does no harm, as when the static ad fails and there is no video.
void CacheManager::OnCompleteResponseError(const std::shared_ptr<Preload>& preload) {
    _commonSettings.LogFormat(LogType::Warning,
                              "Torvane.CacheManager.OnCompleteResponseError: cachingKey = {0}, ID = {1}",
                              {CategoryName(preload->Category), preload->Item.Id.ToString()});
    _inProgressCacheKeys.erase(preload->Category);
}

// Uses the same event and flags as a failed request in OnAdError; the reason tells which file was
// the cause. The in-progress mark is left alone, so callers also call OnCompleteResponseError.
void CacheManager::SendSaveFailed(const std::shared_ptr<Preload>& preload, CloseReason reason,
                                  const ErrorDto& error) const {
    _analyticsHandler.SendAdFailedEvent(preload->Response.AdType, std::string(Engine::EnumName(reason)),
                                        {preload->Response.RequestUrl, "", "", preload->Timer},
                                        {.Background = true, .FromCache = false}, error);
}

// True means that onRequestDone has been called, before this method returns. False means that it
// was not called, because there was no item, it had expired or its data could not be turned into a
// response; the caller then needs another source for the ad.
bool CacheManager::TryConsumeCachedItem(CacheItemCategory category, const std::string& placementName,
                                        const CompleteAdResponseCallback& onRequestDone) {
    const auto found = _cacheItems.find(category);
    if (found == _cacheItems.end()) {
        _commonSettings.Log(LogType::Log, "Torvane.CacheManager.TryConsumeCachedItem: no cache item found");
        return false;
    }
    // A copy, so that nothing below depends on the map entry, which TryHandleConsumedCacheItem
    // erases.
    const CacheItem item = found->second;
    const std::string id = item.Id.ToString();
    // An item cached at 10:00 is still used at exactly 11:00 and counts as expired from the first
    // moment after that.
    if (item.CachedAt + TimeToLive < Engine::Time::UtcNow()) {
        _commonSettings.LogFormat(
            LogType::Log, "Torvane.CacheManager.TryConsumeCachedItem: cache item '{0}' is expired, removing it", {id});
        TryHandleConsumedCacheItem(category);
        return false;
    }
    const std::optional<CompleteAdResponse> response = TryCreateResponse(item, placementName);
    if (!response) {
        _commonSettings.LogFormat(
            LogType::Warning,
            "Torvane.CacheManager.TryConsumeCachedItem: cache item '{0}' contains invalid data, removing it", {id});
        TryHandleConsumedCacheItem(category);
        return false;
    }
    _commonSettings.LogFormat(
        LogType::Log, "Torvane.CacheManager.TryConsumeCachedItem: cache item '{0}' is valid and will be used", {id});
    // The ad on show keeps its files until the next one is handed out: one ad window shows at a time.
    HoldFiles(OnShowHolder, item.CachedFiles());
    onRequestDone(*response);
    // Comes after the hold for the ad on show, because it clears the category's own hold; the
    // files thus have a holder throughout.
    TryHandleConsumedCacheItem(category);
    return true;
}

// Called for used, expired and unreadable items alike. With preload switched off it leaves the
// item and its hold as they are.
void CacheManager::TryHandleConsumedCacheItem(CacheItemCategory category) {
    if (!_networkSettings.IsPreloadEnabled()) {
        return;
    }
    _commonSettings.LogFormat(
        LogType::Log,
        "Torvane.CacheManager.TryHandleConsumedCacheItem: cache item '{0}' is consumed, trying to "
        "perform preload",
        {CategoryName(category)});
    // Must precede TryPerformPreload: ShouldPreload refuses a category that still has an item, so
    // no replacement would be requested.
    _cacheItems.erase(category);
    HoldFiles(HolderOf(category), {});
    TryPerformPreload();
}

// Rebuilds the response from local files and the saved fields. The placement name comes from the
// present caller, not from the preload. An icon or ad unit that cannot be restored gives nullopt,
// which makes TryConsumeCachedItem discard the item.
std::optional<CompleteAdResponse> CacheManager::TryCreateResponse(const CacheItem& item,
                                                                  const std::string& placementName) const {
    const Engine::Asset<Engine::Sprite> icon = _cacheStateManager.TryLoadSpriteFromFile(item.CachedAppIconUrl);
    if (!icon) {
        _commonSettings.LogFormat(
            LogType::Error,
            "Torvane.CacheManager.TryLoadAppIcon: failed to load app icon from cache item '{0}' (URL: "
            "'{1}')",
            {item.Id.ToString(), item.CachedAppIconUrl});
        return std::nullopt;
    }
    std::optional<AdUnit> unit = TryCreateAdUnitFromCache(item, {item.AppTitle, item.AppDescription, icon});
    if (!unit) {
        return std::nullopt;
    }
    return CompleteAdResponse{
        .AdType = item.AdType,
        .PlacementName = placementName,
        .IsRewardedAd = item.Key == CacheItemCategory::Rewarded,
        .AdUnit = std::move(*unit),
        .RedirectUrl = item.RedirectUrl,
        .CustomCreativeId = item.CustomCreativeId,
        .AppIconUrl = item.RemoteAppIconUrl,
        .StaticAdUrl = item.RemoteStaticUrl,
        .EndCardUrl = item.RemoteEndCardUrl,
        .IsCached = true,
        .ImpressionUrl = item.ImpressionUrl,
        .ClickUrl = item.ClickUrl,
        .AdCompanyId = item.AdCompanyId,
        .AdUnitId = item.AdUnitId,
        .RequestUrl = item.RequestUrl,
        .PlacementId = item.PlacementId,
    };
}

// Needs a static sprite that loads or a video path. An item stored by TryCacheStaticAd has no
// video path, so if its sprite fails to load the result is nullopt.
std::optional<AdUnit> CacheManager::TryCreateAdUnitFromCache(const CacheItem& item, AppMetadata metadata) const {
    AdUnit unit;
    if (!item.CachedStaticUrl.empty()) {
        if (Engine::Asset<Engine::Sprite> sprite = _cacheStateManager.TryLoadSpriteFromFile(item.CachedStaticUrl)) {
            unit.StaticAd = StaticAdUnit{std::move(sprite)};
        }
    }
    if (!item.CachedVideoUrl.empty()) {
        // The cached path takes the place of the remote address. Unlike the sprites, the video is
        // not loaded here; a path that is not empty is enough.
        unit.VideoAd = VideoAdUnit{.VideoUrl = item.CachedVideoUrl};
    }
    if (!unit.StaticAd && !unit.VideoAd) {
        _commonSettings.LogFormat(
            LogType::Error,
            "Torvane.CacheManager.TryCreateAdUnitFromCache: failed to create ad unit from cache item "
            "'{0}' (static URL: '{1}', video URL: '{2}')",
            {item.Id.ToString(), item.CachedStaticUrl, item.CachedVideoUrl});
        return std::nullopt;
    }
    // EndCard is set in either case, with an empty sprite when no path was saved. Code that reads
    // it has to test the sprite too, as TryCacheEndCard does.
    unit.EndCard =
        StaticAdUnit{item.CachedEndCardUrl.empty() ? Engine::Asset<Engine::Sprite>()
                                                   : _cacheStateManager.TryLoadSpriteFromFile(item.CachedEndCardUrl)};
    unit.AppMetadata = std::move(metadata);
    return unit;
}

void CacheManager::HoldFiles(const std::string& holder, const std::set<std::string>& files) {
    _cacheStateManager.SetFilesInUse(holder, files);
}

// Gives each of the two categories its own holder, so replacing the interstitial's files leaves
// those of the rewarded ad registered.
std::string CacheManager::HolderOf(CacheItemCategory category) {
    return CategoryName(category);
}

}  // namespace Torvane
