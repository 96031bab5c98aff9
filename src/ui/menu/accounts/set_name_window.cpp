/*
 * Runs a name prompt from show to answer. A show stores the caller's parameters and fills the
 * field with the current user name. OK trims and measures the text, then hands it to the profile
 * manager and waits for the promise, while the close button ends the prompt at once. Both ways out
 * go through Report, which empties the stored callback. The OK button goes off at the click and
 * comes back when the attempt has ended, which keeps a second tap from starting another save.
 */
#include "ui/menu/accounts/set_name_window.h"

#include "core/logging/log.h"
#include "engine/data/fields.h"
#include "engine/data/strings.h"
#include "engine/data/utf8.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text_field.h"
#include "social/clans/clans_manager.h"
#include "social/profile/profile_manager.h"
#include "ui/framework/dialogs/fast_message_window.h"
#include "ui/framework/widgets/buttons/ui_button_2022.h"
#include "ui/framework/windows/menu_window_manager.h"
#include "ui/menu/accounts/name_character_filter.h"

namespace Game {

const ComponentType<SetNameWindow> setNameWindowType;

void SetNameWindow::Describe(Fields& fields) {
    BaseWindow::Describe(fields);
    fields("InputField", _inputField);
    fields("OkButton", _okButton);
    fields("ClearButton", _clearButton);
}

void SetNameWindow::Construct() {
    BaseWindow::Construct();
    // The back key would skip the close action and leave the caller's button disabled.
    _canBeClosed = false;
}

void SetNameWindow::SubConstruct() {
    if (MenuWindowManager* manager = _menuWindowManager.Get()) {
        manager->RegisterWindow(*this);
    }
}

void SetNameWindow::Initialize() {
    BaseWindow::Initialize();
    _okButton->onClick.Add(this, &SetNameWindow::OnOkClick);
    _clearButton->onClick.Add(this, &SetNameWindow::OnClearClick);
    _inputField->SetValidator(this, NameCharacterFilter(*_clansManager, *_windowManager));
}

void SetNameWindow::Dispose() {
    BaseWindow::Dispose();
    _okButton->onClick.Remove(this);
    _clearButton->onClick.Remove(this);
    _inputField->ClearValidator();
}

bool SetNameWindow::IsOkInteractable() const {
    return _okButton->Interactable();
}

void SetNameWindow::OnShowBegin(const WindowArgs& args) {
    BaseWindow::OnShowBegin(args);
    // The first argument must hold exactly a WindowParams: an empty list makes at() throw, and
    // another type makes any_cast throw.
    _currentParams = std::any_cast<WindowParams>(args.at(0));
    _inputField->SetText(_profileManager->GetUser().name);
    _okButton->SetInteractable(true);
    // Over the clan windows that ask for it, whatever the order in which the menu made them.
    Object().SetAsLastSibling();
}

void SetNameWindow::OnClearClick() {
    _inputField->SetText("");
}

void SetNameWindow::OnOkClick() {
    _okButton->SetInteractable(false);
    const std::string name = Engine::Trim(_inputField->GetText());
    // Written back so that the field shows what is measured and sent: " Ann " becomes "Ann".
    _inputField->SetText(name);
    // The length is counted in characters, not bytes. With a minimum of 3, a name of two Cyrillic
    // letters is refused although it takes four bytes, and a name of exactly 3 passes.
    if (static_cast<int>(Engine::Utf8::Length(name)) < _clansManager->GetSettings().MinClanOrUserNameLength) {
        _windowManager->Show<FastMessageWindow>({std::string("ui.common.error.min_name_length")});
        // No promise has started on this path, so no Finally would turn the button on again.
        _okButton->SetInteractable(true);
        return;
    }
    SetName(name);
}

void SetNameWindow::SetName(const std::string& name) {
    _profileManager->SetUsername(name)
        .Then(this,
              [this] {
                  // A player who closed the prompt during the save has already been answered with
                  // false.
                  if (IsShowing()) {
                      Report(true);
                  }
              })
        .Catch([this](const std::exception_ptr& error) {
            Log::TraceErrorFormat(GameLogTag::UI, "SetNameWindow: Can't set name: {0}", MessageOf(error));
            if (IsShowing()) {
                _windowManager->Show<FastMessageWindow>({std::string("ui.common.error.unknown")});
                Report(false);
            }
        })
        .Finally([this] {
            HideSelf();
            _okButton->SetInteractable(true);
        });
}

void SetNameWindow::OnCloseClick() {
    HideSelf();
    // Reported after the hide, as the caller may go on to show another window.
    Report(false);
    _okButton->SetInteractable(true);
}

void SetNameWindow::Report(bool isNameSet) {
    // Once only: a close while the name is still being saved must not report twice.
    if (const auto action = std::exchange(_currentParams.CloseAction, {})) {
        // The stored callback is already empty here, so an action that leads back into Report
        // finds nothing to run.
        action(isNameSet);
    }
}

void SetNameWindow::HideSelf() {
    if (MenuWindowManager* manager = _menuWindowManager.Get()) {
        manager->Hide(*this);
    }
}

}  // namespace Game
