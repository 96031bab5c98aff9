/*
 * Takes one line of chat text and hands it to the clans manager. The send button and the text
 * field's submit both end in OnSendClick, and sending and cancelling both close through HideSelf.
 * The window is reused between showings, so its state is reset when it is shown, not when it
 * hides.
 */
#include "ui/menu/clans/chat/chat_input_window.h"

#include "engine/data/fields.h"
#include "engine/data/strings.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text_field.h"
#include "social/clans/clans_manager.h"
#include "ui/framework/widgets/buttons/ui_button_2022.h"
#include "ui/framework/windows/menu_window_manager.h"

namespace Game {

const ComponentType<ChatInputWindow> chatInputWindowType;

void ChatInputWindow::Describe(Fields& fields) {
    BaseWindow::Describe(fields);
    fields("SendButton", _sendButton);
    fields("CancelButton", _cancelButton);
    fields("InputText", _inputText);
}

void ChatInputWindow::SubConstruct() {
    // A window of the whole run, which takes the menu's manager at its first show.
    _windowManager->RegisterWindow(*this);
}

void ChatInputWindow::Initialize() {
    BaseWindow::Initialize();
    _sendButton->onClick.Add(this, &ChatInputWindow::OnSendClick);
    _cancelButton->onClick.Add(this, &ChatInputWindow::OnCancelClick);
    _inputText->OnSubmit.Add(this, [this](const std::string&) { OnSendClick(); });
}

void ChatInputWindow::Dispose() {
    BaseWindow::Dispose();
    _sendButton->onClick.Remove(this);
    _cancelButton->onClick.Remove(this);
    // Removal goes by owner, so the lambda added in Initialize needs no handle of its own.
    _inputText->OnSubmit.Remove(this);
}

void ChatInputWindow::OnShowBegin(const WindowArgs& args) {
    BaseWindow::OnShowBegin(args);
    // Cancelling leaves the typed text in the field; it is cleared here for the next showing.
    _inputText->SetText("");
    _inputText->Focus();
    // Over the clan window that it is typed for.
    Object().SetAsLastSibling();
}

void ChatInputWindow::OnSendClick() {
    const std::string text = _inputText->GetText();
    HideSelf();
    // Only the test is trimmed: a line of spaces just closes the window, while " hi " is posted
    // with its spaces.
    if (!Engine::Trim(text).empty()) {
        _clansManager->ChatSendTextMessage(text).IgnoreRejection();
    }
}

void ChatInputWindow::OnCancelClick() {
    HideSelf();
}

void ChatInputWindow::HideSelf() {
    if (MenuWindowManager* manager = _menuWindowManager.Get()) {
        manager->Hide(*this);
    }
}

}  // namespace Game
