#pragma once

#include <map>
#include <optional>
#include <string>

namespace Torvane {

/// One app's entry of the network's app table, which ships with the build.
struct AdAppConfig {
    /// Reported as the project's name; names the remote switch's file.
    std::string Name;
    /// Read only by the bid-exchange source.
    std::string Bundle;
    std::string ExchangeId;
    /// The placements the cache preloads for; at least one is set.
    std::string DefaultInterstitialPlacementKey;
    std::string DefaultRewardedPlacementKey;
    /// "Amazon" makes an Android build use that store's advertising id.
    std::string AppStore;
};

/// The app table: platform key, such as "Android" or "QA", to app entry.
struct RuntimeConfig {
    std::map<std::string, AdAppConfig> Apps;
};

/// The remote switch of one app, downloaded once a run.
struct RemoteConfig {
    bool is_enabled = false;
    /// The network stays off while the session index is lower; a negative value switches the limit off.
    int start_session = 0;

    bool operator==(const RemoteConfig&) const = default;
};

}  // namespace Torvane
