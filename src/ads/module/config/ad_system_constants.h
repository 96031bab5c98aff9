#pragma once

namespace Torvane {

/// Where the ad module keeps and finds its files. In the device paths the first place is the persistent data folder.
struct AdSystemConstants {
    /// Preferences key of the watch history when the host gives no save callback.
    static constexpr const char* DefaultPlayerPrefsKey = "com.tvn.adsystem_state";
    static constexpr const char* EmbeddedConfigPath = "AdSystem/adconfig";
    /// The file name without its last extension.
    static constexpr const char* EmbeddedResourcePathFormat = "AdSystem/{0}";
    /// The first place is the remote base URL.
    static constexpr const char* RemoteConfigPathFormat = "{0}/adconfig.json";
    static constexpr const char* RemoteResourcePathFormat = "{0}/{1}";
    /// An empty file name gives the cache folder itself.
    static constexpr const char* CachedResourcePathFormat = "{0}/AdSystem/Cache/{1}";
    static constexpr const char* CachedResourceTmpPathFormat = "{0}/AdSystem/Cache/{1}.tmp";
    static constexpr const char* PersistentDeviceStatePathFormat = "{0}/AdSystem/state.json";
    static constexpr const char* InvalidDownloadedFileError = "Invalid downloaded file";
    static constexpr const char* InvalidCachedFileError = "Invalid cached file";
};

}  // namespace Torvane
