#pragma once

#include <filesystem>
#include <future>
#include <map>

#include "core/prelude.h"
#include "engine/async/promise.h"

namespace Game {

class AsyncManager;
class ISaveManager;
struct Cache;
struct GameVersionChangedSignal;

/// Fetches files of the content network and keeps a copy of each on the device, under its entity tag. A later fetch
/// asks the server whether the copy is still current and reads it only when the server says so.
///
///     _downloadHandler->GetData(url).Then(this, &RemoteSettings::Apply).Catch(this, [this] { KeepDefaults(); });
///
/// The list of tags is part of the save; the bodies lie in the folder "cfg" of the data folder.
class CacheableDownloadHandler final : public Service, public IInitializable, public IDisposable {
public:
    static constexpr std::string_view ConfigsStorageDir = "cfg";
    static constexpr std::string_view ConfigsExtension = ".dat";

    /// Rejected with the failure's exception, also when the server cannot confirm a stored copy.
    Promise<std::string> GetData(const std::string& url);
    /// Records the URL's tag, as the server sent it, and stores the body. Throws, before anything is stored, when the
    /// server sent no tag.
    void SetData(const std::string& url, const std::string& etag, std::string data);
    /// Forgets every record and deletes every stored body, also those still being written. Downloaders call it when a
    /// file fails to parse.
    void ClearCache();

    void Initialize() override;
    void Dispose() override;

private:
    std::optional<Cache> FindRecord(const std::string& url) const;
    Promise<std::string> Revalidate(const Cache& record);
    Promise<std::string> DownloadInFull(const std::string& url);
    Promise<std::string> ReadStored(const Cache& record);
    Routine ReadInBackground(Promise<std::string> result, std::filesystem::path path);
    Routine WriteInBackground(std::filesystem::path path, std::string data);
    void OnGameVersionChanged(const GameVersionChangedSignal& signal);

    static std::filesystem::path GetStorageFolder();
    static std::filesystem::path GetStoredPath(const std::string& etag);

    /// Bodies on their way to the disk, so that a read of one waits for it.
    std::map<std::filesystem::path, std::shared_future<void>> _writes;

    Inject<ISaveManager> _saveManager;
    Inject<AsyncManager> _asyncManager;
    Inject<SignalBus> _signalBus;
};

}  // namespace Game
