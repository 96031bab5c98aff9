/*
 * Fetches the ad configuration and the creative files it names, keeps them in a cache folder and
 * hands them out to ad units. Timers raise a flag or run down per record; the TryLoad methods then
 * start routines on the helper object, which wait for the answer frame by frame. An applied remote
 * configuration drops the old file records, deletes cached files that it no longer names and
 * schedules the new ones. A record becomes Ready from the cache, from the embedded assets or after
 * a download that passed its checks. Progress lives in the runtime state held by _holder.
 */
#include "ads/module/resources/ad_system_resource_manager.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <exception>

#include "ads/common/ad_common_settings.h"
#include "ads/module/ad_system_settings.h"
#include "ads/module/config/ad_system_constants.h"
#include "ads/module/resources/ad_system_helper.h"
#include "ads/module/state/ad_system_device_state_manager.h"
#include "engine/assets/assets.h"
#include "engine/data/files.h"
#include "engine/data/format.h"
#include "engine/runtime/runtime.h"
#include "engine/video/video_clip.h"

namespace Torvane {

namespace {

constexpr const char* ResourceManager = "Torvane.AdSystemResourceManager.";

std::string DataFolder() {
    return Engine::Runtime::Options().DataDirectory.string();
}

bool IsHttpUrl(std::string_view url) {
    return url.starts_with("http://") || url.starts_with("https://");
}

bool IsFailed(const Engine::HttpResponse& response) {
    // By the status test 304 is no failure, since it lies below 400; TryApplyRemoteConfig relies
    // on that to answer it from the cache.
    return !response.IsSuccess() || response.Status > 399;
}

/// An answer that grew beyond the bound counts as a connection error, however fast it came.
Engine::HttpResponse Bounded(const Engine::HttpCall& call, std::int64_t maxBytes) {
    Engine::HttpResponse response = call.GetResponse();
    // Checked again after the wait, since an answer can pass the bound and finish between two
    // frames, before AwaitBounded sees it. Exactly maxBytes is still accepted.
    if (static_cast<std::int64_t>(response.Body.size()) > maxBytes || call.GetReceivedBytes() > maxBytes) {
        response = {.Outcome = Engine::HttpOutcome::ConnectionError, .Error = "the answer is larger than allowed"};
    }
    return response;
}

/// Waits for the answer, and gives up on one that grows beyond the bound.
Engine::Routine AwaitBounded(Engine::HttpCall call, std::int64_t maxBytes) {
    while (!call.IsDone()) {
        // Looked at once per frame, so the count may overshoot by what one frame brings in. After
        // the abort the caller's Bounded call sees the same count and turns the answer into an
        // error.
        if (call.GetReceivedBytes() > maxBytes) {
            call.Abort();
            break;
        }
        co_await Engine::NextFrame{};
    }
}

bool EqualsIgnoringCase(std::string_view left, std::string_view right) {
    return std::ranges::equal(left, right, [](char a, char b) { return std::tolower(a) == std::tolower(b); });
}

std::optional<std::uint64_t> ParseContentLength(const std::string& text) {
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be one decimal number: "1024" gives 1024, while "1024 bytes", "-1", an
    // empty text and a number beyond 64 bits give nothing.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

/// A relative name without ".." segments stays inside the folder that it is joined to.
bool StaysInsideFolder(const std::string& fileName) {
    // File functions that take C strings would cut the name at a NUL, so the name checked would
    // differ from the name opened.
    if (fileName.empty() || fileName.find('\0') != std::string::npos) {
        return false;
    }
    const std::filesystem::path path(fileName);
    // Joining a rooted path would replace the folder instead of extending it. The backslash is
    // tested by hand because not every platform treats it as a separator.
    if (path.is_absolute() || path.has_root_path() || fileName.starts_with('/') || fileName.starts_with('\\')) {
        return false;
    }
    size_t start = 0;
    // Walks the segments between slashes of either kind. For "a/../b" the first segment is "a" (0
    // to 1) and the second is ".." (2 to 4), so the name is refused; "a..b" is a single segment
    // and passes.
    while (start <= fileName.size()) {
        // The minimum turns "no more separators" into the end of the name; start then becomes size
        // + 1 and the loop ends.
        const size_t end = std::min(fileName.find_first_of("/\\", start), fileName.size());
        if (std::string_view(fileName).substr(start, end - start) == "..") {
            return false;
        }
        start = end + 1;
    }
    return true;
}

}  // namespace

AdSystemResourceManager::AdSystemResourceManager(const AdCommonSettings& commonSettings,
                                                 const AdSystemSettings& systemSettings,
                                                 AdSystemDeviceStateManager& deviceStateManager,
                                                 AdSystemRuntimeStateHolder& holder)
    : _commonSettings(commonSettings),
      _systemSettings(systemSettings),
      _deviceStateManager(deviceStateManager),
      _holder(holder) {}

// Configuration

void AdSystemResourceManager::LoadEmbeddedConfig(const AdConfigCallback& callback) {
    const auto asset = Engine::Assets::Find<Engine::TextAsset>(AdSystemConstants::EmbeddedConfigPath);
    // Without the asset the callback is not called, so whatever configuration the caller had stays
    // in place.
    if (!asset) {
        _commonSettings.LogFormat(
            LogType::Error,
            "Torvane.AdSystemResourceManager.LoadEmbeddedConfig: no embedded config found at 'Resources/{0}'",
            {AdSystemConstants::EmbeddedConfigPath});
        return;
    }
    TryApplyConfig(asset->Text, callback);
}

bool AdSystemResourceManager::TryApplyConfig(const std::string& json, const AdConfigCallback& callback) {
    _commonSettings.LogFormat(LogType::Log,
                              "Torvane.AdSystemResourceManager.TryApplyConfig: parse config (json = '{0}')", {json});
    std::optional<AdConfig> config;
    // Only the parsing is guarded. An exception from the callback passes through to the caller and
    // is not reported as a parse failure.
    try {
        config = AdConfig::Parse(json);
    } catch (const std::exception& exception) {
        _commonSettings.LogFormat(
            LogType::Error,
            "Torvane.AdSystemResourceManager.TryApplyConfig: failed to parse config (exception = {0}, json = '{1}')",
            {exception.what(), json});
        return false;
    }
    callback(*config);
    return true;
}

void AdSystemResourceManager::TryLoadRemoteConfig(AdConfigCallback callback) {
    // Both conditions matter when this is called again and again: the flag waits for the timer,
    // and the stored request keeps a second download from starting beside the first.
    if (State().ShouldLoadRemoteConfig && !State().RemoteConfigRequest) {
        LoadRemoteConfig(std::move(callback));
    }
}

void AdSystemResourceManager::LoadRemoteConfig(AdConfigCallback callback) {
    // The flag stays raised, so loading starts on a later call once downloads are possible.
    if (!CanDownload()) {
        return;
    }
    const std::optional<std::string> remoteUrl = RemoteUrl();
    if (!remoteUrl) {
        // Refused: asked again after the fail interval rather than every frame.
        State().ShouldLoadRemoteConfig = false;
        AdvanceConfigRetryTimer(false);
        return;
    }
    const std::string configUrl = Engine::Format(AdSystemConstants::RemoteConfigPathFormat, *remoteUrl);
    _commonSettings.LogFormat(
        LogType::Log, "Torvane.AdSystemResourceManager.LoadRemoteConfig: start loading remote config from '{0}'",
        {configUrl});
    StartOnHelper(LoadRemoteConfigRoutine(configUrl, std::move(callback)));
}

// The parameters are taken by value because the routine goes on after its caller has returned;
// references would dangle after the first wait. The manager itself must also outlive the routine.
Engine::Routine AdSystemResourceManager::LoadRemoteConfigRoutine(std::string configUrl, AdConfigCallback callback) {
    // The state of this run, even if a later start replaces the holder's.
    const std::shared_ptr<AdSystemRuntimeState> state = _holder.State;
    Engine::HttpRequest request{.Url = configUrl};
    if (_systemSettings.UseETagCaching()) {
        // With this header the server can answer 304 without a body when the configuration has not
        // changed.
        request.Headers.TrySet("If-None-Match", _deviceStateManager.TryGetCachedConfigEtagHash());
    }
    const Engine::HttpCall call = Engine::Http::Send(std::move(request));
    // Stored before the wait, so that TryLoadRemoteConfig sees a download in progress.
    state->RemoteConfigRequest = call;
    co_await AwaitBounded(call, MaxConfigBytes);

    // The first value picks the retry interval, the second tells whether a configuration was
    // applied. Both stay false if the step below throws.
    std::pair<bool, bool> outcome{false, false};
    // An exception must not leave the routine here: the request would stay stored and block every
    // later load.
    try {
        outcome = TryApplyRemoteConfig(Bounded(call, MaxConfigBytes), configUrl, callback);
    } catch (const std::exception& exception) {
        _commonSettings.LogFormat(LogType::Error, "Torvane.AdSystemResourceManager.LoadRemoteConfigRoutine: {0}",
                                  {exception.what()});
    }
    const auto [success, applied] = outcome;
    // Also true after a 304, so the files are scheduled anew then; those still in the cache become
    // ready without a download.
    if (applied) {
        ApplyNewRemoteResources();
    }
    // Lowers the flag that UpdateRemoteConfigDownloadTimer raised; the timer set at the end
    // decides when it rises again.
    state->ShouldLoadRemoteConfig = false;
    state->RemoteConfigRequest.reset();
    // Describes this load alone: a later one that applies nothing sets it back to false.
    state->IsRemoteConfigLoaded = applied;
    AdvanceConfigRetryTimer(success);
}

// Returns {success, applied}. A new or cached configuration in use gives {true, true}, a missing
// file {true, false}, and a failed download or unreadable text {false, false}, which retries after
// the fail interval.
std::pair<bool, bool> AdSystemResourceManager::TryApplyRemoteConfig(const Engine::HttpResponse& response,
                                                                    const std::string& url,
                                                                    const AdConfigCallback& callback) {
    if (IsFailed(response)) {
        if (response.Status == 403 || response.Status == 404) {
            // A missing file waits as long as a good one.
            _commonSettings.LogFormat(
                LogType::Warning,
                "Torvane.AdSystemResourceManager.TryApplyRemoteConfig: remote config not found at "
                "'{0}'",
                {url});
            return {true, false};
        }
        _commonSettings.LogFormat(
            LogType::Error,
            "Torvane.AdSystemResourceManager.TryApplyRemoteConfig: failed to download remote config "
            "from '{0}': isNetworkError = {1}, isHttpError = {2}, response code = {3}",
            {url, !response.IsHttpError(), response.IsHttpError(), response.Status});
        return {false, false};
    }
    if (_systemSettings.UseETagCaching() && response.Status == 304) {
        _commonSettings.LogFormat(LogType::Log,
                                  "Torvane.AdSystemResourceManager.TryApplyRemoteConfig: remote config from '{0}' is "
                                  "already cached with ETag hash '{1}'",
                                  {url, _deviceStateManager.State().ConfigETagHash});
        // A 304 carries no configuration, so the text saved with the hash is parsed in its place.
        if (TryApplyConfig(_deviceStateManager.TryGetCachedConfigText(), callback)) {
            return {true, true};
        }
        // The cached text did not parse. If its hash were kept, the server would go on answering
        // 304 for a copy that cannot be used.
        _deviceStateManager.ResetCachedConfig();
        return {false, false};
    }
    const std::string& json = response.Body;
    _commonSettings.LogFormat(
        LogType::Log,
        "Torvane.AdSystemResourceManager.TryApplyRemoteConfig: remote config json downloaded from '{0}' = '{1}'",
        {url, json});
    if (!TryApplyConfig(json, callback)) {
        return {false, false};
    }
    // Saved only after the text has parsed and been applied, so that a broken answer does not
    // replace a good cached one.
    if (_systemSettings.UseETagCaching()) {
        _deviceStateManager.SaveConfigJsonToCache(response.Headers.Find("ETag").value_or(""), json);
    }
    return {true, true};
}

void AdSystemResourceManager::ApplyNewRemoteResources() {
    // Guarded so that a file system error does not keep LoadRemoteConfigRoutine from clearing its
    // request and setting its timer.
    try {
        // The order counts: running downloads are stopped first, then unused files go, then new
        // records are made. The last two steps read _holder.Config, so the callback must have
        // stored the new configuration there already.
        ResetRemoteResources();
        TryCleanupUnusedRemoteResources();
        LoadAllRemoteResources();
    } catch (const std::exception& exception) {
        _commonSettings.LogFormat(LogType::Error, "Torvane.AdSystemResourceManager.LoadRemoteConfigRoutine: {0}",
                                  {exception.what()});
    }
}

// Timers

void AdSystemResourceManager::UpdateRemoteConfigDownloadTimer(float dt) {
    // The flag rises on the call after the one that uses up the time. With 0.01 seconds left and a
    // step of 0.02 the timer drops to -0.01, and the next call takes the other branch.
    if (State().DownloadRemoteConfigTimer > 0) {
        State().DownloadRemoteConfigTimer -= dt;
    } else {
        State().ShouldLoadRemoteConfig = true;
    }
}

void AdSystemResourceManager::UpdateRemoteResourceDownloadTimers(float dt) {
    for (const auto& record : State().RemoteResourceStateDownloadOrder) {
        // Ready records need no timer, and one that has run out is left as it is, since
        // TryLoadRemoteResources only asks whether it is at or below zero.
        if (!record->Ready && record->DownloadTimer > 0) {
            record->DownloadTimer -= dt;
        }
    }
}

void AdSystemResourceManager::AdvanceConfigRetryTimer(bool success) {
    // A success waits for the next regular refresh; a failure uses the interval meant for retries.
    AdvanceConfigRetryTimer(success ? _systemSettings.RemoteConfigSuccessRetryInterval()
                                    : _systemSettings.RemoteConfigFailRetryInterval());
}

void AdSystemResourceManager::AdvanceConfigRetryTimer(Engine::TimeSpan interval) {
    // Kept in seconds, the unit that the update methods subtract.
    State().DownloadRemoteConfigTimer = static_cast<float>(interval.TotalSeconds());
}

void AdSystemResourceManager::AdvanceResourceRetryTimer(RemoteResourceState& record) {
    AdvanceResourceRetryTimer(record, _systemSettings.RemoteResourceFailRetryInterval());
}

void AdSystemResourceManager::AdvanceResourceRetryTimer(RemoteResourceState& record, Engine::TimeSpan interval) {
    record.DownloadTimer = static_cast<float>(interval.TotalSeconds());
}

// Creative files

void AdSystemResourceManager::LoadAllRemoteResources() {
    // Nothing is downloaded yet; the order of these calls becomes the download order.
    // Interstitials come before rewarded videos, and within an ad the picture comes before the
    // video and the icon.
    for (const InterstitialConfig& ad : _holder.Config.Interstitials) {
        ScheduleRemoteResourceDownload(ad.Image, FileKind::Image);
        ScheduleRemoteResourceDownload(ad.Video, FileKind::Video);
        ScheduleRemoteResourceDownload(ad.AppIcon, FileKind::Image);
    }
    for (const RewardedConfig& ad : _holder.Config.RewardedVideos) {
        ScheduleRemoteResourceDownload(ad.Video, FileKind::Video);
        ScheduleRemoteResourceDownload(ad.AppIcon, FileKind::Image);
    }
}

void AdSystemResourceManager::ScheduleRemoteResourceDownload(const std::string& fileName, FileKind kind) {
    // The empty name is tested first because CachedPathOf would log it as refused. A file shared
    // by several ads gets one record, with the kind of its first mention.
    if (fileName.empty() || State().RemoteResourceState.contains(fileName) || !CachedPathOf(fileName)) {
        return;
    }
    auto record = std::make_shared<RemoteResourceState>(fileName, kind);
    // The list and the map share one record: the list gives the order, the map the lookup by name.
    // The list takes its copy of the pointer before the map takes over the original.
    State().RemoteResourceStateDownloadOrder.push_back(record);
    State().RemoteResourceState.emplace(fileName, std::move(record));
}

void AdSystemResourceManager::TryLoadRemoteResources() {
    // A copy: a load may finish at once and nothing else may change the order meanwhile, but be safe.
    const auto order = State().RemoteResourceStateDownloadOrder;
    for (const auto& record : order) {
        // A record qualifies when it is not ready, has no request running and has waited out its
        // timer.
        if (!record->Ready && !record->Request && record->DownloadTimer <= 0) {
            TryLoadRemoteResource(record);
            // At most one record is handled per call, which spreads the file checks over several
            // calls. Records with a running request are passed over, so downloads may still
            // overlap.
            return;
        }
    }
}

// Tries the cheapest source first: the cached file, then the embedded asset, then the network. The
// first two settle the record within this call; a download settles it later, in its routine.
void AdSystemResourceManager::TryLoadRemoteResource(const std::shared_ptr<RemoteResourceState>& record) {
    const std::optional<std::filesystem::path> cachedPath = CachedPathOf(record->FileName);
    if (!cachedPath) {
        return;
    }
    std::error_code error;
    if (std::filesystem::exists(*cachedPath, error)) {
        // A file left from an earlier run is checked like a new one, pictures by decoding them.
        // One that fails is deleted and the search goes on below.
        if (ValidateBasicFileContent(*cachedPath) && ValidateFullFileContent(*cachedPath, record->FileKind)) {
            _commonSettings.LogFormat(
                LogType::Log,
                "Torvane.AdSystemResourceManager.TryLoadRemoteResource: resource '{0}' already cached at '{1}'",
                {record->FileName, cachedPath->string()});
            record->Ready = true;
            return;
        }
        DeleteInvalidFile(
            *cachedPath,
            "Torvane.AdSystemResourceManager.TryLoadRemoteResource: failed to delete invalid file at '{0}' "
            "= {1}");
    }
    record->LatestError = AdSystemConstants::InvalidCachedFileError;
    if (IsResourceEmbedded(record->FileName)) {
        _commonSettings.LogFormat(
            LogType::Log,
            "Torvane.AdSystemResourceManager.TryLoadRemoteResource: resource '{0}' already found in resources at '{1}'",
            {record->FileName, GetResourcesEmbeddedAssetPath(record->FileName)});
        // Ready without a cached file: LoadSprite and LoadVideoClip fall back to the embedded
        // asset under the same name.
        record->Ready = true;
        return;
    }
    if (!CanDownload()) {
        return;
    }
    const std::optional<std::string> remoteUrl = RemoteUrl();
    if (!remoteUrl) {
        // The wait takes this record out of the running, so the following calls reach the records
        // behind it.
        AdvanceResourceRetryTimer(*record);
        return;
    }
    const std::string resourceUrl =
        Engine::Format(AdSystemConstants::RemoteResourcePathFormat, *remoteUrl, record->FileName);
    _commonSettings.LogFormat(
        LogType::Log, "Torvane.AdSystemResourceManager.TryLoadRemoteResource: try to load resource '{0}' from '{1}'",
        {record->FileName, resourceUrl});
    // The download is written under a separate path and moved later, so the final path does not
    // show a half-written file.
    const std::filesystem::path tmpPath =
        Engine::Format(AdSystemConstants::CachedResourceTmpPathFormat, DataFolder(), record->FileName);
    StartOnHelper(LoadRemoteResourceRoutine(record, resourceUrl, tmpPath, *cachedPath));
}

// Holds the record by shared pointer because ResetRemoteResources may clear the list and the map
// while the download is still waiting.
Engine::Routine AdSystemResourceManager::LoadRemoteResourceRoutine(std::shared_ptr<RemoteResourceState> record,
                                                                   std::string resourceUrl,
                                                                   std::filesystem::path tmpCachePath,
                                                                   std::filesystem::path finalCachePath) {
    const Engine::HttpCall call = Engine::Http::Send({.Url = resourceUrl});
    // Marks the record as busy for TryLoadRemoteResources and gives TryAbortRemoteResourceDownload
    // something to abort.
    record->Request = call;
    record->LatestError.clear();
    // The record's kind, not the file extension, decides how large the answer may grow.
    const std::int64_t maxBytes = record->FileKind == FileKind::Image ? MaxImageBytes : MaxVideoBytes;
    co_await AwaitBounded(call, maxBytes);

    bool ok = false;
    // An exception counts as a failed download; the code after it must run, or the record would
    // stay busy and never be tried again.
    try {
        ok = TryApplyRemoteResourceFromRequest(*record, Bounded(call, maxBytes), resourceUrl, tmpCachePath,
                                               finalCachePath);
    } catch (const std::exception& exception) {
        _commonSettings.LogFormat(LogType::Error, "Torvane.AdSystemResourceManager.LoadRemoteResourceRoutine: {0}",
                                  {exception.what()});
    }
    record->Request.reset();
    // A ready record is not picked again, while a failed one waits for the fail interval and then
    // starts over from the cache check.
    if (ok) {
        record->Ready = true;
    } else {
        AdvanceResourceRetryTimer(*record);
    }
}

bool AdSystemResourceManager::TryApplyRemoteResourceFromRequest(RemoteResourceState& record,
                                                                const Engine::HttpResponse& response,
                                                                const std::string& url,
                                                                const std::filesystem::path& tmpCachePath,
                                                                const std::filesystem::path& finalCachePath) {
    // LatestError tells the two kinds of failure apart: a response text when the server or network
    // failed, the invalid-file error when an answer arrived but its contents were rejected.
    if (IsFailed(response)) {
        const bool isNetworkError = !response.IsHttpError();
        _commonSettings.LogFormat(
            LogType::Error,
            "Torvane.AdSystemResourceManager.TryApplyRemoteResourceFromRequest: failed to download "
            "remote resource from '{0}': isNetworkError = {1}, isHttpError = {2}, response code = {3}",
            {url, isNetworkError, response.IsHttpError(), response.Status});
        record.LatestError = Engine::Format("Response: {0} (network error: {1}, http error: {2})", response.Status,
                                            isNetworkError, response.IsHttpError());
        return false;
    }
    if (!TryApplyRemoteResourceToFile(record, response, url, tmpCachePath, finalCachePath)) {
        record.LatestError = AdSystemConstants::InvalidDownloadedFileError;
        return false;
    }
    return true;
}

bool AdSystemResourceManager::TryApplyRemoteResourceToFile(RemoteResourceState& record,
                                                           const Engine::HttpResponse& response, const std::string& url,
                                                           const std::filesystem::path& tmpCachePath,
                                                           const std::filesystem::path& finalCachePath) {
    // The checks run from cheap to costly: body size, declared length, size on disk, and only
    // after the move a full look at the contents.
    const std::uint64_t downloadedBytes = response.Body.size();
    if (downloadedBytes == 0) {
        _commonSettings.LogFormat(
            LogType::Error,
            "Torvane.AdSystemResourceManager.TryApplyRemoteResourceToFile: invalid download size, "
            "downloadedBytes = {0}, url = '{1}', responseCode = {2}",
            {downloadedBytes, url, response.Status});
        return false;
    }
    const std::string contentLengthText = response.Headers.Find("Content-Length").value_or("");
    const std::optional<std::uint64_t> contentLength = ParseContentLength(contentLengthText);
    // The declared length is needed for the comparison below, so an answer without one, such as a
    // chunked one, is rejected even if its body is complete.
    if (!contentLength) {
        _commonSettings.LogFormat(
            LogType::Error,
            "Torvane.AdSystemResourceManager.TryApplyRemoteResourceToFile: 'Content-Length' is not "
            "present, value is '{0}', url = '{1}', responseCode = {2}",
            {contentLengthText, url, response.Status});
        return false;
    }
    Engine::WriteCacheFile(tmpCachePath, response.Body);
    _commonSettings.LogFormat(
        LogType::Log,
        "Torvane.AdSystemResourceManager.TryApplyRemoteResourceToFile: remote resource downloaded from '{0}' to '{1}'",
        {url, tmpCachePath.string()});
    if (!ValidateBasicFileContent(tmpCachePath)) {
        return false;
    }
    try {
        const std::uint64_t tmpFileSize = std::filesystem::file_size(tmpCachePath);
        // All three sizes must agree. A body of 1000 bytes written as 1000 bytes but declared as
        // 1200 was cut short and is rejected.
        if (tmpFileSize != downloadedBytes || tmpFileSize != *contentLength) {
            _commonSettings.LogFormat(
                LogType::Error,
                "Torvane.AdSystemResourceManager.TryApplyRemoteResourceToFile: invalid file size, "
                "downloadedBytes = {0}, contentLength = {1}, tmpFileSize = {2}, url = '{3}', "
                "tmpCachePath = '{4}'",
                {downloadedBytes, *contentLength, tmpFileSize, url, tmpCachePath.string()});
            return false;
        }
        // Puts the finished file in place in one step and replaces an older one of that name. A
        // rename cannot cross file systems, so both paths must lie on the same one.
        std::filesystem::rename(tmpCachePath, finalCachePath);
        _commonSettings.LogFormat(LogType::Log,
                                  "Torvane.AdSystemResourceManager.TryApplyRemoteResourceToFile: remote resource "
                                  "successfully moved from '{0}' to '{1}'",
                                  {tmpCachePath.string(), finalCachePath.string()});
    } catch (const std::exception& exception) {
        _commonSettings.LogFormat(
            LogType::Error,
            "Torvane.AdSystemResourceManager.TryApplyRemoteResourceToFile: failed to move resource "
            "from '{0}' to '{1}' = {2}",
            {tmpCachePath.string(), finalCachePath.string(), exception.what()});
        return false;
    }
    if (ValidateBasicFileContent(finalCachePath) && ValidateFullFileContent(finalCachePath, record.FileKind)) {
        return true;
    }
    // Removed because LoadSprite and LoadVideoUrl go by the file on disk and do not ask whether
    // its record is ready.
    DeleteInvalidFile(finalCachePath,
                      "Torvane.AdSystemResourceManager.TryApplyRemoteResourceToFile: failed to delete invalid file at "
                      "'{0}' = {1}");
    return false;
}

void AdSystemResourceManager::DeleteInvalidFile(const std::filesystem::path& path, const char* failureFormat) {
    std::error_code error;
    // This overload reports through the error code and does not throw; a file that is already gone
    // is no error.
    std::filesystem::remove(path, error);
    if (error) {
        _commonSettings.LogFormat(LogType::Error, failureFormat, {path.string(), error.message()});
    }
}

void AdSystemResourceManager::ResetRemoteResources() {
    // Must come before the clearing, since the list is the way to the running requests.
    TryAbortRemoteResourceDownload();
    State().RemoteResourceState.clear();
    State().RemoteResourceStateDownloadOrder.clear();
}

void AdSystemResourceManager::TryAbortRemoteResourceDownload() {
    for (const auto& record : State().RemoteResourceStateDownloadOrder) {
        if (record->Request) {
            record->Request->Abort();
        }
    }
}

void AdSystemResourceManager::TryCleanupUnusedRemoteResources() {
    const std::filesystem::path folder = CacheFolder();
    std::error_code error;
    // Before anything has been cached there may be no folder, and then there is nothing to clean.
    if (!std::filesystem::is_directory(folder, error)) {
        return;
    }
    _commonSettings.LogFormat(
        LogType::Log,
        "Torvane.AdSystemResourceManager.TryCleanupUnusedRemoteResources: remove unused files from "
        "'{0}'",
        {folder.string()});
    // Only the folder itself is listed; subfolders are not regular files, so they and their
    // contents stay.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (!entry.is_regular_file(error) || IsCachedResourceAlreadyUsed(entry.path())) {
            continue;
        }
        // A variable of its own, so that a failed removal is logged and the loop goes on to the
        // next file.
        std::error_code removal;
        std::filesystem::remove(entry.path(), removal);
        if (removal) {
            _commonSettings.LogFormat(
                LogType::Error,
                "Torvane.AdSystemResourceManager.TryCleanupUnusedRemoteResources: failed to remove "
                "file at '{0}' = {1}",
                {entry.path().string(), removal.message()});
        } else {
            _commonSettings.LogFormat(LogType::Log,
                                      "Torvane.AdSystemResourceManager.TryCleanupUnusedRemoteResources: file at '{0}' "
                                      "successfully removed",
                                      {entry.path().string()});
        }
    }
}

bool AdSystemResourceManager::IsCachedResourceAlreadyUsed(const std::filesystem::path& fullFilePath) const {
    const std::string name = fullFilePath.filename().string();
    // Letter case is ignored, so a file whose name differs from the configured one only in case is
    // kept. Names left empty in an ad match no file.
    const auto matches = [&name](const std::string& fileName) { return EqualsIgnoringCase(name, fileName); };
    for (const InterstitialConfig& ad : _holder.Config.Interstitials) {
        if (matches(ad.Image) || matches(ad.Video) || matches(ad.AppIcon)) {
            return true;
        }
    }
    return std::ranges::any_of(_holder.Config.RewardedVideos,
                               [&](const RewardedConfig& ad) { return matches(ad.Video) || matches(ad.AppIcon); });
}

bool AdSystemResourceManager::IsResourceEmbedded(const std::string& fileName) const {
    const std::string path = GetResourcesEmbeddedAssetPath(fileName);
    // Either type will do, whatever kind the record has, because the embedded path carries no
    // extension to tell them apart.
    return Engine::Assets::Exists<Engine::Sprite>(path) || Engine::Assets::Exists<Engine::VideoClip>(path);
}

const RemoteResourceState* AdSystemResourceManager::FindResource(const std::string& fileName) const {
    const auto found = State().RemoteResourceState.find(fileName);
    // Null for a name that was never scheduled, which includes empty and refused names. The
    // pointer is valid only until ResetRemoteResources clears the map, so callers should not store
    // it.
    return found == State().RemoteResourceState.end() ? nullptr : found->second.get();
}

// Validation

bool AdSystemResourceManager::ValidateBasicFileContent(const std::filesystem::path& path) {
    try {
        // These overloads throw on a file system error, which the handler below turns into "not
        // valid".
        if (!std::filesystem::exists(path)) {
            _commonSettings.LogFormat(
                LogType::Error, "Torvane.AdSystemResourceManager.ValidateBasicFileContent: no file found at '{0}'",
                {path.string()});
            return false;
        }
        if (std::filesystem::file_size(path) == 0) {
            _commonSettings.LogFormat(
                LogType::Error, "Torvane.AdSystemResourceManager.ValidateBasicFileContent: no data found at '{0}'",
                {path.string()});
            return false;
        }
    } catch (const std::exception& exception) {
        _commonSettings.LogFormat(
            LogType::Error,
            "Torvane.AdSystemResourceManager.ValidateBasicFileContent: failed to validate file at '{0}' = {1}",
            {path.string(), exception.what()});
        return false;
    }
    _commonSettings.LogFormat(
        LogType::Log, "Torvane.AdSystemResourceManager.ValidateBasicFileContent: file potentially valid at '{0}'",
        {path.string()});
    return true;
}

bool AdSystemResourceManager::ValidateFullFileContent(const std::filesystem::path& path, FileKind kind) {
    // Videos are not decoded here; they pass on the checks made before this call.
    if (kind == FileKind::Video) {
        return true;
    }
    // Decoding is the test itself: bytes that give no sprite are no usable picture.
    const Engine::Asset<Engine::Sprite> sprite = TryLoadSpriteFromFile(path);
    if (!sprite) {
        _commonSettings.LogFormat(LogType::Error,
                                  "Torvane.AdSystemResourceManager.ValidateFullFileContent: no texture found at '{0}'",
                                  {path.string()});
        return false;
    }
    const Engine::Vector2 size = sprite->Size;
    // Either side being too short is enough to reject; a side of exactly MinImageSide passes.
    if (size.X < MinImageSide || size.Y < MinImageSide) {
        _commonSettings.LogFormat(
            LogType::Error,
            "Torvane.AdSystemResourceManager.ValidateFullFileContent: texture size is suspicious at '{0}' = {1}x{2}",
            {path.string(), size.X, size.Y});
        return false;
    }
    _commonSettings.LogFormat(
        LogType::Log,
        "Torvane.AdSystemResourceManager.ValidateFullFileContent: texture is potentially valid at "
        "'{0}'",
        {path.string()});
    return true;
}

// Loading for ad units

Engine::Asset<Engine::Sprite> AdSystemResourceManager::LoadSprite(const std::string& fileName) {
    // Ads may leave a picture or icon out, so an empty name returns an empty asset without an
    // error in the log.
    if (fileName.empty()) {
        return {};
    }
    const std::optional<std::filesystem::path> cachedPath = CachedPathOf(fileName);
    // A refused name is not looked up among the embedded assets either.
    if (!cachedPath) {
        return {};
    }
    // The cached file takes precedence over an embedded asset of the same name.
    if (Engine::Asset<Engine::Sprite> sprite = TryLoadSpriteFromFile(*cachedPath)) {
        return sprite;
    }
    const std::string resourcePath = GetResourcesEmbeddedAssetPath(fileName);
    if (Engine::Asset<Engine::Sprite> sprite = Engine::Assets::Find<Engine::Sprite>(resourcePath)) {
        return sprite;
    }
    _commonSettings.LogFormat(
        LogType::Error,
        "Torvane.AdSystemResourceManager.LoadSprite: failed to load sprite from cache at '{0}' and "
        "resources at '{1}'",
        {cachedPath->string(), resourcePath});
    return {};
}

Engine::Asset<Engine::Sprite> AdSystemResourceManager::TryLoadSpriteFromFile(const std::filesystem::path& path) {
    std::error_code error;
    // A missing file is an ordinary case and stays silent; the failures below are logged.
    if (!std::filesystem::exists(path, error)) {
        return {};
    }
    try {
        // The size is checked before reading, so an oversized file is never loaded into memory.
        // The throw leads to the shared handler, which logs it and returns an empty asset.
        if (std::filesystem::file_size(path) > static_cast<std::uintmax_t>(MaxImageBytes)) {
            throw std::runtime_error("the file is too large for a picture");
        }
        Engine::Asset<Engine::Sprite> sprite = Engine::Sprite::Decode(Engine::ReadFile(path));
        if (!sprite) {
            throw std::runtime_error("the bytes are neither PNG nor JPEG");
        }
        _commonSettings.LogFormat(
            LogType::Log,
            "Torvane.AdSystemResourceManager.TryLoadSpriteFromFile: sprite {0}x{1} successfully loaded from '{2}'",
            {sprite->Size.X, sprite->Size.Y, path.string()});
        return sprite;
    } catch (const std::exception& exception) {
        _commonSettings.LogFormat(
            LogType::Error,
            "Torvane.AdSystemResourceManager.TryLoadSpriteFromFile: failed to load sprite from '{0}' "
            "= {1}",
            {path.string(), exception.what()});
        return {};
    }
}

std::string AdSystemResourceManager::LoadVideoUrl(const std::string& fileName) {
    if (fileName.empty()) {
        return "";
    }
    const std::optional<std::filesystem::path> cachedPath = CachedPathOf(fileName);
    std::error_code error;
    // Gives the path of the local file, not a web address. An empty result tells the ad logic to
    // try LoadVideoClip next.
    return cachedPath && std::filesystem::exists(*cachedPath, error) ? cachedPath->string() : "";
}

std::string AdSystemResourceManager::LoadVideoClip(const std::string& fileName) {
    if (fileName.empty()) {
        return "";
    }
    const std::string resourcePath = GetResourcesEmbeddedAssetPath(fileName);
    if (Engine::Assets::Exists<Engine::VideoClip>(resourcePath)) {
        // Returns the asset path rather than a loaded clip, so only its existence has been
        // checked.
        return resourcePath;
    }
    _commonSettings.LogFormat(
        LogType::Error,
        "Torvane.AdSystemResourceManager.LoadVideoClip: failed to load video clip from resources at "
        "'{0}'",
        {resourcePath});
    return "";
}

std::string AdSystemResourceManager::GetResourcesEmbeddedAssetPath(const std::string& fileName) {
    // Embedded assets are addressed without extension and with forward slashes: "promo/banner.png"
    // is looked up as "promo/banner". Two files that differ only in extension therefore share one
    // path.
    return Engine::Format(AdSystemConstants::EmbeddedResourcePathFormat,
                          std::filesystem::path(fileName).replace_extension().generic_string());
}

// Cache paths for file names are built here, behind the name check, because the names come from
// the configuration. Code that joins names itself would skip that check.
std::optional<std::filesystem::path> AdSystemResourceManager::CachedPathOf(const std::string& fileName) const {
    if (!StaysInsideFolder(fileName)) {
        _commonSettings.LogFormat(LogType::Error,
                                  "Torvane.AdSystemResourceManager.CachedPathOf: refused file name '{0}', which leads "
                                  "outside the cache folder",
                                  {fileName});
        return std::nullopt;
    }
    return std::filesystem::path(Engine::Format(AdSystemConstants::CachedResourcePathFormat, DataFolder(), fileName));
}

std::filesystem::path AdSystemResourceManager::CacheFolder() {
    // Formats the path directly because CachedPathOf refuses an empty name.
    return Engine::Format(AdSystemConstants::CachedResourcePathFormat, DataFolder(), "");
}

std::optional<std::string> AdSystemResourceManager::RemoteUrl() const {
    // The first call fetches the callable and the second runs it, so the address is asked for anew
    // each time. Callers test CanDownload first, which makes sure that there is a callable.
    std::string url = _systemSettings.RemoteUrlCallback()();
    if (!IsHttpUrl(url)) {
        _commonSettings.LogFormat(
            LogType::Error,
            "Torvane.AdSystemResourceManager.RemoteUrl: refused remote url '{0}', which is not http "
            "or https",
            {url});
        return std::nullopt;
    }
    return url;
}

bool AdSystemResourceManager::CanDownload() const {
    return _systemSettings.IsRemoteAssetDownloadEnabled() && _systemSettings.RemoteUrlCallback();
}

void AdSystemResourceManager::StartOnHelper(Engine::Routine routine) {
    // Without a helper the routine is dropped unstarted. No request is stored then, so a later
    // call can try again.
    if (AdSystemHelper* helper = _holder.Helper.Get()) {
        helper->StartRoutine(std::move(routine));
    }
}

}  // namespace Torvane
