#pragma once

#include <string>
#include <vector>

#include "backend/records/chat_message_description.h"
#include "backend/records/location_description.h"
#include "backend/records/private_message_description.h"
#include "level/settings/level_settings_signals.h"

namespace Game {

class MessageItem;

/// A session is ready for the first time, or again after an account switch.
struct ServerApiLoadedSignal {};

struct LocationInfoUpdatedSignal {
    LocationDescription Info;
};

/// The player's first cloud save is about to be made.
struct UserRegisteredOnBackendSignal {};

/// New, changed or earlier messages of the team's chat.
struct ChatMessageUpdatedSignal {
    std::vector<ChatMessagePtr> NewMessages;
};

/// Empty for every message.
struct ChatMessageDeleteSignal {
    std::string MessageId;
};

/// The chat's rows after some were added or removed.
struct ChatUpdatedSignal {
    std::vector<MessageItem*> Messages;
};

struct PrivateMessageUpdatedSignal {
    std::vector<PrivateMessagePtr> Messages;
};

struct InboxChangedSignal {};

}  // namespace Game
