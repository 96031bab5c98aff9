/*
 * Keeps downloaded ad pictures and videos on disk and an in-memory table, per media type and
 * remote URL, that says where each one lies. An entry starts pending, with an empty path, and
 * counts as downloaded once a path is recorded; requests that meet a download in flight queue on
 * the entry and share its answer. Videos go the whole way here, from temporary file through check,
 * rename, record and notification to eviction, while a picture is loaded, saved and recorded by
 * separate calls. Answers may arrive before the requesting call returns, and handlers may call
 * back in, so queues are detached from an entry before they run. Nothing here takes a lock, so
 * calls and download callbacks must not overlap.
 */
#include "ads/network/cache/cache_state_manager.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>
#include <typeinfo>

#include "ads/common/ad_common_settings.h"
#include "ads/network/cache/sprite_utils.h"
#include "ads/network/remote/static_request_manager.h"
#include "engine/data/enum.h"
#include "engine/data/files.h"
#include "engine/data/format.h"
#include "engine/runtime/random.h"
#include "engine/runtime/time.h"

namespace Torvane {

namespace {

/// The extension of the URL's last path segment, dot included, when it is a short run of letters and digits; empty
/// otherwise, so that nothing of the server's text but a plain extension reaches a file name.
std::string PlainExtensionOf(const std::string& remoteUrl) {
    // The query and fragment go first, as they may hold dots and slashes of their own:
    // "videos/clip.mp4?v=1.2" becomes "videos/clip.mp4", then "clip.mp4", and yields ".mp4".
    // "clip.tar-gz" yields an empty string because of the hyphen.
    const std::string path = remoteUrl.substr(0, remoteUrl.find_first_of("?#"));
    // Without a slash, find_last_of returns npos, and npos + 1 wraps to 0, so the whole path is
    // taken as the segment.
    const std::string segment = path.substr(path.find_last_of('/') + 1);
    const size_t dot = segment.find_last_of('.');
    if (dot == std::string::npos) {
        return "";
    }
    const std::string extension = segment.substr(dot + 1);
    const bool isPlain = !extension.empty() && extension.size() <= 8 && std::ranges::all_of(extension, [](char c) {
        // The cast is needed because isalnum is undefined for negative values, which a plain char
        // can hold for non-ASCII bytes.
        return std::isalnum(static_cast<unsigned char>(c));
    });
    return isPlain ? "." + extension : "";
}

/// Matroska or WebM, an ISO media file (MP4, MOV) or Ogg, by their first bytes.
bool LooksLikeVideo(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    std::string head(12, '\0');
    stream.read(head.data(), static_cast<std::streamsize>(head.size()));
    // Cuts the buffer to what was really read. A missing or empty file leaves an empty head that
    // matches no signature, so it is reported as no video without an exception.
    head.resize(static_cast<size_t>(stream.gcount()));
    // In an ISO media file the first four bytes are the size of the first box and its type
    // follows, hence the test at offset 4 and the need for at least 8 bytes.
    return head.starts_with("\x1A\x45\xDF\xA3") || head.starts_with("OggS") ||
           (head.size() >= 8 && head.substr(4, 4) == "ftyp");
}

}  // namespace

// The table is built on the first call, so it does not depend on the initialisation order of other
// static objects.
const std::map<CachedFileType, std::size_t>& CacheStateManager::MaxCounts() {
    static const std::map<CachedFileType, std::size_t> counts{{CachedFileType::Icon, 10},
                                                              {CachedFileType::Static, 4},
                                                              {CachedFileType::Video, 2},
                                                              {CachedFileType::EndCard, 4}};
    return counts;
}

// Only works out the folder's path. The folder itself is made by EnsureDirectory just before
// something is written, so it may be absent until then.
CacheStateManager::CacheStateManager(const AdCommonSettings& commonSettings, StaticRequestManager& requestManager,
                                     const std::filesystem::path& dataFolder)
    : _commonSettings(commonSettings),
      _requestManager(requestManager),
      _directory(Engine::Format(CachedResourceDirectoryPathFormat, dataFolder.string())) {}

// Takes one of three ways: a downloaded entry is read from disk and answered before returning, a
// download in flight takes the callback into its queue, and otherwise a new download starts. The
// download does not save the picture; the entry stays pending until RecordToCache gets a path for
// it, usually the one returned by TrySaveSpriteToCache.
void CacheStateManager::TryLoadCachedSprite(CacheFileRequest request, TextureLoadedCallback onTextureLoaded) {
    _commonSettings.LogFormat(LogType::Log,
                              "Torvane.CachedRequestManager.TryLoadCachedSprite: type = {0}, remoteUrl = {1}",
                              {request.Type, request.RemoteUrl});
    try {
        CachedFileEntry* entry = TryGetCacheEntry(request.Type, request.RemoteUrl);
        if (!entry) {
            _commonSettings.LogFormat(
                LogType::Log,
                "Torvane.CachedRequestManager.TryLoadCachedSprite: cache entry not found, remoteUrl = {0}",
                {request.RemoteUrl});
            // The empty path makes the entry pending, which gives later requests for the same URL
            // a place to queue.
            entry = &RecordToCache(request.Type, request.RemoteUrl, "");
        }
        if (entry->IsDownloaded) {
            LoadFromEntry(request, *entry, onTextureLoaded);
            return;
        }
        if (entry->IsDownloading) {
            _commonSettings.LogFormat(LogType::Log,
                                      "Torvane.CachedRequestManager.TryLoadCachedSprite: cache entry found, but not "
                                      "yet downloaded, remoteUrl = {0}",
                                      {request.RemoteUrl});
            entry->TextureReadyHandlers.push_back(std::move(onTextureLoaded));
            return;
        }
        // A pending entry without a download in flight: its picture failed or was never saved, so fetch it again.
        entry->IsDownloading = true;
        // The flag is set before this call so that an answer given at once finds it and clears it.
        // The lambda holds copies of the request and callback, but only a pointer to this object,
        // which must therefore outlive its downloads.
        _requestManager.LoadImage({request.RemoteUrl, GetOperationName(request.Type), request.RequestTimer},
                                  [this, request, onTextureLoaded](Engine::Asset<Engine::Sprite> texture) {
                                      OnSpriteDownloaded(request, texture, onTextureLoaded);
                                  });
    } catch (const std::exception& exception) {
        _commonSettings.LogException(exception);
        onTextureLoaded(nullptr);
    }
}

void CacheStateManager::LoadFromEntry(const CacheFileRequest& request, const CachedFileEntry& entry,
                                      const TextureLoadedCallback& onTextureLoaded) const {
    _commonSettings.LogFormat(
        LogType::Log,
        "Torvane.CachedRequestManager.TryLoadCachedSprite: cache entry found, remoteUrl = {0}, isDownloaded = {1}",
        {request.RemoteUrl, entry.IsDownloaded});
    // An entry can outlive its file or point at one that no longer decodes, so the result is
    // checked even though the entry says downloaded.
    const std::optional<Engine::Bitmap> bitmap = TryLoadTextureFromFile(entry.CachedUrl);
    if (!bitmap) {
        _commonSettings.LogFormat(LogType::Error,
                                  "Torvane.CachedRequestManager.TryLoadCachedSprite: failed to load texture from file, "
                                  "remoteUrl = {0}, cachedUrl = {1}",
                                  {request.RemoteUrl, entry.CachedUrl});
        onTextureLoaded(nullptr);
        return;
    }
    _commonSettings.LogFormat(LogType::Log,
                              "Torvane.CachedRequestManager.TryLoadCachedSprite: texture loaded from file, remoteUrl = "
                              "{0}, cachedUrl = {1}",
                              {request.RemoteUrl, entry.CachedUrl});
    onTextureLoaded(Engine::Sprite::FromBitmap(*bitmap));
}

// Answers the request that started the download first, then the queued ones in order of arrival. A
// failed download takes the same path, with the same null picture for everyone.
void CacheStateManager::OnSpriteDownloaded(const CacheFileRequest& request,
                                           const Engine::Asset<Engine::Sprite>& texture,
                                           const TextureLoadedCallback& onTextureLoaded) {
    // Taken before any answer, so that the queue is empty once it is answered and an answer may load again.
    std::vector<TextureLoadedCallback> waiting;
    std::string cachedUrl;
    // The entry may have been reset while the download ran. The first callback is still answered
    // then, and there is no queue left to serve.
    if (CachedFileEntry* entry = TryGetCacheEntry(request.Type, request.RemoteUrl)) {
        waiting = std::exchange(entry->TextureReadyHandlers, {});
        entry->IsDownloading = false;
        // Copied because a callback below may erase the entry, while the path is still needed for
        // the log lines.
        cachedUrl = entry->CachedUrl;
    }
    _commonSettings.LogFormat(
        LogType::Log,
        "Torvane.CachedRequestManager.TryLoadCachedSprite: texture loaded, remoteUrl = {0}, cachedUrl = {1}",
        {request.RemoteUrl, cachedUrl});
    onTextureLoaded(texture);
    _commonSettings.LogFormat(
        LogType::Log,
        "Torvane.CachedRequestManager.TryLoadCachedSprite: texture loaded, remoteUrl = {0}, cachedUrl = "
        "{1}, trigger additional handlers = {2}",
        {request.RemoteUrl, cachedUrl, waiting.size()});
    for (const TextureLoadedCallback& handler : waiting) {
        handler(texture);
    }
    _commonSettings.LogFormat(
        LogType::Log,
        "Torvane.CachedRequestManager.TryLoadCachedSprite: texture loaded, remoteUrl = {0}, cachedUrl = "
        "{1}, all handlers triggered",
        {request.RemoteUrl, cachedUrl});
}

// Writes the picture and returns its path, but leaves the table alone: the caller has to pass the
// path to RecordToCache, or the next save of this URL writes a second file. A URL already
// downloaded returns its existing path and the given sprite is ignored.
CacheResultDto CacheStateManager::TrySaveSpriteToCache(CachedFileType type, const std::string& remoteUrl,
                                                       const Engine::Asset<Engine::Sprite>& sprite) {
    if (const CachedFileEntry* entry = TryGetCacheEntry(type, remoteUrl); entry && entry->IsDownloaded) {
        return {true, entry->CachedUrl, {}};
    }
    try {
        // A null sprite and one without readable pixels both end as an empty bitmap, and so as a
        // failed result through the catch below.
        const std::optional<Engine::Bitmap> bitmap = sprite ? SpriteUtils::ReadBitmap(*sprite) : std::nullopt;
        if (!bitmap) {
            throw std::invalid_argument("the sprite holds no picture of its own");
        }
        EnsureDirectory();
        const std::string path = NewImageName();
        bitmap->SavePng(path);
        // The new file is not yet recorded, so this pass cannot pick it. With a limit of 4, a
        // fifth URL that is already pending makes 5 entries; one downloaded entry goes, and
        // recording the new path then leaves 4.
        TryToCleanUpCache(type);
        _commonSettings.LogFormat(
            LogType::Log, "Torvane.CacheStateManager.TrySaveSpriteToCache: sprite from URL = {0} is saved to {1}",
            {remoteUrl, path});
        return {true, path, {}};
    } catch (const std::exception& exception) {
        _commonSettings.LogException(exception);
        return {false, "", ToError(exception)};
    }
}

// A known video is answered at once, one still on its way takes the handler into its queue, and an
// unknown one starts a download. Unlike a picture, a pending video is not fetched again here,
// because a failed download removes its entry.
void CacheStateManager::TrySaveVideoToCache(CacheFileRequest request, OnFileReady handler) {
    _commonSettings.LogFormat(LogType::Log,
                              "Torvane.CacheStateManager.TrySaveVideoToCache: try to save video to cache, URL = {0}",
                              {request.RemoteUrl});
    try {
        CachedFileEntry* entry = TryGetCacheEntry(CachedFileType::Video, request.RemoteUrl);
        if (!entry) {
            // The handler is passed by reference and copied further down, so it is still usable in
            // the catch block if preparing the download throws.
            DownloadVideo(request, handler);
            return;
        }
        _commonSettings.LogFormat(
            LogType::Log,
            "Torvane.CacheStateManager.TrySaveVideoToCache: video is already known, URL = {0}, downloaded = {1}",
            {request.RemoteUrl, entry->IsDownloaded});
        if (entry->IsDownloaded) {
            _commonSettings.LogFormat(
                LogType::Log, "Torvane.CacheStateManager.TrySaveVideoToCache: trigger handler immediately, URL = {0}",
                {request.RemoteUrl});
            handler({true, entry->CachedUrl, {}});
            return;
        }
        _commonSettings.LogFormat(
            LogType::Log, "Torvane.CacheStateManager.TrySaveVideoToCache: store handler for further use, URL = {0}",
            {request.RemoteUrl});
        entry->FileReadyHandlers.push_back(std::move(handler));
    } catch (const std::exception& exception) {
        _commonSettings.LogException(exception);
        // The entry may already have been recorded as downloading when the exception came. Its
        // handlers are told first and the entry is dropped afterwards; if it stayed, later
        // requests would queue behind a download that never started.
        NotifyVideo(request.RemoteUrl, {false, "", ToError(exception)}, handler);
        ResetCache(CachedFileType::Video, request.RemoteUrl);
    }
}

void CacheStateManager::DownloadVideo(const CacheFileRequest& request, const OnFileReady& handler) {
    _commonSettings.LogFormat(
        LogType::Log, "Torvane.CacheManager.TrySaveVideoToCache: video is not yet known, set up cache entry, URL = {0}",
        {request.RemoteUrl});
    // Recorded before the download starts, so that a second request for this URL joins the queue
    // instead of fetching the file twice.
    RecordToCache(CachedFileType::Video, request.RemoteUrl, "").IsDownloading = true;
    EnsureDirectory();
    // The data arrives under a temporary name such as "<guid>.mp4.tmp", so a partial or unchecked
    // download never carries the name of a finished video.
    const std::string downloadPath = NewVideoName(request.RemoteUrl) + ".tmp";
    _requestManager.LoadFile(request.RemoteUrl, downloadPath, request.RequestTimer,
                             [this, request, downloadPath, handler](bool success, const ErrorDto& error) {
                                 OnVideoDownloaded(request, downloadPath, success, error, handler);
                             });
}

// Turns the outcome into one result for all who wait. The temporary file is moved on success and
// removed on failure.
void CacheStateManager::OnVideoDownloaded(const CacheFileRequest& request, const std::string& downloadPath,
                                          bool success, const ErrorDto& error, const OnFileReady& handler) {
    _commonSettings.LogFormat(LogType::Log,
                              "Torvane.CacheStateManager.TrySaveVideoToCache: video is downloaded, URL = {0}",
                              {request.RemoteUrl});
    CacheResultDto result{false, "", error};
    if (success) {
        result = MoveVideoIntoPlace(request, downloadPath);
    }
    if (!result.Success) {
        // The error code overload keeps a failed delete from throwing, which would leave the
        // waiting handlers unanswered. A file that was never created is no error here.
        std::error_code ignored;
        std::filesystem::remove(downloadPath, ignored);
        // Must come before ResetCache, which destroys the entry together with the file handlers
        // queued on it.
        NotifyVideo(request.RemoteUrl, result, handler);
        ResetCache(CachedFileType::Video, request.RemoteUrl);
        return;
    }
    // Handlers run before eviction so that they can protect the file through SetFilesInUse. The
    // new video is a candidate too: with a limit of 2 and both older videos in use, it would be
    // the one removed unless it is held by then.
    NotifyVideo(request.RemoteUrl, result, handler);
    TryToCleanUpCache(CachedFileType::Video);
}

// Checks the content, renames the file and records it. On failure the entry stays pending and the
// temporary file may remain; OnVideoDownloaded clears up both.
CacheResultDto CacheStateManager::MoveVideoIntoPlace(const CacheFileRequest& request, const std::string& downloadPath) {
    try {
        if (!LooksLikeVideo(downloadPath)) {
            return {false, "", {"InvalidVideo", "the download is not a video file"}};
        }
        // Draws a new GUID, so the final name differs from the temporary one by more than the
        // suffix. Both lie in the cache folder, so the rename does not cross file systems.
        const std::string path = NewVideoName(request.RemoteUrl);
        std::filesystem::rename(downloadPath, path);
        _commonSettings.LogFormat(
            LogType::Log,
            "Torvane.CacheManager.TrySaveVideoToCache: video is saved to cache, URL = {0}, cached URL = {1}",
            {request.RemoteUrl, path});
        // Recorded only after the rename succeeded, so an entry is not marked downloaded for a
        // file that never reached its place. The handlers queued on the entry survive the update.
        RecordToCache(CachedFileType::Video, request.RemoteUrl, path);
        return {true, path, {}};
    } catch (const std::exception& exception) {
        _commonSettings.LogException(exception);
        return {false, "", ToError(exception)};
    }
}

// Gives the result to the handler that started the download, then to those queued meanwhile. The
// entry is optional: without one, only the first handler is called.
void CacheStateManager::NotifyVideo(const std::string& remoteUrl, const CacheResultDto& result,
                                    const OnFileReady& handler) {
    _commonSettings.LogFormat(
        LogType::Log, "Torvane.CacheStateManager.TrySaveVideoToCache: composite handler, URL = {0}, success = {1}",
        {remoteUrl, result.Success});
    CachedFileEntry* entry = TryGetCacheEntry(CachedFileType::Video, remoteUrl);
    // Taken out before any handler runs, as a handler may reset the entry. After the first call
    // the pointer is only compared with null and not followed.
    std::vector<OnFileReady> waiting = entry ? std::exchange(entry->FileReadyHandlers, {}) : std::vector<OnFileReady>{};
    if (entry) {
        entry->IsDownloading = false;
    }
    handler(result);
    if (!entry) {
        _commonSettings.LogFormat(
            LogType::Log,
            "Torvane.CacheStateManager.TrySaveVideoToCache: composite handler, URL = {0}, success = {1}, "
            "no cachedFileEntry",
            {remoteUrl, result.Success});
        return;
    }
    _commonSettings.LogFormat(
        LogType::Log,
        "Torvane.CacheStateManager.TrySaveVideoToCache: composite handler, URL = {0}, success = {1}, "
        "additional handlers = {2}",
        {remoteUrl, result.Success, waiting.size()});
    for (const OnFileReady& waiter : waiting) {
        waiter(result);
    }
    _commonSettings.LogFormat(
        LogType::Log,
        "Torvane.CacheStateManager.TrySaveVideoToCache: composite handler, URL = {0}, success = {1}, all "
        "handlers called",
        {remoteUrl, result.Success});
}

// An existing entry keeps its queued handlers and its IsDownloading flag; only path, downloaded
// state and time change. Recording again renews the time, so the entry moves to the back of the
// eviction order. An empty path turns a downloaded entry back into a pending one. The reference
// stays valid until this entry is erased, as map insertions do not move elements.
CachedFileEntry& CacheStateManager::RecordToCache(CachedFileType type, const std::string& remoteUrl,
                                                  const std::string& cachedUrl) {
    _commonSettings.LogFormat(LogType::Log,
                              "Torvane.CacheStateManager.RecordToCache: type = {0}, remoteUrl = {1}, cachedUrl = {2}",
                              {type, remoteUrl, cachedUrl});
    CachedFileEntry& entry = _entries[type][remoteUrl];
    _commonSettings.LogFormat(LogType::Log, "Torvane.CacheStateManager.UpdateCacheEntry: cachedUrl = {0}", {cachedUrl});
    entry.IsDownloaded = !cachedUrl.empty();
    entry.CachedUrl = cachedUrl;
    entry.CachedAt = Engine::Time::UtcNow();
    return entry;
}

void CacheStateManager::ResetCache(CachedFileType type, const std::string& remoteUrl) {
    _commonSettings.LogFormat(LogType::Log, "Torvane.CacheStateManager.ResetCache: type = {0}, remoteUrl = {1}",
                              {type, remoteUrl});
    EntryMap& entries = _entries[type];
    const auto found = entries.find(remoteUrl);
    if (found == entries.end()) {
        return;
    }
    // Loads still queued on the entry get their one answer: none.
    const std::vector<TextureLoadedCallback> waiting = std::move(found->second.TextureReadyHandlers);
    // Erased before the handlers run, so a handler that asks for the same URL again gets a new
    // entry and not the one being removed.
    entries.erase(found);
    for (const TextureLoadedCallback& handler : waiting) {
        handler(nullptr);
    }
}

// The pointer is null for an unknown URL. It survives the adding of other entries but not a reset
// or eviction of this one, so it must not be kept across calls that may run handlers.
CachedFileEntry* CacheStateManager::TryGetCacheEntry(CachedFileType type, const std::string& remoteUrl) {
    EntryMap& entries = _entries[type];
    const auto found = entries.find(remoteUrl);
    return found == entries.end() ? nullptr : &found->second;
}

// Returns null for a file that is missing or unreadable, and also when building the sprite throws,
// so callers have one failure to test for.
Engine::Asset<Engine::Sprite> CacheStateManager::TryLoadSpriteFromFile(const std::string& path) const {
    const std::optional<Engine::Bitmap> bitmap = TryLoadTextureFromFile(path);
    if (!bitmap) {
        return nullptr;
    }
    try {
        Engine::Asset<Engine::Sprite> sprite = SpriteUtils::CreateSpriteFromTexture(*bitmap);
        _commonSettings.LogFormat(
            LogType::Log,
            "Torvane.CacheStateManager.TryLoadSpriteFromFile: sprite {0}x{1} successfully loaded from '{2}'",
            {bitmap->Width, bitmap->Height, path});
        return sprite;
    } catch (const std::exception& exception) {
        _commonSettings.LogFormat(
            LogType::Error, "Torvane.CacheStateManager.TryLoadSpriteFromFile: failed to load sprite from '{0}' = {1}",
            {path, exception.what()});
        return nullptr;
    }
}

std::optional<Engine::Bitmap> CacheStateManager::TryLoadTextureFromFile(const std::string& path) const {
    try {
        // An absent file is an ordinary miss and returns without an error line. The empty path is
        // what a pending entry holds.
        if (path.empty() || !std::filesystem::exists(path)) {
            return std::nullopt;
        }
        std::optional<Engine::Bitmap> bitmap = Engine::Bitmap::Decode(Engine::ReadFile(path));
        if (!bitmap) {
            // Thrown only to reach the catch below, so that a file that does not decode is logged
            // in the same way as one that cannot be read.
            throw std::runtime_error("the file is not a picture");
        }
        _commonSettings.LogFormat(
            LogType::Log,
            "Torvane.CacheStateManager.TryLoadTextureFromFile: texture {0}x{1} successfully loaded from '{2}'",
            {bitmap->Width, bitmap->Height, path});
        return bitmap;
    } catch (const std::exception& exception) {
        _commonSettings.LogFormat(
            LogType::Error, "Torvane.CacheStateManager.TryLoadTextureFromFile: failed to load sprite from '{0}' = {1}",
            {path, exception.what()});
        return std::nullopt;
    }
}

// The table lives in memory only, so files from an earlier run have no entry and could not be
// found or evicted. Call this before anything is saved: it does not touch the table, and entries
// recorded earlier would point at deleted files.
void CacheStateManager::CleanupCacheDirectoryOnStartup() const {
    try {
        if (!std::filesystem::exists(_directory)) {
            return;
        }
        _commonSettings.LogFormat(
            LogType::Log,
            "Torvane.CacheStateManager.CleanupCacheDirectoryOnStartup: cache directory = {0} exists, trying "
            "to cleanup it",
            {_directory.string()});
        std::filesystem::remove_all(_directory);
    } catch (const std::exception& exception) {
        _commonSettings.LogFormat(
            LogType::Error,
            "Torvane.CacheStateManager.CleanupCacheDirectoryOnStartup: failed to cleanup cache directory = "
            "{0}, exception = {1}",
            {_directory.string(), exception.what()});
    }
}

std::string CacheStateManager::GetOperationName(CachedFileType type) const {
    switch (type) {
        case CachedFileType::Icon:
            return "app_icon_request_time";
        case CachedFileType::Static:
            return "static_request_time";
        case CachedFileType::EndCard:
            return "end_card_request_time";
        // Video ends up here too. Its download goes through LoadFile, which takes no operation
        // name.
        default:
            _commonSettings.LogFormat(LogType::Error, "Torvane.CacheStateManager.GetOperationName: unknown type = {0}",
                                      {type});
            return "";
    }
}

// The paths must be spelled exactly as the cache returned them, since IsInUse compares them as
// text and does not normalise them.
void CacheStateManager::SetFilesInUse(const std::string& holder, std::set<std::string> paths) {
    if (paths.empty()) {
        _filesInUse.erase(holder);
        return;
    }
    _filesInUse[holder] = std::move(paths);
}

// A file held under two names stays protected until both holders have released it.
bool CacheStateManager::IsInUse(const std::string& path) const {
    return std::ranges::any_of(_filesInUse, [&path](const auto& held) { return held.second.contains(path); });
}

// Removes at most one entry per call, so a type that has grown past its limit shrinks step by
// step. Pending entries count towards the size but cannot be chosen. With three videos stored at
// 10:00, 10:05 and 10:10 and a limit of 2, the 10:00 one goes, or the 10:05 one if the first is in
// use.
void CacheStateManager::TryToCleanUpCache(CachedFileType type) {
    const auto limit = MaxCounts().find(type);
    EntryMap& entries = _entries[type];
    if (limit == MaxCounts().end() || entries.size() <= limit->second) {
        _commonSettings.LogFormat(
            LogType::Log,
            "Torvane.CacheStateManager.TryToCleanUpCache: type = '{0}', nothing to clean up, current cache "
            "size = {1}",
            {type, entries.size()});
        return;
    }
    // The oldest downloaded entry that no stored ad and no ad on show needs; the count may stay above the limit.
    auto oldest = entries.end();
    for (auto it = entries.begin(); it != entries.end(); ++it) {
        const CachedFileEntry& entry = it->second;
        if (entry.IsDownloaded && !IsInUse(entry.CachedUrl) &&
            (oldest == entries.end() || entry.CachedAt < oldest->second.CachedAt)) {
            oldest = it;
        }
    }
    if (oldest == entries.end()) {
        return;
    }
    _commonSettings.LogFormat(
        LogType::Log, "Torvane.CacheStateManager.TryToCleanUpCache: type = '{0}', remove oldest video entry, key = {1}",
        {type, oldest->first});
    // Copied because erasing the entry destroys the string. The entry goes before the file, so a
    // failed delete leaves a stray file for the clean-up at start, and no entry for a file that is
    // half gone.
    const std::string path = oldest->second.CachedUrl;
    entries.erase(oldest);
    try {
        std::filesystem::remove(path);
    } catch (const std::exception& exception) {
        _commonSettings.LogException(exception);
    }
}

// Does nothing when the folder exists and throws when it cannot be made. Both callers run inside a
// try block that turns the exception into a failed result.
void CacheStateManager::EnsureDirectory() const {
    std::filesystem::create_directories(_directory);
}

// Only makes up a name and creates no file. The extension fits the PNG that TrySaveSpriteToCache
// writes, whatever format the picture had on the server.
std::string CacheStateManager::NewImageName() const {
    return (_directory / (Engine::Random::NewGuid().ToString() + ".png")).string();
}

// Each call gives a different name, even for the same URL, so the result has to be kept if it is
// needed again.
std::string CacheStateManager::NewVideoName(const std::string& remoteUrl) const {
    return (_directory / (Engine::Random::NewGuid().ToString() + PlainExtensionOf(remoteUrl))).string();
}

ErrorDto CacheStateManager::ToError(const std::exception& exception) const {
    // As std::exception is polymorphic, typeid gives the type actually thrown, not the base. The
    // text of name() depends on the compiler, so it suits logs and reports but not comparisons.
    return {typeid(exception).name(), exception.what()};
}

}  // namespace Torvane
