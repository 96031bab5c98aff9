#pragma once

#include "backend/records/private_message_description.h"
#include "core/prelude.h"
#include "engine/async/promise.h"

namespace Services {
class IBackendClient;
}

namespace Game {

/// The backend's private messages between players, as promises. Messages arrive in the box "inbox"; their content is
/// {"type": an `EPrivateMessageType`, "subject", "text"}.
class BrainCloudMessagingExtensions {
public:
    static constexpr std::string_view InboxMessageBox = "inbox";

    /// Marks the one message of the inbox read.
    static Promise<> MessagesMarkAsReadPromise(Services::IBackendClient& wrapper, std::string_view messageId);
    /// The raw reply: {"counts": {"inbox": {"total", "unread"}}}.
    static Promise<std::string> MessagingGetMessagesCountPromise(Services::IBackendClient& wrapper);

    // Asking to join a team, and the owner's answer

    static Promise<> TeamJoinRequestMessagePromise(Services::IBackendClient& wrapper, std::string_view toOwner);
    /// `teamId` is empty for a refusal.
    static Promise<> TeamJoinResponseMessagePromise(Services::IBackendClient& wrapper, std::string_view toUser,
                                                    std::string_view teamId);
    /// The raw reply: the first page of up to 10 unread messages of the kind in the inbox, newest first.
    static Promise<std::string> MessagingGetMessagesPromise(Services::IBackendClient& wrapper,
                                                            EPrivateMessageType messageType);
    static Promise<std::vector<PrivateMessagePtr>> TeamJoinRequestMessageGetPromise(Services::IBackendClient& wrapper);
    static Promise<std::vector<PrivateMessagePtr>> TeamJoinResponseMessageGetPromise(Services::IBackendClient& wrapper);

private:
    static Promise<> SendMessage(Services::IBackendClient& wrapper, std::string_view to, EPrivateMessageType type,
                                 std::string_view subject, std::string_view text);
};

}  // namespace Game
