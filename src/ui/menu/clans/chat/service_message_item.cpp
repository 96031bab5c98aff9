/*
 * Turns a notice about the team into one line of text. Reinitialize keeps the message under its
 * own type, SetState asks KeyAndName for the localization key and the name that fit the kind of
 * notice, and the localized text goes to the label. Localize runs the same step again, so the line
 * follows the language. The row shows no author and no age, and leaves the base's UpdateTimer as
 * it is.
 */
#include "ui/menu/clans/chat/service_message_item.h"

#include "core/localization/localization_system.h"
#include "engine/data/fields.h"
#include "engine/scene/component_type.h"
#include "engine/text/text.h"

namespace Game {

namespace {

const ComponentType<ServiceMessageItem> serviceMessageItemType;

// A missing key gives an empty string, so a notice without that entry is still shown, with no name
// in it.
std::string CustomText(const ChatMessageService& message, const std::string& key) {
    const auto value = message.custom_data.find(key);
    return value == message.custom_data.end() ? "" : value->second.ToText();
}

}  // namespace

void ServiceMessageItem::Describe(Fields& fields) {
    MessageItem::Describe(fields);
    fields("Message", _message);
    fields("CreateLocKey", _createLocKey);
    fields("OwnerChangeLocKey", _ownerChangeLocKey);
    fields("JoinLocKey", _joinLocKey);
    fields("LeaveLocKey", _leaveLocKey);
    fields("BanLocKey", _banLocKey);
}

void ServiceMessageItem::Construct() {
    // The names in a notice are the players' own, shown as they are.
    _message->SetMarkup(false);
}

const std::string& ServiceMessageItem::GetText() const {
    return _message->GetText();
}

void ServiceMessageItem::Reinitialize(SceneObject* parent, ChatMessagePtr message) {
    MessageItem::Reinitialize(parent, message);
    _serviceMessage = std::dynamic_pointer_cast<ChatMessageService>(message);
    SetState();
}

void ServiceMessageItem::Despawned() {
    // Cleared with the base's message, so that an idle row does not keep the notice alive and a
    // later Localize finds nothing to write.
    _serviceMessage.reset();
    MessageItem::Despawned();
}

void ServiceMessageItem::SetState() {
    if (!_serviceMessage) {
        return;
    }
    const auto [key, name] = KeyAndName();
    if (key) {
        _message->SetText(_localizationSystem->_(*key, {name}));
    }
}

// Requires a notice to be set, which SetState checks. The key is returned as a pointer to one of
// the row's own fields, which lets null stand for "no text for this kind".
std::pair<const std::string*, std::string> ServiceMessageItem::KeyAndName() const {
    const ChatMessageService& message = *_serviceMessage;
    switch (message.service_type) {
        case EServiceChatMessageType::TeamCreate:
            return {&_createLocKey, message.user_info.name};
        case EServiceChatMessageType::UserJoin:
            return {&_joinLocKey, message.user_info.name};
        case EServiceChatMessageType::UserLeave:
            return {&_leaveLocKey, message.user_info.name};
        case EServiceChatMessageType::OwnerChanged:
            // Here the name to tell is not that of the message's user but one carried in the
            // custom data. A ban whose "bannedUserName" is "Fox" gives the ban key with "Fox".
            return {&_ownerChangeLocKey, CustomText(message, "newOwnerName")};
        case EServiceChatMessageType::UserBanned:
            return {&_banLocKey, CustomText(message, "bannedUserName")};
    }
    return {nullptr, ""};
}

void ServiceMessageItem::Localize() {
    // Does nothing on an idle row, because SetState returns without a notice.
    SetState();
}

}  // namespace Game
