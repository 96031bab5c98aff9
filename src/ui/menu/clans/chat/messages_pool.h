#pragma once

#include "backend/records/chat_message_description.h"
#include "core/prelude.h"
#include "ui/menu/clans/chat/need_help_message_item.h"
#include "ui/menu/clans/chat/request_enter_message_item.h"
#include "ui/menu/clans/chat/service_message_item.h"
#include "ui/menu/clans/chat/text_message_item.h"

namespace Game {

class MessageItem;

/// The chat's rows, a pool for each kind of message.
class MessagesPool final : public Service {
public:
    /// A row of the message's kind, showing it under the parent. Throws for a kind that has no row.
    MessageItem& Spawn(SceneObject* parent, const ChatMessagePtr& message);
    /// Back to the pool of the row's kind.
    void Despawn(MessageItem& item);

private:
    Inject<ServiceMessageItem::Pool> _serviceMessageItemPool;
    Inject<TextMessageItem::Pool> _textMessageItemPool;
    Inject<NeedHelpMessageItem::Pool> _needHelpMessageItemPool;
    Inject<RequestEnterMessageItem::Pool> _requestEnterMessageItemPool;
};

}  // namespace Game
