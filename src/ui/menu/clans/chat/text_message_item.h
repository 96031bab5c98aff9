#pragma once

#include "engine/container/pool.h"
#include "ui/menu/clans/chat/message_item.h"

namespace Game {

struct NetworkTimeReloadedSignal;

/// One layout of a text row: the player's own lines sit apart from the others'.
struct TextMessageItemSettings : MessageLayout {
    Engine::Text* Text = nullptr;

    bool IsValid() const { return MessageLayout::IsValid() && Text; }
    void Describe(Fields& fields);
};

/// A line that a teammate, or the player, wrote in the chat: the author, how long ago, and the line as plain text.
class TextMessageItem final : public MessageItem {
public:
    using Pool = Engine::Pool<TextMessageItem, SceneObject*, ChatMessagePtr>;

    void Describe(Fields& fields) override;
    void Construct() override;

    void Reinitialize(SceneObject* parent, ChatMessagePtr message) override;
    void Despawned() override;
    void Localize() override;
    void UpdateTimer() override;

    MessageItemType CurrentType() const { return _currentType; }
    /// The layout on show; null while the row is idle.
    const TextMessageItemSettings* CurrentSettings() const { return _currentSettings; }

private:
    void SetState(const ChatMessagePtr& message);
    void OnNetworkTimeReloaded(const NetworkTimeReloadedSignal& signal);

    std::vector<TextMessageItemSettings> _itemSettings;
    MessageItemType _currentType = MessageItemType::OtherMessage;
    TextMessageItemSettings* _currentSettings = nullptr;
    std::shared_ptr<ChatMessageText> _textMessage;
};

}  // namespace Game
