/*
 * Sends team join messages between players, lists the unread ones and marks them read. Both kinds
 * of message go out through SendMessage, which stores the kind as a number in the content.
 * MessagingGetMessagesPromise filters on that same number, and the typed getters parse its raw
 * reply. Marking a message read takes it out of later listings, so handled messages do not come
 * back.
 */
#include "backend/adapters/brain_cloud_messaging_extensions.h"

#include "backend/adapters/backend_call.h"
#include "backend/parsing/bc_response_parser.h"

namespace Game {

using Engine::Json;

namespace {

constexpr int InboxPageRows = 10;
// Sort direction for the "mbCr" key of the page request; a positive value would turn the order
// round, and the page would then start with the oldest messages.
constexpr int NewestFirst = -1;

}  // namespace

Promise<> BrainCloudMessagingExtensions::MessagesMarkAsReadPromise(Services::IBackendClient& wrapper,
                                                                   std::string_view messageId) {
    Promise<std::string> reply;
    // The call takes a list of ids, so the single id is wrapped in an array of one.
    wrapper.Call("messaging/mark_read",
                 Json::Object({{"msgbox", InboxMessageBox}, {"msgIds", Json::Array({Json(messageId)})}}),
                 BackendCall::Settle(reply));
    // The empty step discards the reply text and leaves only success or failure for the caller.
    return BackendCall::Read(reply, [](const std::string&) {});
}

Promise<std::string> BrainCloudMessagingExtensions::MessagingGetMessagesCountPromise(
    Services::IBackendClient& wrapper) {
    Promise<std::string> reply;
    wrapper.Call("messaging/counts", Json::Object(), BackendCall::Settle(reply));
    return reply;
}

Promise<> BrainCloudMessagingExtensions::TeamJoinRequestMessagePromise(Services::IBackendClient& wrapper,
                                                                       std::string_view toOwner) {
    return SendMessage(wrapper, toOwner, EPrivateMessageType::TeamJoinRequest, "joinRequest", "");
}

// The team id travels in the text field of the message, so the receiver learns the answer from the
// text alone: filled means accepted, empty means refused.
Promise<> BrainCloudMessagingExtensions::TeamJoinResponseMessagePromise(Services::IBackendClient& wrapper,
                                                                        std::string_view toUser,
                                                                        std::string_view teamId) {
    return SendMessage(wrapper, toUser, EPrivateMessageType::TeamJoinResponse, "joinResponse", teamId);
}

Promise<std::string> BrainCloudMessagingExtensions::MessagingGetMessagesPromise(Services::IBackendClient& wrapper,
                                                                                EPrivateMessageType messageType) {
    // The three criteria work together on the server: box, kind and unread state select the
    // messages, the sort orders them, and the page cuts the result. With 14 unread requests the 10
    // newest come back, and the other 4 appear only once some of those have been marked read.
    const Json context =
        Json::Object({{"pagination", Json::Object({{"rowsPerPage", InboxPageRows}, {"pageNumber", 1}})},
                      {"searchCriteria", Json::Object({{"msgbox", InboxMessageBox},
                                                       {"message.content.type", static_cast<int>(messageType)},
                                                       {"read", false}})},
                      {"sortCriteria", Json::Object({{"mbCr", NewestFirst}})}});
    Promise<std::string> reply;
    wrapper.Call("messaging/get_messages_page", Json::Object({{"context", context}}), BackendCall::Settle(reply));
    return reply;
}

// Fetches the raw page for one kind and parses it. A failed call or an unreadable page gives a
// rejection, not an empty list.
Promise<std::vector<PrivateMessagePtr>> BrainCloudMessagingExtensions::TeamJoinRequestMessageGetPromise(
    Services::IBackendClient& wrapper) {
    return BackendCall::Read(MessagingGetMessagesPromise(wrapper, EPrivateMessageType::TeamJoinRequest),
                             BcResponseParser::ParsePrivateMessages);
}

Promise<std::vector<PrivateMessagePtr>> BrainCloudMessagingExtensions::TeamJoinResponseMessageGetPromise(
    Services::IBackendClient& wrapper) {
    return BackendCall::Read(MessagingGetMessagesPromise(wrapper, EPrivateMessageType::TeamJoinResponse),
                             BcResponseParser::ParsePrivateMessages);
}

Promise<> BrainCloudMessagingExtensions::SendMessage(Services::IBackendClient& wrapper, std::string_view to,
                                                     EPrivateMessageType type, std::string_view subject,
                                                     std::string_view text) {
    // The "type" written here is what the "message.content.type" filter compares with, so both
    // sides must keep the same cast to int. Renumbering the enum would hide messages that are
    // already stored.
    const Json content = Json::Object({{"type", static_cast<int>(type)}, {"subject", subject}, {"text", text}});
    Promise<std::string> reply;
    wrapper.Call("messaging/send", Json::Object({{"toProfileIds", Json::Array({Json(to)})}, {"contentJson", content}}),
                 BackendCall::Settle(reply));
    return BackendCall::Read(reply, [](const std::string&) {});
}

}  // namespace Game
