#include "content/downloads/cacheable_download_handler.h"

#include "config/version/version_signals.h"
#include "content/downloads/cache.h"
#include "core/logging/log.h"
#include "core/routines/async_manager.h"
#include "core/web/async_web_request.h"
#include "engine/async/routine.h"
#include "engine/async/waits.h"
#include "engine/container/signal_bus.h"
#include "engine/data/files.h"
#include "engine/runtime/runtime.h"
#include "save/save_manager.h"

namespace Game {

namespace {

void Trace(std::string_view message) {
    Log::Trace(GameLogTag::Behaviour, message);
}

std::string WithoutQuotes(const std::string& etag) {
    const size_t first = etag.find_first_not_of('"');
    if (first == std::string::npos) {
        return "";
    }
    return etag.substr(first, etag.find_last_not_of('"') - first + 1);
}

/// The stored tag bare, then with the quotes that it lost. A server that takes the bare tag finds the first; one that
/// compares tags with their quotes, as the standard asks, finds the second.
std::string KnownTags(const std::string& etag) {
    const std::string quoted = etag.starts_with("W/\"") ? etag + '"' : '"' + etag + '"';
    return etag + ", " + quoted;
}

template <class Future>
bool IsReady(const Future& future) {
    return future.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

}  // namespace

Promise<std::string> CacheableDownloadHandler::GetData(const std::string& url) {
    const std::optional<Cache> record = FindRecord(url);
    Trace("CacheableDownloadHandler: Try load URL " + url);
    if (record) {
        return Revalidate(*record);
    }
    Trace("CacheableDownloadHandler: Full load from URL " + url);
    return DownloadInFull(url);
}

Promise<std::string> CacheableDownloadHandler::Revalidate(const Cache& record) {
    Trace("CacheableDownloadHandler: Try isEtagMatch URL " + record.Url);
    return AsyncWebRequest::GetETagIfNoneMatch(*_asyncManager, record.Url, KnownTags(record.ETag))
        .Catch(
            this,
            [url = record.Url](const std::exception_ptr& error) -> bool {
                Trace(Format("CacheableDownloadHandler: ETag If-None-Match request failed, URL: {0}, Exception:\n{1}",
                             url, MessageOf(error)));
                std::rethrow_exception(error);
            })
        .Then(this, [this, record](bool isMatch) {
            if (isMatch) {
                Trace("CacheableDownloadHandler: EtagMatch URL " + record.Url + " load from device");
                return ReadStored(record);
            }
            Trace("CacheableDownloadHandler: EtagMatch URL " + record.Url + " DownloadWithFullResponse");
            return DownloadInFull(record.Url);
        });
}

Promise<std::string> CacheableDownloadHandler::DownloadInFull(const std::string& url) {
    return AsyncWebRequest::DownloadWithFullResponse(*_asyncManager, url, 10)
        .Then(this,
              [this, url](const WebResponse& response) {
                  SetData(url, response.ETag, response.Data);
                  return response.Data;
              })
        .Catch(this, [url](const std::exception_ptr& error) -> std::string {
            Trace(Format("CacheableDownloadHandler: URL {0} caching aborted, exception:\n{1}", url, MessageOf(error)));
            std::rethrow_exception(error);
        });
}

Promise<std::string> CacheableDownloadHandler::ReadStored(const Cache& record) {
    Promise<std::string> text;
    _asyncManager->StartRoutine(ReadInBackground(text, GetStoredPath(record.ETag)).EndsWith(this));
    return text.Catch(this, [this, url = record.Url](const std::exception_ptr& error) -> std::string {
        Trace(Format("Failed read cache data for URL: {0}\nException: {1}", url, MessageOf(error)));
        ClearCache();
        std::rethrow_exception(error);
    });
}

Routine CacheableDownloadHandler::ReadInBackground(Promise<std::string> result, std::filesystem::path path) {
    // The record is stored before its body is written, so a quick second fetch may find the body still on its way.
    if (const auto write = _writes.find(path); write != _writes.end()) {
        const std::shared_future<void> writing = write->second;
        co_await Until{[&writing] { return IsReady(writing); }};
    }
    std::future<std::string> reading = std::async(std::launch::async, [path] { return Engine::ReadFile(path); });
    co_await Until{[&reading] { return IsReady(reading); }};
    try {
        result.Resolve(reading.get());
    } catch (const std::exception&) {
        result.Reject(std::current_exception());
    }
}

void CacheableDownloadHandler::SetData(const std::string& url, const std::string& etag, std::string data) {
    if (etag.empty()) {
        throw std::runtime_error("The server sent no ETag for " + url);
    }
    const std::string tag = WithoutQuotes(etag);
    ISaveStorage& storage = _saveManager->GetActiveStorage();
    std::vector<Cache> records = storage.GetETags();
    std::erase_if(records, [&url](const Cache& record) { return record.Url == url; });
    records.push_back({.Url = url, .ETag = tag});
    storage.SetETags(records);
    // The record is stored before the body is, so the body replaces its file in one step: a reader sees the old
    // body or the new one, never a part.
    _asyncManager->StartRoutine(WriteInBackground(GetStoredPath(tag), std::move(data)).EndsWith(this));
}

Routine CacheableDownloadHandler::WriteInBackground(std::filesystem::path path, std::string data) {
    const std::shared_future<void> writing = std::async(std::launch::async, [path, data = std::move(data)] {
                                                 if (!path.has_parent_path()) {
                                                     throw Engine::FileError("Path broken: " + path.string());
                                                 }
                                                 Engine::WriteCacheFile(path, data);
                                             }).share();
    _writes[path] = writing;
    co_await Until{[&writing] { return IsReady(writing); }};
    // A later write of the same body may be on its way still.
    if (const auto write = _writes.find(path); write != _writes.end() && IsReady(write->second)) {
        _writes.erase(write);
    }
    try {
        writing.get();
    } catch (const std::exception& error) {
        Log::TraceWarning(GameLogTag::Behaviour, error.what());
        ClearCache();
    }
}

void CacheableDownloadHandler::ClearCache() {
    _saveManager->GetActiveStorage().SetETags({});
    // A body still on its way would land in the emptied folder and stay there with no record. The bodies are small
    // and a clear is rare, so the clear waits for them rather than leave a write behind.
    for (const auto& [path, writing] : _writes) {
        writing.wait();
    }
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(GetStorageFolder(), error)) {
        std::filesystem::remove_all(entry.path(), error);
    }
}

std::optional<Cache> CacheableDownloadHandler::FindRecord(const std::string& url) const {
    for (Cache& record : _saveManager->GetActiveStorage().GetETags()) {
        if (record.Url == url) {
            return std::move(record);
        }
    }
    return std::nullopt;
}

void CacheableDownloadHandler::Initialize() {
    _signalBus->Subscribe(this, &CacheableDownloadHandler::OnGameVersionChanged);
}

void CacheableDownloadHandler::Dispose() {
    _signalBus->Unsubscribe(this, &CacheableDownloadHandler::OnGameVersionChanged);
}

void CacheableDownloadHandler::OnGameVersionChanged(const GameVersionChangedSignal& /*signal*/) {
    ClearCache();
}

std::filesystem::path CacheableDownloadHandler::GetStorageFolder() {
    return Engine::Runtime::Options().DataDirectory / ConfigsStorageDir;
}

std::filesystem::path CacheableDownloadHandler::GetStoredPath(const std::string& etag) {
    return GetStorageFolder() / (Cache::GetIOETag(etag) + std::string(ConfigsExtension));
}

}  // namespace Game
