#include "ui/menu/clans/chat/messages_pool.h"

#include "engine/data/format.h"

namespace Game {

namespace {

[[noreturn]] void ThrowUnknown(std::string_view operation, EChatMessageType type) {
    throw std::logic_error(
        Format("[MessagesPool] {0} message type {1} non implemented", operation, static_cast<int>(type)));
}

}  // namespace

MessageItem& MessagesPool::Spawn(SceneObject* parent, const ChatMessagePtr& message) {
    const EChatMessageType type = message->Message().type;
    switch (type) {
        case EChatMessageType::Service:
            return _serviceMessageItemPool->Spawn(parent, message);
        case EChatMessageType::Text:
            return _textMessageItemPool->Spawn(parent, message);
        case EChatMessageType::RequestHelp:
            return _needHelpMessageItemPool->Spawn(parent, message);
        case EChatMessageType::RequestJoin:
            return _requestEnterMessageItemPool->Spawn(parent, message);
    }
    ThrowUnknown("Spawn", type);
}

void MessagesPool::Despawn(MessageItem& item) {
    const EChatMessageType type = item.GetMessageType();
    switch (type) {
        case EChatMessageType::Service:
            return _serviceMessageItemPool->Despawn(static_cast<ServiceMessageItem&>(item));
        case EChatMessageType::Text:
            return _textMessageItemPool->Despawn(static_cast<TextMessageItem&>(item));
        case EChatMessageType::RequestHelp:
            return _needHelpMessageItemPool->Despawn(static_cast<NeedHelpMessageItem&>(item));
        case EChatMessageType::RequestJoin:
            return _requestEnterMessageItemPool->Despawn(static_cast<RequestEnterMessageItem&>(item));
    }
    ThrowUnknown("Despawn", type);
}

}  // namespace Game
