#pragma once

#include "core/prelude.h"
#include "engine/async/promise.h"

namespace Services {
class IBackendClient;
}

namespace Game {

/// The backend's private messages between players, as promises. Messages arrive in the box "inbox".
class BrainCloudMessagingExtensions {
public:
    static constexpr std::string_view InboxMessageBox = "inbox";

    /// Marks the one message of the inbox read.
    static Promise<> MessagesMarkAsReadPromise(Services::IBackendClient& wrapper, std::string_view messageId);
    /// The raw reply: {"counts": {"inbox": {"total", "unread"}}}.
    static Promise<std::string> MessagingGetMessagesCountPromise(Services::IBackendClient& wrapper);
};

}  // namespace Game
