#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "ads/module/state/ad_system_runtime_state.h"
#include "engine/assets/asset.h"
#include "engine/async/routine.h"
#include "engine/data/time_span.h"
#include "engine/graphics/sprite.h"

namespace Torvane {

class AdCommonSettings;
class AdSystemDeviceStateManager;
class AdSystemSettings;
struct AdConfig;

/// Receives each configuration that was accepted.
using AdConfigCallback = std::function<void(const AdConfig& config)>;

/// The file side of the ad module: the shipped configuration, the remote one revalidated by ETag, and the creative
/// files of the active configuration in a cache folder, downloaded one start a frame, checked before they count as
/// ready and removed once unused. The facade drives it each frame; its downloads run on the module's host object.
///
/// Everything the ad server sends is untrusted: bodies are bounded, pictures must decode, and a file name that would
/// lead outside the cache folder is refused.
class AdSystemResourceManager {
public:
    static constexpr std::int64_t MaxConfigBytes = 1 << 20;
    static constexpr std::int64_t MaxImageBytes = 8 << 20;
    static constexpr std::int64_t MaxVideoBytes = 64 << 20;
    /// A picture narrower or lower than this is refused.
    static constexpr float MinImageSide = 100;

    AdSystemResourceManager(const AdCommonSettings& commonSettings, const AdSystemSettings& systemSettings,
                            AdSystemDeviceStateManager& deviceStateManager, AdSystemRuntimeStateHolder& holder);

    // Configuration
    void LoadEmbeddedConfig(const AdConfigCallback& callback);
    /// Parses the text and hands the configuration on; false, logged, for text that is no configuration.
    bool TryApplyConfig(const std::string& json, const AdConfigCallback& callback);
    /// Starts the remote configuration's download when it is due and none runs.
    void TryLoadRemoteConfig(AdConfigCallback callback);
    void LoadRemoteConfig(AdConfigCallback callback);

    // Timers, driven by the facade with the unscaled frame time
    void UpdateRemoteConfigDownloadTimer(float dt);
    void UpdateRemoteResourceDownloadTimers(float dt);
    void AdvanceConfigRetryTimer(bool success);
    void AdvanceConfigRetryTimer(Engine::TimeSpan interval);
    void AdvanceResourceRetryTimer(RemoteResourceState& record);
    void AdvanceResourceRetryTimer(RemoteResourceState& record, Engine::TimeSpan interval);

    // Creative files
    /// Schedules every file of the active configuration.
    void LoadAllRemoteResources();
    /// The first naming of a file decides its kind.
    void ScheduleRemoteResourceDownload(const std::string& fileName, FileKind kind);
    /// Starts at most one download: the first file that is due.
    void TryLoadRemoteResources();
    void TryLoadRemoteResource(const std::shared_ptr<RemoteResourceState>& record);
    void ResetRemoteResources();
    void TryAbortRemoteResourceDownload();
    void TryCleanupUnusedRemoteResources();
    /// Whether the file's name is one of the active configuration's, ignoring case.
    bool IsCachedResourceAlreadyUsed(const std::filesystem::path& fullFilePath) const;
    /// Whether the build carries the file.
    bool IsResourceEmbedded(const std::string& fileName) const;
    /// The file's record, if it has one.
    const RemoteResourceState* FindResource(const std::string& fileName) const;

    // Validation
    bool ValidateBasicFileContent(const std::filesystem::path& path);
    bool ValidateFullFileContent(const std::filesystem::path& path, FileKind kind);

    // Loading for ad units
    Engine::Asset<Engine::Sprite> LoadSprite(const std::string& fileName);
    Engine::Asset<Engine::Sprite> TryLoadSpriteFromFile(const std::filesystem::path& path);
    /// The cached file's path; empty when there is none.
    std::string LoadVideoUrl(const std::string& fileName);
    /// The build's video resource path; empty when there is none.
    std::string LoadVideoClip(const std::string& fileName);

    /// Where the build keeps the file: "AdSystem/" and the name less its last extension.
    static std::string GetResourcesEmbeddedAssetPath(const std::string& fileName);
    /// The file's place in the cache folder; none, logged, for a name that would lead outside it.
    std::optional<std::filesystem::path> CachedPathOf(const std::string& fileName) const;
    static std::filesystem::path CacheFolder();

private:
    Engine::Routine LoadRemoteConfigRoutine(std::string configUrl, AdConfigCallback callback);
    /// (success, applied)
    std::pair<bool, bool> TryApplyRemoteConfig(const Engine::HttpResponse& response, const std::string& url,
                                               const AdConfigCallback& callback);
    void ApplyNewRemoteResources();
    Engine::Routine LoadRemoteResourceRoutine(std::shared_ptr<RemoteResourceState> record, std::string resourceUrl,
                                              std::filesystem::path tmpCachePath, std::filesystem::path finalCachePath);
    bool TryApplyRemoteResourceFromRequest(RemoteResourceState& record, const Engine::HttpResponse& response,
                                           const std::string& url, const std::filesystem::path& tmpCachePath,
                                           const std::filesystem::path& finalCachePath);
    bool TryApplyRemoteResourceToFile(RemoteResourceState& record, const Engine::HttpResponse& response,
                                      const std::string& url, const std::filesystem::path& tmpCachePath,
                                      const std::filesystem::path& finalCachePath);
    void DeleteInvalidFile(const std::filesystem::path& path, const char* failureFormat);
    /// The host's base URL; none, logged, for one that is not http or https.
    std::optional<std::string> RemoteUrl() const;
    bool CanDownload() const;
    void StartOnHelper(Engine::Routine routine);
    AdSystemRuntimeState& State() const { return *_holder.State; }

    const AdCommonSettings& _commonSettings;
    const AdSystemSettings& _systemSettings;
    AdSystemDeviceStateManager& _deviceStateManager;
    AdSystemRuntimeStateHolder& _holder;
};

}  // namespace Torvane
