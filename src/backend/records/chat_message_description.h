/*
 * Models a team's chat as one interface, a generic base that holds the message and its sender, and
 * a final class for each kind of content. Lists hold the messages as shared `ChatMessagePtr`s,
 * which offer only `Message` and `User`. For the text form, the comparison or the content of one
 * kind, a holder has to cast to the class concerned.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/data/date_time.h"
#include "engine/data/json.h"

namespace Game {

enum class EChatMessageType { Service, Text, RequestHelp, RequestJoin };

enum class EServiceChatMessageType { TeamCreate, UserJoin, UserLeave, OwnerChanged, UserBanned };

// The message's half of the data, apart from its sender. `type` starts as `Text`, so whoever
// builds another kind has to set it; the message classes take it as given and do not derive it
// from themselves.
struct ChatMessageUtilM {
    std::string channel_id;
    std::string id;
    EChatMessageType type = EChatMessageType::Text;
    Engine::DateTime created_at;
};

struct ChatMessageUtilU {
    std::string id;
    std::string name;
    std::string avatar;
};

/// A message of a team's chat.
class IChatMessageDescription {
public:
    // Virtual, so that deleting through the interface also destroys the derived class's strings,
    // map and vector.
    virtual ~IChatMessageDescription() = default;

    // Both getters return copies: changing the result leaves the message as it was, and reading a
    // single field still copies the whole struct.
    virtual ChatMessageUtilM Message() const = 0;
    virtual ChatMessageUtilU User() const = 0;
};

using ChatMessagePtr = std::shared_ptr<IChatMessageDescription>;

// The common part of every kind, also usable by itself since nothing in it is abstract.
class ChatMessageGeneric : public IChatMessageDescription {
public:
    ChatMessageGeneric(ChatMessageUtilM message, ChatMessageUtilU user)
        : message_info(std::move(message)), user_info(std::move(user)) {}

    virtual std::string ToString() const;
    ChatMessageUtilM Message() const override { return message_info; }
    ChatMessageUtilU User() const override { return user_info; }
    /// By the time of sending; a missing message comes first.
    virtual int CompareTo(const IChatMessageDescription* other) const;

    ChatMessageUtilM message_info;
    ChatMessageUtilU user_info;
};

/// Something that happened to the team, told in its chat.
class ChatMessageService final : public ChatMessageGeneric {
public:
    // `customData` is kept as raw JSON values by key, without checks, so readers must allow for
    // absent keys and unexpected types.
    ChatMessageService(ChatMessageUtilM message, ChatMessageUtilU user, EServiceChatMessageType serviceType,
                       std::map<std::string, Engine::Json> customData)
        : ChatMessageGeneric(std::move(message), std::move(user)),
          service_type(serviceType),
          custom_data(std::move(customData)) {}

    EServiceChatMessageType ServiceType() const { return service_type; }
    const std::map<std::string, Engine::Json>& CustomData() const { return custom_data; }
    std::string ToString() const override;

    EServiceChatMessageType service_type;
    std::map<std::string, Engine::Json> custom_data;
};

class ChatMessageText final : public ChatMessageGeneric {
public:
    ChatMessageText(ChatMessageUtilM message, ChatMessageUtilU user, std::string text)
        : ChatMessageGeneric(std::move(message), std::move(user)), text(std::move(text)) {}

    const std::string& Text() const { return text; }
    std::string ToString() const override;

    std::string text;
};

/// A request for lives, with who has helped so far.
class ChatMessageHelp final : public ChatMessageGeneric {
public:
    // The two counts are neighbouring ints, so the compiler cannot notice a swap: given comes
    // first, then collected. Neither is checked against the length of `fromUsers`.
    ChatMessageHelp(ChatMessageUtilM message, ChatMessageUtilU user, int helpCount, int helpTaken,
                    std::vector<std::string> fromUsers)
        : ChatMessageGeneric(std::move(message), std::move(user)),
          help_count(helpCount),
          help_taken(helpTaken),
          from_users(std::move(fromUsers)) {}

    int HelpCount() const { return help_count; }
    int HelpTaken() const { return help_taken; }
    const std::vector<std::string>& FromUsers() const { return from_users; }
    std::string ToString() const override;

    int help_count;                       ///< Helps given so far.
    int help_taken;                       ///< Helps collected by the asker.
    std::vector<std::string> from_users;  ///< The helpers' profile ids.
};

/// A player asks to join the team.
class ChatMessageRequestJoin final : public ChatMessageGeneric {
public:
    using ChatMessageGeneric::ChatMessageGeneric;
};

}  // namespace Game
