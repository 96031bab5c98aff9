/*
 * Shows a message a player wrote, with its author and age, in one layout for the player's own
 * messages and another for teammates'. Reinitialize stores the message, picks a starting layout,
 * lets SetState fill the row and then subscribes to the reload of network time. Despawned undoes
 * this, so each spawn must be matched by a despawn before the row is used again. Localize goes
 * through SetState as well.
 */
#include "ui/menu/clans/chat/text_message_item.h"

#include "content/network/network_signals.h"
#include "engine/container/signal_bus.h"
#include "engine/data/fields.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"

namespace Game {

namespace {

const ComponentType<TextMessageItem> textMessageItemType;

constexpr std::string_view MissingText = "Message is missing";

}  // namespace

void TextMessageItemSettings::Describe(Fields& fields) {
    MessageLayout::Describe(fields);
    fields("Text", Text);
}

void TextMessageItem::Describe(Fields& fields) {
    MessageItem::Describe(fields);
    fields("ItemSettings", _itemSettings);
}

void TextMessageItem::Construct() {
    // Fails at construction rather than at the first message, so SetState can use every part of a
    // layout unchecked.
    if (!AreLayoutsValid(_itemSettings)) {
        throw std::runtime_error("TextMessageItem: every layout needs its content, name, time and text");
    }
    // What players write is shown as they wrote it, never read as markup.
    for (const TextMessageItemSettings& layout : _itemSettings) {
        layout.Name->SetMarkup(false);
        layout.Text->SetMarkup(false);
    }
}

void TextMessageItem::Reinitialize(SceneObject* parent, ChatMessagePtr message) {
    MessageItem::Reinitialize(parent, message);
    _currentType = MessageItemType::OtherMessage;
    // The teammate's layout is the fallback for SetState: it stays in use when no layout is made
    // for the player's own messages.
    _currentSettings = ChooseLayout(_itemSettings, _currentType, static_cast<TextMessageItemSettings*>(nullptr));
    SetState(message);
    _signalBus->Subscribe(this, &TextMessageItem::OnNetworkTimeReloaded);
}

void TextMessageItem::Despawned() {
    // An idle row has no age to correct, so it stops listening until its next spawn subscribes it
    // again.
    _signalBus->Unsubscribe<NetworkTimeReloadedSignal>(this);
    _currentSettings = nullptr;
    _textMessage.reset();
    MessageItem::Despawned();
}

void TextMessageItem::SetState(const ChatMessagePtr& message) {
    // A pooled row may still have the other layout on from its last message, so all are hidden
    // before one is shown.
    for (const TextMessageItemSettings& layout : _itemSettings) {
        layout.Content->SetActive(false);
    }
    _textMessage = std::dynamic_pointer_cast<ChatMessageText>(message);
    _currentType = IsOwnMessage() ? MessageItemType::MyMessage : MessageItemType::OtherMessage;
    _currentSettings = ChooseLayout(_itemSettings, _currentType, _currentSettings);
    if (!_currentSettings) {
        return;
    }
    _currentSettings->Name->SetText(AuthorName());
    UpdateTimer();
    // A message that is not of the text type still gets its row, with the author and age and a
    // fixed notice as its text.
    _currentSettings->Text->SetText(_textMessage ? _textMessage->text : std::string(MissingText));
    _currentSettings->Content->SetActive(true);
}

void TextMessageItem::UpdateTimer() {
    // Leaves an idle row alone, since both pointers are cleared on despawn.
    if (_currentSettings && _messageDescription) {
        _currentSettings->Time->SetText(GetTimeString(GetTime(_messageDescription->Message().created_at)));
    }
}

void TextMessageItem::OnNetworkTimeReloaded(const NetworkTimeReloadedSignal& /*signal*/) {
    // Ages written before the network time was known came from the device's clock; GetTime now
    // picks the network time if it is loaded, and the text is corrected.
    UpdateTimer();
}

void TextMessageItem::Localize() {
    if (_messageDescription) {
        SetState(_messageDescription);
    }
}

}  // namespace Game
