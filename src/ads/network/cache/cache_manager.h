#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "ads/network/cache/cache_item.h"
#include "ads/network/remote/ad_source.h"
#include "engine/base/owner.h"
#include "engine/data/time_span.h"

namespace Torvane {

class AdCommonSettings;
class AdNetworkHelper;
class AdNetworkSettings;
class AnalyticsHandler;
class AppConfigProvider;
class CacheStateManager;
class IIpResolver;
class RequestTimer;

/// Keeps one ready-to-show ad per category, so that a show starts at once and without the network. It preloads both
/// categories at start and after each use, saves their media in the media cache, and keeps the files of the stored
/// items and of the ad last handed to a show from eviction.
///
///     if (!cache.TryConsumeCachedItem(CacheItemCategory::Rewarded, placement, show)) { /* ask the source live */ }
class CacheManager final : public Engine::Owner {
public:
    /// An older item is not shown.
    static const Engine::TimeSpan TimeToLive;
    /// The media cache's holders of the files in use.
    static constexpr const char* OnShowHolder = "on_show";

    CacheManager(const AdCommonSettings& commonSettings, const AdNetworkSettings& networkSettings,
                 AdNetworkHelper& helper, IServiceManager& serviceManager, AnalyticsHandler& analyticsHandler,
                 CacheStateManager& cacheStateManager, AppConfigProvider& appConfigProvider, IIpResolver& ipResolver);

    /// Whatever the item's age.
    bool HasCachedItem(CacheItemCategory category) const;
    std::optional<CacheItem> TryGetCacheItem(CacheItemCategory category) const;
    /// True when an item was turned into a complete response and handed to `onRequestDone` before returning.
    bool TryConsumeCachedItem(CacheItemCategory category, const std::string& placementName,
                              const CompleteAdResponseCallback& onRequestDone);

    /// Runs at start through the host object; public for the host's start-up queue.
    void Init();

private:
    struct Preload;

    void TryPerformPreload();
    void OnIpResolved();
    bool ShouldPreload(CacheItemCategory category);
    void StartPreload(CacheItemCategory category);
    void OnAdError(CacheItemCategory category, std::shared_ptr<RequestTimer> timer, CloseReason reason,
                   const AdData& data);
    void OnAdComplete(CacheItemCategory category, std::shared_ptr<RequestTimer> timer,
                      const CompleteAdResponse& response);
    void HandleCompleteResponse(const std::shared_ptr<Preload>& preload);
    bool TryCacheAppIcon(const std::shared_ptr<Preload>& preload);
    bool TryCacheStaticAd(const std::shared_ptr<Preload>& preload);
    void TryCacheVideoAd(const std::shared_ptr<Preload>& preload);
    void TryCacheEndCard(const std::shared_ptr<Preload>& preload);
    void OnCompleteResponseHandled(const std::shared_ptr<Preload>& preload);
    void OnCompleteResponseError(const std::shared_ptr<Preload>& preload);
    void SendSaveFailed(const std::shared_ptr<Preload>& preload, CloseReason reason, const ErrorDto& error) const;
    void TryHandleConsumedCacheItem(CacheItemCategory category);
    std::optional<CompleteAdResponse> TryCreateResponse(const CacheItem& item, const std::string& placementName) const;
    std::optional<AdUnit> TryCreateAdUnitFromCache(const CacheItem& item, AppMetadata metadata) const;
    void HoldFiles(const std::string& holder, const std::set<std::string>& files);
    static std::string HolderOf(CacheItemCategory category);

    const AdCommonSettings& _commonSettings;
    const AdNetworkSettings& _networkSettings;
    AdNetworkHelper& _helper;
    IServiceManager& _serviceManager;
    AnalyticsHandler& _analyticsHandler;
    CacheStateManager& _cacheStateManager;
    AppConfigProvider& _appConfigProvider;
    IIpResolver& _ipResolver;
    std::map<CacheItemCategory, CacheItem> _cacheItems;
    std::set<CacheItemCategory> _inProgressCacheKeys;
};

}  // namespace Torvane
