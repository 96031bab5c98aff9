/*
 * Forwards three kinds of picture load to one call, TryLoadCachedSprite, and differs between them
 * only in the CachedFileType put into the request. Nothing is held between calls, so the caching,
 * the waiting and the answer are left to the cache state manager. The timer and the callback are
 * moved on.
 */
#include "ads/network/cache/cached_request_manager.h"

#include "ads/network/cache/cache_state_manager.h"

namespace Torvane {

void CachedRequestManager::LoadIconWithCache(const std::string& remoteUrl, std::shared_ptr<RequestTimer> requestTimer,
                                             TextureLoadedCallback onTextureLoaded) {
    // Moving the timer hands over this method's own reference only; a caller that kept a copy of
    // the shared pointer still holds the timer.
    _cacheStateManager.TryLoadCachedSprite({CachedFileType::Icon, remoteUrl, std::move(requestTimer)},
                                           std::move(onTextureLoaded));
}

void CachedRequestManager::LoadStaticAdWithCache(const std::string& remoteUrl,
                                                 std::shared_ptr<RequestTimer> requestTimer,
                                                 TextureLoadedCallback onTextureLoaded) {
    _cacheStateManager.TryLoadCachedSprite({CachedFileType::Static, remoteUrl, std::move(requestTimer)},
                                           std::move(onTextureLoaded));
}

void CachedRequestManager::LoadEndCardWithCache(const std::string& remoteUrl,
                                                std::shared_ptr<RequestTimer> requestTimer,
                                                TextureLoadedCallback onTextureLoaded) {
    _cacheStateManager.TryLoadCachedSprite({CachedFileType::EndCard, remoteUrl, std::move(requestTimer)},
                                           std::move(onTextureLoaded));
}

}  // namespace Torvane
