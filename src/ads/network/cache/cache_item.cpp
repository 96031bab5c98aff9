/*
 * Collects an ad's local file paths into a set, leaving out the empty ones, such as a missing end
 * card.
 */
#include "ads/network/cache/cache_item.h"

namespace Torvane {

std::set<std::string> CacheItem::CachedFiles() const {
    std::set<std::string> files;
    for (const std::string* path : {&CachedAppIconUrl, &CachedStaticUrl, &CachedVideoUrl, &CachedEndCardUrl}) {
        if (!path->empty()) {
            files.insert(*path);
        }
    }
    return files;
}

}  // namespace Torvane
