/*
 * Wraps the backend's chat calls as promises. Channel calls send a small JSON object and read what
 * they need from the reply. The posting functions for text, service and help messages build a
 * content object, turn it into text and pass through `ChatPostMessagePromise`, which yields the
 * new message's id. Changes to a message already posted go through `RunMessageScript` instead,
 * which runs a named server script and reports only success or failure.
 */
#include "backend/adapters/brain_cloud_chat_extensions.h"

#include "backend/adapters/backend_call.h"
#include "backend/adapters/brain_cloud_script_extensions.h"
#include "backend/parsing/bc_response_parser.h"
#include "backend/parsing/reply_reader.h"

namespace Game {

using Engine::Json;

namespace {

// The shape that the typed posts share: `rich` carries the message type and its data, `text` the
// words the player wrote. Service and help messages pass an empty text, as all they say is in
// `rich`.
Json Content(Json rich, std::string_view text) {
    return Json::Object({{"rich", std::move(rich)}, {"text", text}});
}

}  // namespace

Promise<std::string> BrainCloudChatExtensions::ChatChannelGetIdPromise(Services::IBackendClient& wrapper,
                                                                       std::string_view groupId) {
    Promise<std::string> reply;
    wrapper.Call("chat/channel_id", Json::Object({{"channelType", "gr"}, {"channelSubId", groupId}}),
                 BackendCall::Settle(reply));
    // The id lies one level down: `{"data": {"channelId": "abc"}}` gives "abc".
    return BackendCall::Read(reply, [](const std::string& text) {
        return ReplyReader::Text(ReplyReader::Object(ReplyReader::Parse(text), "data"), "channelId");
    });
}

Promise<std::vector<ChatMessagePtr>> BrainCloudChatExtensions::ChatChannelConnectPromise(
    Services::IBackendClient& wrapper, std::string_view channelId, int historyLimit) {
    Promise<std::string> reply;
    wrapper.Call("chat/connect", Json::Object({{"channelId", channelId}, {"maxReturn", historyLimit}}),
                 BackendCall::Settle(reply));
    // The reply to connecting already carries messages, up to `historyLimit` of them asked for, so
    // no second call is needed to fill the chat.
    return BackendCall::Read(reply, BcResponseParser::ParseChatMessages);
}

Promise<> BrainCloudChatExtensions::ChatChannelDisconnectPromise(Services::IBackendClient& wrapper,
                                                                 std::string_view channelId) {
    Promise<std::string> reply;
    wrapper.Call("chat/disconnect", Json::Object({{"channelId", channelId}}), BackendCall::Settle(reply));
    // The empty reader turns the reply into a promise without a value; a failed call still rejects
    // it.
    return BackendCall::Read(reply, [](const std::string&) {});
}

Promise<std::string> BrainCloudChatExtensions::ChatGetRecentMessagesPromise(Services::IBackendClient& wrapper,
                                                                            std::string_view channelId, int limit) {
    Promise<std::string> reply;
    wrapper.Call("chat/recent", Json::Object({{"channelId", channelId}, {"maxReturn", limit}}),
                 BackendCall::Settle(reply));
    // Unlike `ChatChannelConnectPromise`, this hands over the raw reply text, and parsing it is
    // left to the caller.
    return reply;
}

// `contentJson` must be JSON text. It is parsed so that it nests in the request as an object;
// passed as it is, it would arrive as one quoted string.
Promise<std::string> BrainCloudChatExtensions::ChatPostMessagePromise(Services::IBackendClient& wrapper,
                                                                      std::string_view channelId,
                                                                      std::string_view contentJson, bool inHistory) {
    Promise<std::string> reply;
    // The content is parsed while the arguments are being built, so malformed text means that
    // nothing is sent. The error then goes into the promise, and callers have one place to handle
    // both bad content and a failed call.
    try {
        wrapper.Call("chat/post",
                     Json::Object({{"channelId", channelId},
                                   {"content", ReplyReader::Parse(contentJson)},
                                   {"recordInHistory", inHistory}}),
                     BackendCall::Settle(reply));
    } catch (const BcParseError&) {
        reply.Reject(std::current_exception());
    }
    // Chained in both cases: after a parse error `reply` is already rejected, and the returned
    // promise carries that error on.
    return BackendCall::Read(reply, BcResponseParser::ParseChatMessageId);
}

Promise<std::string> BrainCloudChatExtensions::ChatPostServiceMessagePromise(
    Services::IBackendClient& wrapper, std::string_view channelId, EServiceChatMessageType serviceType,
    const std::map<std::string, Json>& customData) {
    // Begun as an object, so that a message without custom data still sends an object under
    // "customData".
    Json data = Json::Object();
    for (const auto& [key, value] : customData) {
        data[key] = value;
    }
    // The enums travel as their numbers, so renumbering them would change the meaning of messages
    // already in a channel's history.
    const Json rich = Json::Object({{"messageType", static_cast<int>(EChatMessageType::Service)},
                                    {"serviceType", static_cast<int>(serviceType)},
                                    {"customData", std::move(data)}});
    // The notice of a team's creation is the one service message kept out of the channel's
    // history; the other types are recorded.
    const bool inHistory = serviceType != EServiceChatMessageType::TeamCreate;
    return ChatPostMessagePromise(wrapper, channelId, Content(rich, "").ToString(), inHistory);
}

Promise<std::string> BrainCloudChatExtensions::ChatPostTextMessagePromise(Services::IBackendClient& wrapper,
                                                                          std::string_view channelId,
                                                                          std::string_view messageText) {
    const Json rich = Json::Object({{"messageType", static_cast<int>(EChatMessageType::Text)}});
    return ChatPostMessagePromise(wrapper, channelId, Content(rich, messageText).ToString(), true);
}

Promise<std::string> BrainCloudChatExtensions::ChatPostRequestHelpMessagePromise(Services::IBackendClient& wrapper,
                                                                                 std::string_view channelId) {
    // A request starts with zero counts and an empty list of users. The give and take functions
    // below later refer to it by its message id.
    const Json rich = Json::Object({{"messageType", static_cast<int>(EChatMessageType::RequestHelp)},
                                    {"helpCount", 0},
                                    {"helpTaken", 0},
                                    {"fromUsers", Json::Array()}});
    return ChatPostMessagePromise(wrapper, channelId, Content(rich, "").ToString(), true);
}

Promise<> BrainCloudChatExtensions::ChatRequestHelpGiveMessagePromise(Services::IBackendClient& wrapper,
                                                                      std::string_view channelId,
                                                                      std::string_view messageId,
                                                                      std::string_view fromUserId) {
    return RunMessageScript(wrapper, "chat/chat_help_give", channelId, messageId, fromUserId);
}

Promise<> BrainCloudChatExtensions::ChatRequestHelpTakeMessagePromise(Services::IBackendClient& wrapper,
                                                                      std::string_view channelId,
                                                                      std::string_view messageId) {
    // No user is named here, so the last parameter keeps its default.
    return RunMessageScript(wrapper, "chat/chat_help_take", channelId, messageId);
}

Promise<> BrainCloudChatExtensions::ChatDeleteMessagePromise(Services::IBackendClient& wrapper,
                                                             std::string_view channelId, std::string_view messageId) {
    return RunMessageScript(wrapper, "chat/chat_delete_message", channelId, messageId);
}

// Shared by the give, take and delete functions, which differ in the script's name and in whether
// a user is passed. The script's parameters go out as JSON text.
Promise<> BrainCloudChatExtensions::RunMessageScript(Services::IBackendClient& wrapper, std::string_view name,
                                                     std::string_view channelId, std::string_view messageId,
                                                     std::string_view fromUserId) {
    Json data = Json::Object({{"channelId", channelId}, {"messageId", messageId}});
    // An empty user leaves the key out altogether, so the script does not receive a blank
    // "fromUserId".
    if (!fromUserId.empty()) {
        data["fromUserId"] = fromUserId;
    }
    // The script's reply text is discarded; a caller that needs the changed message must get it in
    // another way.
    return BackendCall::Read(BrainCloudScriptExtensions::RunScriptPromise(wrapper, name, data.ToString()),
                             [](const std::string&) {});
}

}  // namespace Game
