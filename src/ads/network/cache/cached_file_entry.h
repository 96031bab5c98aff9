#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ads/network/remote/ad_source.h"
#include "engine/data/date_time.h"

namespace Torvane {

/// The answer to one video save.
using OnFileReady = std::function<void(const CacheResultDto& result)>;

/// One remote file of the media cache: pending while it is being fetched or not yet saved, downloaded once its file is
/// in place.
struct CachedFileEntry {
    bool IsDownloaded = false;
    /// The saved file's full path; empty while pending.
    std::string CachedUrl;
    /// When the entry was last recorded, in UTC.
    Engine::DateTime CachedAt;
    /// Whether a download for this entry is in flight; a pending entry without one is fetched again by the next load.
    bool IsDownloading = false;
    /// Video saves waiting for this entry.
    std::vector<OnFileReady> FileReadyHandlers;
    /// Picture loads waiting for this entry.
    std::vector<TextureLoadedCallback> TextureReadyHandlers;
};

}  // namespace Torvane
