/*
 * Declares a thin front that ties picture loads to a cache state manager owned elsewhere.
 */
#pragma once

#include <memory>
#include <string>

#include "ads/network/remote/ad_source.h"

namespace Torvane {

// Forward declarations are enough here, as the header only stores a reference or takes shared
// pointers to these types.
class CacheStateManager;
class RequestTimer;

/// The three picture loads of the native-ads source, each through the media cache.
class CachedRequestManager {
public:
    explicit CachedRequestManager(CacheStateManager& cacheStateManager) : _cacheStateManager(cacheStateManager) {}

    void LoadIconWithCache(const std::string& remoteUrl, std::shared_ptr<RequestTimer> requestTimer,
                           TextureLoadedCallback onTextureLoaded);
    void LoadStaticAdWithCache(const std::string& remoteUrl, std::shared_ptr<RequestTimer> requestTimer,
                               TextureLoadedCallback onTextureLoaded);
    void LoadEndCardWithCache(const std::string& remoteUrl, std::shared_ptr<RequestTimer> requestTimer,
                              TextureLoadedCallback onTextureLoaded);

private:
    // Held by reference, so the manager given to the constructor must outlive this object.
    CacheStateManager& _cacheStateManager;
};

}  // namespace Torvane
