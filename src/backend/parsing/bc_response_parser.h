#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "backend/records/authentication_description.h"
#include "backend/records/bc_script_result.h"
#include "backend/records/chat_message_description.h"
#include "backend/records/friend_description.h"
#include "backend/records/leaderboard_descriptions.h"
#include "backend/records/mail_description.h"
#include "backend/records/private_message_description.h"
#include "backend/records/save_data_description.h"
#include "backend/records/team_description.h"

namespace Engine {
class Json;
}

namespace Game {

/// Reads the backend's replies into the game's records. A reply that lacks what a record needs throws
/// `BcParseError`, unless a function says otherwise.
class BcResponseParser {
public:
    // Log-in

    /// Survives unreadable identities, keeping those read so far.
    static AuthenticationDescription ParseAuthentication(std::string_view response);
    /// "Steam" and any unknown name are `Anonymous`.
    static AuthenticationType ConvertIdentity(std::string_view identity);

    // Cloud saves

    /// The player's own; an unreadable reply gives none, so that one bad entity cannot block every log-in.
    static std::vector<SaveDataDescription> ParseSaveData(std::string_view response);
    /// Those of another profile, as a script found them. A reply without entities gives none; an unreadable one
    /// throws, so that a failed search is never taken for a profile without a save.
    static std::vector<SaveDataDescription> ParseExternalSaveData(std::string_view response);
    static SaveDataDescription ParseSaveDataInternal(const Engine::Json& entity);

    // Teams

    static TeamDescription ParseGroup(std::string_view response);
    static std::vector<TeamDescription> ParseGroups(std::string_view response);
    static TeamDescription ParseGroupInternal(const Engine::Json& group);
    /// In the order of the keys; more members than `count` throw.
    static std::vector<UserDescription> ParseGroupMembersInternal(const Engine::Json& members, int count);
    /// (success, joined)
    static std::pair<bool, bool> ParseGroupJoinResponse(std::string_view response);

    // Leaderboards and friends

    static LeaderBoardPlayerDescription ParseLeaderBoardPlayer(std::string_view response);
    static LeaderBoardPlayerEntry ParseLeaderBoardPlayerEntry(const Engine::Json& entry);
    static LeaderBoardGroupDescription ParseLeaderBoardGroup(std::string_view response);
    static LeaderBoardGroupEntry ParseLeaderBoardGroupEntry(const Engine::Json& entry);
    static std::vector<FriendDescription> ParseFriends(std::string_view response);
    static FriendDescription ParseFriendInternal(const Engine::Json& friendObject);

    // Team chat

    /// Leaves out messages of an unknown type; an unreadable reply gives none.
    static std::vector<ChatMessagePtr> ParseChatMessages(std::string_view response);
    /// Null, with a trace, for a message of an unknown type.
    static ChatMessagePtr ParseChatMessageInternal(const Engine::Json& message);
    static std::string ParseChatMessageId(std::string_view response);
    /// None or one.
    static std::vector<ChatMessagePtr> ParseRTTChatCallback(std::string_view response);

    // Private messages and server mail

    /// None or one.
    static std::vector<PrivateMessagePtr> ParseRTTMessagingCallback(std::string_view response);
    static PrivateMessagePtr ParseRTTMessageInternal(const Engine::Json& data);
    static std::vector<PrivateMessagePtr> ParsePrivateMessages(std::string_view response);
    static PrivateMessagePtr ParsePrivateMessageInternal(const Engine::Json& message);
    static std::vector<MailDescription> ParseInternalMails(std::string_view response);
    static MailDescription ParseInternalMailInternal(const Engine::Json& mail);

    static BcScriptResult ParseScriptResult(std::string_view response);
};

}  // namespace Game
