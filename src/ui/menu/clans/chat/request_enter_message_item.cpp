/*
 * Shows a player's request to join the team, with a button to accept and one to reject. A click
 * disables both buttons and calls the clans service with the asking player's id. When the answer
 * is taken, the row does not despawn itself: it fires a delete signal with the message's id and
 * leaves the removal to whoever listens. The buttons are wired for the life of the object, not for
 * each spawn, so the click handlers return early on a row that has no message.
 */
#include "ui/menu/clans/chat/request_enter_message_item.h"

#include "backend/backend_signals.h"
#include "core/localization/localization_system.h"
#include "engine/container/signal_bus.h"
#include "engine/data/fields.h"
#include "engine/scene/component_type.h"
#include "engine/text/text.h"
#include "social/clans/clans_manager.h"
#include "ui/framework/dialogs/fast_message_window.h"
#include "ui/framework/widgets/buttons/ui_button_2022.h"
#include "ui/framework/windows/window_manager.h"

namespace Game {

namespace {

const ComponentType<RequestEnterMessageItem> requestEnterMessageItemType;

}  // namespace

void RequestEnterMessageItem::Describe(Fields& fields) {
    MessageItem::Describe(fields);
    fields("Header", _header);
    fields("AcceptButton", _acceptButton);
    fields("RejectButton", _rejectButton);
    // A localization key, not text: ShowHeader fills the player's name into it.
    fields("HeaderLocKey", _headerLocKey);
}

void RequestEnterMessageItem::Construct() {
    // The header contains a name the player chose, so markup in it must not be read.
    _header->SetMarkup(false);
    _acceptButton->onClick.Add(this, &RequestEnterMessageItem::OnAcceptClick);
    _rejectButton->onClick.Add(this, &RequestEnterMessageItem::OnRejectClick);
}

void RequestEnterMessageItem::Dispose() {
    // Undoes Construct, not a spawn: a row going back to its pool keeps its listeners.
    _acceptButton->onClick.Remove(this);
    _rejectButton->onClick.Remove(this);
}

void RequestEnterMessageItem::Reinitialize(SceneObject* parent, ChatMessagePtr message) {
    MessageItem::Reinitialize(parent, message);
    ShowHeader();
    // The previous request may have left the buttons disabled by a click, and a pooled row would
    // otherwise come back that way.
    SetButtonsInteractable(true);
}

void RequestEnterMessageItem::ShowHeader() {
    const std::string name = _messageDescription->User().name;
    // An empty name is replaced by the fallback, so the header never has a gap where the name
    // belongs.
    _header->SetText(_localizationSystem->_(_headerLocKey, {name.empty() ? std::string(UnknownAuthor) : name}));
}

const std::string& RequestEnterMessageItem::GetHeader() const {
    return _header->GetText();
}

bool RequestEnterMessageItem::AreButtonsInteractable() const {
    return _acceptButton->Interactable() && _rejectButton->Interactable();
}

void RequestEnterMessageItem::SetButtonsInteractable(bool isInteractable) {
    _acceptButton->SetInteractable(isInteractable);
    _rejectButton->SetInteractable(isInteractable);
}

void RequestEnterMessageItem::OnAcceptClick() {
    if (!_messageDescription) {
        return;
    }
    // Both go off together, so a request being accepted cannot be rejected meanwhile, nor accepted
    // twice.
    SetButtonsInteractable(false);
    // The row may show another request by the time the answer is taken.
    const std::string messageId = _messageDescription->Message().id;
    _clansManager->TeamJoinRequestAccept(_messageDescription->User().id)
        .Then(this,
              [this, messageId](bool isJoined) {
                  // The call can succeed and still say that the player did not join; the row then
                  // stays and a message window opens. A failed call reaches neither branch.
                  if (isJoined) {
                      RemoveRow(messageId);
                  } else {
                      _windowManager->Show<FastMessageWindow>({std::string("ui.support_error")});
                  }
              })
        .IgnoreRejection();
}

void RequestEnterMessageItem::OnRejectClick() {
    if (!_messageDescription) {
        return;
    }
    SetButtonsInteractable(false);
    // Copied for the callback, as in OnAcceptClick: by then the row's own message may be another
    // or none.
    const std::string messageId = _messageDescription->Message().id;
    _clansManager->TeamJoinRequestReject(_messageDescription->User().id)
        .Then(this, [this, messageId] { RemoveRow(messageId); })
        .IgnoreRejection();
}

void RequestEnterMessageItem::RemoveRow(const std::string& messageId) {
    _signalBus->Fire(ChatMessageDeleteSignal{messageId});
}

void RequestEnterMessageItem::Localize() {
    if (_messageDescription) {
        // Only the header is rewritten. The buttons keep their state, so a language change does
        // not enable them while an answer is on its way.
        ShowHeader();
    }
}

}  // namespace Game
