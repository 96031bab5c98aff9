/*
 * Sends changes of the player's profile and statistics to the backend, one request per change. The
 * name and the picture go out through Call; level, medals, last activity and help become rules for
 * ProcessStatistics. Either way BackendCall::Settle binds the request's outcome to a local
 * promise, and Settled drops the reply's text, so the caller learns of success or failure but gets
 * no data.
 */
#include "backend/adapters/brain_cloud_user_extensions.h"

#include "backend/adapters/backend_call.h"

namespace Game {

namespace {

Promise<> Settled(const Promise<std::string>& reply) {
    return reply;
}

// Takes 64 bits for the sake of `lastActive`: a time such as 1700000000000 ms is far past the
// 2147483647 that 32 bits hold.
std::string SetRule(std::int64_t value) {
    return "SET#" + std::to_string(value);
}

}  // namespace

Promise<> BrainCloudUserExtensions::UserUpdateNamePromise(Services::IBackendClient& wrapper, std::string_view name) {
    Promise<std::string> reply;
    wrapper.Call("playerState/updateName", Json::Object({{"playerName", name}}), BackendCall::Settle(reply));
    return Settled(reply);
}

Promise<> BrainCloudUserExtensions::UserUpdateAvatarUrlPromise(Services::IBackendClient& wrapper,
                                                               std::string_view url) {
    Promise<std::string> reply;
    wrapper.Call("playerState/updatePictureUrl", Json::Object({{"playerPictureUrl", url}}), BackendCall::Settle(reply));
    return Settled(reply);
}

Promise<> BrainCloudUserExtensions::UserPassLevelPromise(Services::IBackendClient& wrapper, int level) {
    return ProcessStatistics(wrapper, Json::Object({{"level", SetRule(level)}}));
}

Promise<> BrainCloudUserExtensions::UserSetMedalPromise(Services::IBackendClient& wrapper, int medals) {
    return ProcessStatistics(wrapper, Json::Object({{"medalCount", SetRule(medals)}}));
}

Promise<> BrainCloudUserExtensions::UserUpdateLastActivePromise(Services::IBackendClient& wrapper,
                                                                const DateTime& time) {
    return ProcessStatistics(wrapper, Json::Object({{"lastActive", SetRule(time.ToUtc().ToUnixMilliseconds())}}));
}

Promise<> BrainCloudUserExtensions::UserAddHelpPromise(Services::IBackendClient& wrapper) {
    // Adds to the stored count where the SET# rules overwrite theirs, so a repeated call counts
    // twice.
    return ProcessStatistics(wrapper, Json::Object({{"helpCount", "INC#1"}}));
}

Promise<> BrainCloudUserExtensions::ProcessStatistics(Services::IBackendClient& wrapper, Json rules) {
    Promise<std::string> reply;
    wrapper.ProcessStatistics(std::move(rules), BackendCall::Settle(reply));
    return Settled(reply);
}

}  // namespace Game
