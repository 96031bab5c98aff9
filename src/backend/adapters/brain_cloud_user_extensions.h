#pragma once

#include "core/prelude.h"
#include "engine/async/promise.h"
#include "engine/data/date_time.h"
#include "engine/data/json.h"

namespace Services {
class IBackendClient;
}

namespace Game {

/// The player's public profile as promises: the name and picture that others see, and the statistics that the
/// log-in brings back ("level", "medalCount", "lastActive", "helpCount").
class BrainCloudUserExtensions {
public:
    static Promise<> UserUpdateNamePromise(Services::IBackendClient& wrapper, std::string_view name);
    static Promise<> UserUpdateAvatarUrlPromise(Services::IBackendClient& wrapper, std::string_view url);

    // Statistics

    static Promise<> UserPassLevelPromise(Services::IBackendClient& wrapper, int level);
    static Promise<> UserSetMedalPromise(Services::IBackendClient& wrapper, int medals);
    /// `time` is a local time; the backend keeps it in milliseconds since 1970 UTC.
    static Promise<> UserUpdateLastActivePromise(Services::IBackendClient& wrapper, const DateTime& time);
    static Promise<> UserAddHelpPromise(Services::IBackendClient& wrapper);

private:
    /// `rules` is such as {"level": "SET#12"}.
    static Promise<> ProcessStatistics(Services::IBackendClient& wrapper, Json rules);
};

}  // namespace Game
