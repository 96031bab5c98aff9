/*
 * Looks up players by external ids through one script: MakeRequest builds the script's argument,
 * and BcResponseParser::ParseFriends turns the raw reply into the result.
 */
#include "backend/adapters/brain_cloud_friend_extensions.h"

#include "backend/adapters/backend_call.h"
#include "backend/adapters/brain_cloud_script_extensions.h"
#include "backend/parsing/bc_response_parser.h"

namespace Game {

Promise<std::vector<FriendDescription>> BrainCloudFriendExtensions::FriendsGetExternalPromise(
    Services::IBackendClient& wrapper, const std::vector<std::string>& externalIds, std::string_view authType) {
    return BackendCall::Read(BrainCloudScriptExtensions::RunScriptPromise(wrapper, "friend/friend_get_external",
                                                                          MakeRequest(externalIds, authType)),
                             BcResponseParser::ParseFriends);
}

std::string BrainCloudFriendExtensions::MakeRequest(const std::vector<std::string>& externalIds,
                                                    std::string_view authType) {
    // Each id becomes a JSON string, with order and duplicates kept: the ids 7 and 7 give
    // ["7","7"], and an empty list gives [].
    std::vector<Json> ids(externalIds.begin(), externalIds.end());
    return Json::Object({{"externalIds", Json::Array(std::move(ids))}, {"authType", authType}}).ToString();
}

}  // namespace Game
