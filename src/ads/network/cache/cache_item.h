#pragma once

#include <set>
#include <string>

#include "engine/data/date_time.h"
#include "engine/data/guid.h"

namespace Torvane {

enum class CacheItemCategory { Unknown = 0, Interstitial = 1, Rewarded = 2 };

/// One preloaded ad: what rebuilds its complete response from the media cache's files.
struct CacheItem {
    CacheItemCategory Key = CacheItemCategory::Unknown;
    /// For the log only.
    Engine::Guid Id;
    std::string AdType;
    std::string AppTitle;
    std::string AppDescription;
    std::string RemoteAppIconUrl;
    std::string CachedAppIconUrl;
    std::string RedirectUrl;
    std::string CustomCreativeId;
    std::string RemoteStaticUrl;
    std::string CachedStaticUrl;
    std::string CachedVideoUrl;
    std::string RemoteEndCardUrl;
    std::string CachedEndCardUrl;
    /// When the item was prepared, in UTC.
    Engine::DateTime CachedAt;
    std::string ImpressionUrl;
    std::string ClickUrl;
    std::string AdCompanyId;
    std::string AdUnitId;
    std::string RequestUrl;
    std::string PlacementId;

    /// The saved files that the item needs.
    std::set<std::string> CachedFiles() const;
};

}  // namespace Torvane
