#pragma once

#include <filesystem>
#include <string>

namespace Torvane {

class AdCommonSettings;

/// What the module keeps on this device alone: the last downloaded remote configuration and its ETag.
struct AdSystemDeviceState {
    /// The "ETag" header exactly as received.
    std::string ConfigETagHash;
    /// The configuration's UTF-8 bytes in standard Base64 with padding.
    std::string ConfigBase64;
};

/// Loads and saves the device state in "AdSystem/state.json" of the persistent data folder.
class AdSystemDeviceStateManager {
public:
    explicit AdSystemDeviceStateManager(const AdCommonSettings& commonSettings);

    AdSystemDeviceState& State() { return _state; }
    void SetState(AdSystemDeviceState state) { _state = std::move(state); }

    /// A missing file changes nothing; one that does not read is logged and keeps the current state.
    void LoadDeviceState();
    void SaveDeviceState();
    /// Makes the folder of the path when it is missing.
    static void EnsureTargetDirectory(const std::filesystem::path& filePath);

    void SaveConfigJsonToCache(const std::string& etag, const std::string& json);
    /// Leaves two empty texts, so the next request carries an empty "If-None-Match".
    void ResetCachedConfig();
    /// Empty when nothing is cached or the cached text no longer decodes, which also resets it.
    std::string TryGetCachedConfigText();
    std::string TryGetCachedConfigEtagHash();

    static std::filesystem::path StatePath();

private:
    const AdCommonSettings& _commonSettings;
    AdSystemDeviceState _state;
};

}  // namespace Torvane
