#pragma once

#include "backend/records/friend_description.h"
#include "core/prelude.h"
#include "engine/async/promise.h"

namespace Services {
class IBackendClient;
}

namespace Game {

/// Players found by the ids that a social service gave them.
class BrainCloudFriendExtensions {
public:
    /// Those of the ids that a player has attached with `authType`, such as "Facebook"; unknown ids are left out.
    static Promise<std::vector<FriendDescription>> FriendsGetExternalPromise(
        Services::IBackendClient& wrapper, const std::vector<std::string>& externalIds, std::string_view authType);

    /// The script's argument as JSON text: {"externalIds": [...], "authType": ...}.
    static std::string MakeRequest(const std::vector<std::string>& externalIds, std::string_view authType);
};

}  // namespace Game
