#pragma once

#include <optional>

#include "backend/records/team_description.h"
#include "core/prelude.h"
#include "engine/async/promise.h"

namespace Services {
class IBackendClient;
}

namespace Engine {
class Json;
}

namespace Game {

/// Teams, which the backend keeps as groups, as promises. The team logic runs in the scripts "team/...", which answer
/// the team under their response's "data"; a script that reports no success rejects with the whole reply.
class BrainCloudGroupExtensions {
public:
    /// The player as a team member: {"name", "lastLevel", "medalCount", "helpCount", "lastActive", "avatarUrl"}.
    static Engine::Json MemberAttributes(const UserDescription& user);
    /// The whole summary that an update sends: {"language", "country", "city", "minLevel", "score", "description",
    /// "banList"}.
    static Engine::Json Summary(const TeamDescription& team);

    static Promise<TeamDescription> GroupCreatePromise(Services::IBackendClient& wrapper, std::string_view name,
                                                       std::string_view language, std::string_view country,
                                                       std::string_view city, bool isOpen, int minLevel,
                                                       std::string_view description, const UserDescription& user);
    static Promise<TeamDescription> GroupJoinPromise(Services::IBackendClient& wrapper, std::string_view groupId,
                                                     const UserDescription& user);
    static Promise<> GroupLeavePromise(Services::IBackendClient& wrapper, std::string_view groupId);
    /// None when the player is in no team.
    static Promise<std::optional<TeamDescription>> GroupGetMinePromise(Services::IBackendClient& wrapper,
                                                                       std::string_view groupId);
    static Promise<TeamDescription> GroupGetByIdPromise(Services::IBackendClient& wrapper, std::string_view groupId);
    /// At most 5 random teams whose name holds the text, in any letter case, each of its characters taken literally.
    static Promise<std::vector<TeamDescription>> GroupGetByNamePromise(Services::IBackendClient& wrapper,
                                                                       std::string_view name, std::string_view country,
                                                                       std::string_view language);
    /// At most `limit` random teams with room, of fewer than 50 members.
    static Promise<std::vector<TeamDescription>> GroupGetListPromise(Services::IBackendClient& wrapper,
                                                                     std::string_view country,
                                                                     std::string_view language, int limit);
    /// Whether the player was let in: both the script's "success" and "joined".
    static Promise<bool> GroupApproveJoinRequestPromise(Services::IBackendClient& wrapper, std::string_view groupId,
                                                        std::string_view userId);
    static Promise<> GroupRejectJoinRequestPromise(Services::IBackendClient& wrapper, std::string_view groupId,
                                                   std::string_view profileId);
    /// Sends nothing for a player without a role.
    static Promise<> GroupUpdateMemberPromise(Services::IBackendClient& wrapper, std::string_view groupId,
                                              const UserDescription& user);
    static Promise<> GroupAssignNewOwner(Services::IBackendClient& wrapper, std::string_view groupId,
                                         std::string_view userId);
    static Promise<> GroupBanUser(Services::IBackendClient& wrapper, std::string_view groupId, std::string_view userId);
    /// One point more for the team.
    static Promise<> GroupUpdateScorePromise(Services::IBackendClient& wrapper, std::string_view groupId);
    static Promise<> GroupUpdateSummaryDataPromise(Services::IBackendClient& wrapper, const TeamDescription& team);

    /// The text as a pattern of the backend's case-insensitive match that finds it literally.
    static std::string EscapePattern(std::string_view text);

private:
    /// The script's raw reply, rejected when its result reports no success.
    static Promise<std::string> RunTeamScript(Services::IBackendClient& wrapper, std::string_view name,
                                              const Engine::Json& data);
    static Promise<> Call(Services::IBackendClient& wrapper, std::string_view operation, Engine::Json arguments);
    static Promise<std::vector<TeamDescription>> RandomGroups(Services::IBackendClient& wrapper, Engine::Json where,
                                                              int limit);
};

}  // namespace Game
