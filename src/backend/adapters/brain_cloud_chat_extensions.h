#pragma once

#include <map>

#include "backend/records/chat_message_description.h"
#include "core/prelude.h"
#include "engine/async/promise.h"

namespace Services {
class IBackendClient;
}

namespace Game {

/// A team's chat channel as promises. A message's content is {"rich": {"messageType", ...}, "text"}.
class BrainCloudChatExtensions {
public:
    /// The channel of the team's group.
    static Promise<std::string> ChatChannelGetIdPromise(Services::IBackendClient& wrapper, std::string_view groupId);
    /// The channel's last messages.
    static Promise<std::vector<ChatMessagePtr>> ChatChannelConnectPromise(Services::IBackendClient& wrapper,
                                                                          std::string_view channelId, int historyLimit);
    static Promise<> ChatChannelDisconnectPromise(Services::IBackendClient& wrapper, std::string_view channelId);
    /// The raw reply.
    static Promise<std::string> ChatGetRecentMessagesPromise(Services::IBackendClient& wrapper,
                                                             std::string_view channelId, int limit);

    // Posting; each resolves with the new message's id

    static Promise<std::string> ChatPostMessagePromise(Services::IBackendClient& wrapper, std::string_view channelId,
                                                       std::string_view contentJson, bool inHistory);
    /// A team's creation is told to those present and not kept.
    static Promise<std::string> ChatPostServiceMessagePromise(Services::IBackendClient& wrapper,
                                                              std::string_view channelId,
                                                              EServiceChatMessageType serviceType,
                                                              const std::map<std::string, Engine::Json>& customData);
    static Promise<std::string> ChatPostTextMessagePromise(Services::IBackendClient& wrapper,
                                                           std::string_view channelId, std::string_view messageText);
    static Promise<std::string> ChatPostRequestHelpMessagePromise(Services::IBackendClient& wrapper,
                                                                  std::string_view channelId);

    // Scripts on a posted message; their effect shows in the message's next update, so they resolve whatever the
    // script answers

    static Promise<> ChatRequestHelpGiveMessagePromise(Services::IBackendClient& wrapper, std::string_view channelId,
                                                       std::string_view messageId, std::string_view fromUserId);
    static Promise<> ChatRequestHelpTakeMessagePromise(Services::IBackendClient& wrapper, std::string_view channelId,
                                                       std::string_view messageId);
    static Promise<> ChatDeleteMessagePromise(Services::IBackendClient& wrapper, std::string_view channelId,
                                              std::string_view messageId);

private:
    static Promise<> RunMessageScript(Services::IBackendClient& wrapper, std::string_view name,
                                      std::string_view channelId, std::string_view messageId,
                                      std::string_view fromUserId = {});
};

}  // namespace Game
