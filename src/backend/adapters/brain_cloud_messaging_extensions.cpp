#include "backend/adapters/brain_cloud_messaging_extensions.h"

#include "backend/adapters/backend_call.h"

namespace Game {

Promise<> BrainCloudMessagingExtensions::MessagesMarkAsReadPromise(Services::IBackendClient& wrapper,
                                                                   std::string_view messageId) {
    Promise<std::string> reply;
    wrapper.Call("messaging/mark_read",
                 Json::Object({{"msgbox", InboxMessageBox}, {"msgIds", Json::Array({Json(messageId)})}}),
                 BackendCall::Settle(reply));
    return BackendCall::Read(reply, [](const std::string&) {});
}

Promise<std::string> BrainCloudMessagingExtensions::MessagingGetMessagesCountPromise(
    Services::IBackendClient& wrapper) {
    Promise<std::string> reply;
    wrapper.Call("messaging/counts", Json::Object(), BackendCall::Settle(reply));
    return reply;
}

}  // namespace Game
