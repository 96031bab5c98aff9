/*
 * Writes chat messages out as text and orders them by time. Each derived `ToString` starts with
 * the generic text and appends its own part, so a change to the generic form shows in all of them.
 */
#include "backend/records/chat_message_description.h"

#include "engine/data/format.h"
#include "engine/data/strings.h"

namespace Game {

std::string ChatMessageGeneric::ToString() const {
    return "\nChannel id: " + message_info.channel_id + ",\nMessage id: " + message_info.id +
           ",\nUser id: " + user_info.id + ",\nUser name: " + user_info.name + ",\n";
}

// Sent at 10:00 against 10:05 gives -1, the reverse 1, and equal times 0, so 0 does not mean the
// same message. Against null the result is -1.
int ChatMessageGeneric::CompareTo(const IChatMessageDescription* other) const {
    if (!other) {
        return -1;
    }
    const Engine::DateTime otherTime = other->Message().created_at;
    return message_info.created_at < otherTime ? -1 : (otherTime < message_info.created_at ? 1 : 0);
}

std::string ChatMessageService::ToString() const {
    return ChatMessageGeneric::ToString() + Engine::Format("\nService type: {0}", service_type);
}

std::string ChatMessageText::ToString() const {
    return ChatMessageGeneric::ToString() + "\nMessage text: " + text;
}

std::string ChatMessageHelp::ToString() const {
    return ChatMessageGeneric::ToString() + Engine::Format("\nHelp count: {0} ", help_count) +
           Engine::Format("\nFrom users: {0}", Engine::Join(from_users, ", "));
}

}  // namespace Game
