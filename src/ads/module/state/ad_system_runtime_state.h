#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ads/module/config/ad_config.h"
#include "engine/base/weak.h"
#include "engine/net/http.h"

namespace Torvane {

class AdSystemHelper;

enum class FileKind { Image = 0, Video = 1 };

/// The download of one file that the active configuration names. Shared with its download routine, which may still
/// finish after a new configuration dropped the record.
struct RemoteResourceState {
    RemoteResourceState(std::string fileName, Torvane::FileKind fileKind)
        : FileName(std::move(fileName)), FileKind(fileKind) {}

    /// As the configuration writes it; the key of the record.
    std::string FileName;
    /// Cached, carried by the build, or downloaded.
    bool Ready = false;
    /// Seconds before the next attempt.
    float DownloadTimer = 0;
    std::optional<Engine::HttpCall> Request;
    /// The last failure, for the debug report.
    std::string LatestError;
    Torvane::FileKind FileKind;
};

/// What the module knows only for this run.
struct AdSystemRuntimeState {
    /// Whether each interstitial could be built; emptied whenever a configuration becomes active.
    std::map<std::string, bool> InterstitialState;
    /// The same for rewarded videos, emptied only by a new run.
    std::map<std::string, bool> RewardedState;
    std::map<std::string, std::shared_ptr<RemoteResourceState>> RemoteResourceState;
    /// The same records in the order they were scheduled, which downloads follow.
    std::vector<std::shared_ptr<Torvane::RemoteResourceState>> RemoteResourceStateDownloadOrder;
    /// Downloads wait until the internet is reachable again.
    bool WaitInternetBecameReachable = false;
    /// Seconds before the remote configuration is due.
    float DownloadRemoteConfigTimer = 0;
    bool ShouldLoadRemoteConfig = false;
    /// The last configuration request applied one.
    bool IsRemoteConfigLoaded = false;
    std::optional<Engine::HttpCall> RemoteConfigRequest;
};

/// Shared by the facade, both logics and the resource manager.
struct AdSystemRuntimeStateHolder {
    Engine::Weak<AdSystemHelper> Helper;
    std::shared_ptr<AdSystemRuntimeState> State = std::make_shared<AdSystemRuntimeState>();
    /// The active configuration: the shipped one at first, then each loaded remote one.
    AdConfig Config;
    /// The shipped configuration.
    AdConfig FallbackConfig;
};

}  // namespace Torvane
