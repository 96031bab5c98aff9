/*
 * Turns team actions into backend requests and their replies into team records. Actions with team
 * logic go through RunTeamScript, which checks the script's result before a parser sees the reply;
 * simple ones go straight to a group operation through Call, and both searches share RandomGroups.
 * Approving a join request runs its script directly, because a refusal there is an answer and not
 * a failure. No state is kept between calls, so each request carries the ids and player data it
 * needs.
 */
#include "backend/adapters/brain_cloud_group_extensions.h"

#include "backend/adapters/backend_call.h"
#include "backend/adapters/brain_cloud_script_extensions.h"
#include "backend/parsing/bc_response_parser.h"
#include "backend/parsing/reply_reader.h"
#include "engine/data/enum.h"

namespace Game {

using Engine::Json;

namespace {

// Caps the search by name; the general list takes its limit from the caller instead.
constexpr int SearchLimit = 5;
// Sent as the summary's version, so an update is not tied to a version read earlier.
constexpr int SummaryAnyVersion = -1;

// Keeps order and duplicates; an empty list gives an empty array, so "banList" is still present in
// the summary.
Json TextsOf(const std::vector<std::string>& texts) {
    Json array = Json::Array();
    for (const std::string& text : texts) {
        array.Add(text);
    }
    return array;
}

}  // namespace

// Creating, joining and updating a member all send this same object, so a key changed here changes
// all three requests. "lastActive" is in Unix milliseconds: one second after the epoch is 1000.
Json BrainCloudGroupExtensions::MemberAttributes(const UserDescription& user) {
    return Json::Object({{"name", user.name},
                         {"lastLevel", user.last_level},
                         {"medalCount", user.medal_count},
                         {"helpCount", user.help_count},
                         {"lastActive", user.last_active_at.ToUnixMilliseconds()},
                         {"avatarUrl", user.avatar_url}});
}

// Score and ban list are taken from `team` as they stand, so the record must be current and
// complete before it is sent.
Json BrainCloudGroupExtensions::Summary(const TeamDescription& team) {
    return Json::Object({{"language", team.language},
                         {"country", team.country},
                         {"city", team.city},
                         {"minLevel", team.min_level},
                         {"score", team.score},
                         {"description", team.description},
                         {"banList", TextsOf(team.ban_list)}});
}

// Resolves with the untouched reply, not the parsed result, so that callers can run their own
// parser on it. The exception thrown for an unsuccessful result becomes the promise's rejection,
// so a parser chained after this sees successful replies only.
Promise<std::string> BrainCloudGroupExtensions::RunTeamScript(Services::IBackendClient& wrapper, std::string_view name,
                                                              const Json& data) {
    return BackendCall::Read(BrainCloudScriptExtensions::RunScriptPromise(wrapper, name, data.ToString()),
                             [](const std::string& reply) {
                                 if (!BcResponseParser::ParseScriptResult(reply).success) {
                                     throw std::runtime_error(reply);
                                 }
                                 return reply;
                             });
}

// For operations whose reply holds nothing the caller needs: the text is dropped, while a failed
// call still rejects.
Promise<> BrainCloudGroupExtensions::Call(Services::IBackendClient& wrapper, std::string_view operation,
                                          Json arguments) {
    Promise<std::string> reply;
    wrapper.Call(operation, std::move(arguments), BackendCall::Settle(reply));
    return BackendCall::Read(reply, [](const std::string&) {});
}

Promise<TeamDescription> BrainCloudGroupExtensions::GroupCreatePromise(
    Services::IBackendClient& wrapper, std::string_view name, std::string_view language, std::string_view country,
    std::string_view city, bool isOpen, int minLevel, std::string_view description, const UserDescription& user) {
    // A new team's summary has no "score" or "banList", unlike the one that Summary builds for
    // updates.
    const Json summary = Json::Object({{"language", language},
                                       {"country", country},
                                       {"city", city},
                                       {"minLevel", minLevel},
                                       {"description", description}});
    const Json data = Json::Object({{"name", name},
                                    {"isOpenGroup", isOpen},
                                    {"summaryData", summary},
                                    {"ownerAttributes", MemberAttributes(user)}});
    return BackendCall::Read(RunTeamScript(wrapper, "team/team_create", data), BcResponseParser::ParseGroup);
}

Promise<TeamDescription> BrainCloudGroupExtensions::GroupJoinPromise(Services::IBackendClient& wrapper,
                                                                     std::string_view groupId,
                                                                     const UserDescription& user) {
    const Json data =
        Json::Object({{"groupId", groupId}, {"profileId", user.id}, {"jsonAttributes", MemberAttributes(user)}});
    return BackendCall::Read(RunTeamScript(wrapper, "team/team_join", data), BcResponseParser::ParseGroup);
}

Promise<> BrainCloudGroupExtensions::GroupLeavePromise(Services::IBackendClient& wrapper, std::string_view groupId) {
    return Call(wrapper, "group/leave", Json::Object({{"groupId", groupId}}));
}

Promise<std::optional<TeamDescription>> BrainCloudGroupExtensions::GroupGetMinePromise(
    Services::IBackendClient& wrapper, std::string_view groupId) {
    return BackendCall::Read(RunTeamScript(wrapper, "team/team_get_mine", Json::Object({{"groupId", groupId}})),
                             [](const std::string& reply) -> std::optional<TeamDescription> {
                                 // An empty response from a successful script means no team. It
                                 // must be tested before ParseGroup, which would otherwise be
                                 // given a reply without a team in it.
                                 if (BcResponseParser::ParseScriptResult(reply).response.empty()) {
                                     return std::nullopt;
                                 }
                                 return BcResponseParser::ParseGroup(reply);
                             });
}

Promise<TeamDescription> BrainCloudGroupExtensions::GroupGetByIdPromise(Services::IBackendClient& wrapper,
                                                                        std::string_view groupId) {
    Promise<std::string> reply;
    wrapper.Call("group/read", Json::Object({{"groupId", groupId}}), BackendCall::Settle(reply));
    // The same parser reads this direct reply and the replies of the team scripts, so a change to
    // ParseGroup must suit both.
    return BackendCall::Read(reply, BcResponseParser::ParseGroup);
}

Promise<std::vector<TeamDescription>> BrainCloudGroupExtensions::GroupGetByNamePromise(
    Services::IBackendClient& wrapper, std::string_view name, std::string_view /*country*/,
    std::string_view /*language*/) {
    // The name is escaped first, so a typed "." finds a dot and not any character; option "i"
    // ignores letter case. Country and language do not narrow the search.
    const Json where = Json::Object({{"name", Json::Object({{"$regex", EscapePattern(name)}, {"$options", "i"}})}});
    return RandomGroups(wrapper, where, SearchLimit);
}

Promise<std::vector<TeamDescription>> BrainCloudGroupExtensions::GroupGetListPromise(Services::IBackendClient& wrapper,
                                                                                     std::string_view /*country*/,
                                                                                     std::string_view /*language*/,
                                                                                     int limit) {
    // The upper bound is exclusive: a team of 49 is listed, one of 50 is not. Country and language
    // are not part of the condition.
    const Json where = Json::Object({{"memberCount", Json::Object({{"$gte", 0}, {"$lt", 50}})}});
    return RandomGroups(wrapper, where, limit);
}

Promise<std::vector<TeamDescription>> BrainCloudGroupExtensions::RandomGroups(Services::IBackendClient& wrapper,
                                                                              Json where, int limit) {
    Promise<std::string> reply;
    wrapper.Call("group/list_random", Json::Object({{"where", std::move(where)}, {"maxReturn", limit}}),
                 BackendCall::Settle(reply));
    return BackendCall::Read(reply, BcResponseParser::ParseGroups);
}

Promise<bool> BrainCloudGroupExtensions::GroupApproveJoinRequestPromise(Services::IBackendClient& wrapper,
                                                                        std::string_view groupId,
                                                                        std::string_view userId) {
    // This script takes the player as "userId", while rejecting a request sends "profileId"; the
    // two keys are not interchangeable.
    const Json data = Json::Object({{"groupId", groupId}, {"userId", userId}});
    // The script's own result is not examined: what counts is what it says of the request.
    return BackendCall::Read(
        BrainCloudScriptExtensions::RunScriptPromise(wrapper, "team/team_approve_join_request", data.ToString()),
        [](const std::string& reply) {
            const auto [success, joined] = BcResponseParser::ParseGroupJoinResponse(reply);
            // Success without joining, or the reverse, resolves with false; neither rejects the
            // promise.
            return success && joined;
        });
}

Promise<> BrainCloudGroupExtensions::GroupRejectJoinRequestPromise(Services::IBackendClient& wrapper,
                                                                   std::string_view groupId,
                                                                   std::string_view profileId) {
    return Call(wrapper, "group/reject_join_request", Json::Object({{"groupId", groupId}, {"profileId", profileId}}));
}

Promise<> BrainCloudGroupExtensions::GroupUpdateMemberPromise(Services::IBackendClient& wrapper,
                                                              std::string_view groupId, const UserDescription& user) {
    // A player without a role counts as done, so the caller sees success although no request was
    // made.
    if (user.team_role == EClanRole::NONE) {
        return Promise<>::Resolved();
    }
    // The role travels as its enum name, so renaming an EClanRole value changes what the script
    // receives.
    const Json data = Json::Object({{"groupId", groupId},
                                    {"profileId", user.id},
                                    {"role", EnumName(user.team_role)},
                                    {"jsonAttributes", MemberAttributes(user)}});
    return BackendCall::Read(RunTeamScript(wrapper, "team/team_update_member", data), [](const std::string&) {});
}

Promise<> BrainCloudGroupExtensions::GroupAssignNewOwner(Services::IBackendClient& wrapper, std::string_view groupId,
                                                         std::string_view userId) {
    const Json data = Json::Object({{"groupId", groupId}, {"profileId", userId}});
    return BackendCall::Read(RunTeamScript(wrapper, "team/team_assign_new_owner", data), [](const std::string&) {});
}

Promise<> BrainCloudGroupExtensions::GroupBanUser(Services::IBackendClient& wrapper, std::string_view groupId,
                                                  std::string_view userId) {
    const Json data = Json::Object({{"groupId", groupId}, {"profileId", userId}});
    return BackendCall::Read(RunTeamScript(wrapper, "team/team_ban_user", data), [](const std::string&) {});
}

Promise<> BrainCloudGroupExtensions::GroupUpdateScorePromise(Services::IBackendClient& wrapper,
                                                             std::string_view groupId) {
    const Json data = Json::Object({{"groupId", groupId}, {"score", 1}});
    return BackendCall::Read(RunTeamScript(wrapper, "team/team_update_score", data), [](const std::string&) {});
}

Promise<> BrainCloudGroupExtensions::GroupUpdateSummaryDataPromise(Services::IBackendClient& wrapper,
                                                                   const TeamDescription& team) {
    // The whole summary is sent, not just the changed fields.
    return Call(wrapper, "group/update_summary",
                Json::Object({{"groupId", team.id}, {"version", SummaryAnyVersion}, {"summaryData", Summary(team)}}));
}

// Puts a backslash before each ASCII character that is not a letter, digit or blank: "A.B c+"
// becomes "A\.B c\+". Empty text gives an empty pattern.
std::string BrainCloudGroupExtensions::EscapePattern(std::string_view text) {
    std::string pattern;
    for (const char character : text) {
        // std::isalnum is undefined for negative values, which a plain char may hold for bytes
        // from 0x80 up. Those bytes stay unescaped, since a backslash between them would break a
        // UTF-8 character apart.
        const auto byte = static_cast<unsigned char>(character);
        // Letters, digits, blanks and the bytes of other alphabets stand for themselves.
        if (!std::isalnum(byte) && byte < 0x80 && character != ' ') {
            pattern += '\\';
        }
        pattern += character;
    }
    return pattern;
}

}  // namespace Game
