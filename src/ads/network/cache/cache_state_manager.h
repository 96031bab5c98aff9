#pragma once

#include <exception>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "ads/network/cache/cached_file_entry.h"

namespace Torvane {

class AdCommonSettings;
class StaticRequestManager;

/// The in-house network's media cache: a folder of pictures and videos under the persistent data folder, a table of
/// entries per media type kept in memory, shared downloads of one URL, limits per type and their eviction, and the
/// clean-up at start. File names are fresh GUIDs, never taken from the server.
///
///     cache.TrySaveVideoToCache({CachedFileType::Video, url, timer}, [](const CacheResultDto& result) { ... });
///     cache.SetFilesInUse(CacheItemHolder, {iconPath, videoPath});   // eviction leaves these alone
class CacheStateManager {
public:
    static constexpr const char* CachedResourceDirectoryPathFormat = "{0}/QuellonAdNetwork/Cache";
    /// Entries per type; a type not listed has no limit.
    static const std::map<CachedFileType, std::size_t>& MaxCounts();

    /// `dataFolder` is the persistent data folder.
    CacheStateManager(const AdCommonSettings& commonSettings, StaticRequestManager& requestManager,
                      const std::filesystem::path& dataFolder);

    /// One picture or none, now or later.
    void TryLoadCachedSprite(CacheFileRequest request, TextureLoadedCallback onTextureLoaded);
    CacheResultDto TrySaveSpriteToCache(CachedFileType type, const std::string& remoteUrl,
                                        const Engine::Asset<Engine::Sprite>& sprite);
    /// Answers one result, now or later.
    void TrySaveVideoToCache(CacheFileRequest request, OnFileReady handler);
    /// Creates or updates the entry: downloaded exactly when the path is not empty.
    CachedFileEntry& RecordToCache(CachedFileType type, const std::string& remoteUrl, const std::string& cachedUrl);
    /// Forgets the entry; its file stays until the next start.
    void ResetCache(CachedFileType type, const std::string& remoteUrl);
    CachedFileEntry* TryGetCacheEntry(CachedFileType type, const std::string& remoteUrl);

    Engine::Asset<Engine::Sprite> TryLoadSpriteFromFile(const std::string& path) const;
    /// Nothing for a missing file or one that does not decode.
    std::optional<Engine::Bitmap> TryLoadTextureFromFile(const std::string& path) const;
    /// Deletes the folder with everything in it.
    void CleanupCacheDirectoryOnStartup() const;
    /// The request-timer name of a picture download; empty for a type without one.
    std::string GetOperationName(CachedFileType type) const;

    /// The files that one holder (a stored ad, the ad on show) still needs; eviction skips them. Replaces the holder's
    /// earlier set; an empty set releases it.
    void SetFilesInUse(const std::string& holder, std::set<std::string> paths);
    const std::filesystem::path& GetDirectory() const { return _directory; }

private:
    using EntryMap = std::map<std::string, CachedFileEntry>;

    void LoadFromEntry(const CacheFileRequest& request, const CachedFileEntry& entry,
                       const TextureLoadedCallback& onTextureLoaded) const;
    void OnSpriteDownloaded(const CacheFileRequest& request, const Engine::Asset<Engine::Sprite>& texture,
                            const TextureLoadedCallback& onTextureLoaded);
    void DownloadVideo(const CacheFileRequest& request, const OnFileReady& handler);
    void OnVideoDownloaded(const CacheFileRequest& request, const std::string& downloadPath, bool success,
                           const ErrorDto& error, const OnFileReady& handler);
    CacheResultDto MoveVideoIntoPlace(const CacheFileRequest& request, const std::string& downloadPath);
    void NotifyVideo(const std::string& remoteUrl, const CacheResultDto& result, const OnFileReady& handler);
    void TryToCleanUpCache(CachedFileType type);
    bool IsInUse(const std::string& path) const;
    void EnsureDirectory() const;
    std::string NewImageName() const;
    std::string NewVideoName(const std::string& remoteUrl) const;
    ErrorDto ToError(const std::exception& exception) const;

    const AdCommonSettings& _commonSettings;
    StaticRequestManager& _requestManager;
    std::filesystem::path _directory;
    std::map<CachedFileType, EntryMap> _entries;
    std::map<std::string, std::set<std::string>> _filesInUse;
};

}  // namespace Torvane
