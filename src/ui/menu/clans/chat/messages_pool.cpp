/*
 * Routes each chat row to one of four typed pools by the kind of its message. Spawn reads the kind
 * from the message, Despawn from the type the row recorded in Reinitialize, so a row returns to
 * the pool it came from even if its message is already gone.
 */
#include "ui/menu/clans/chat/messages_pool.h"

#include "engine/data/format.h"

namespace Game {

namespace {

/// A kind of message that has no row yet.
[[noreturn]] void ThrowUnknown(std::string_view format, EChatMessageType type) {
    throw std::logic_error(Format(format, static_cast<int>(type)));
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
    // Reached only by a type outside the four cases, since each of them returns. A new kind needs
    // a case both here and in Despawn.
    ThrowUnknown("[MessagesPool] Spawn message type {0} non implemented", type);
}

void MessagesPool::Despawn(MessageItem& item) {
    const EChatMessageType type = item.GetMessageType();
    switch (type) {
        case EChatMessageType::Service:
            // The cast is unchecked and rests on the recorded type matching the row's class, which
            // holds as long as rows are spawned through Spawn above.
            return _serviceMessageItemPool->Despawn(static_cast<ServiceMessageItem&>(item));
        case EChatMessageType::Text:
            return _textMessageItemPool->Despawn(static_cast<TextMessageItem&>(item));
        case EChatMessageType::RequestHelp:
            return _needHelpMessageItemPool->Despawn(static_cast<NeedHelpMessageItem&>(item));
        case EChatMessageType::RequestJoin:
            return _requestEnterMessageItemPool->Despawn(static_cast<RequestEnterMessageItem&>(item));
    }
    ThrowUnknown("[MessagesPool] Despawn message type {0} non implemented", type);
}

}  // namespace Game
