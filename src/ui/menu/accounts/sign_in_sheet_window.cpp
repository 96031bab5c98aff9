#include "ui/menu/accounts/sign_in_sheet_window.h"

#include "engine/data/fields.h"
#include "engine/data/format.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
#include "ui/framework/widgets/buttons/ui_button_2022.h"
#include "ui/framework/windows/window_manager.h"

namespace Game {

const ComponentType<SignInSheetWindow> signInSheetWindowType;

void SignInSheetWindow::Describe(Fields& fields) {
    BaseWindow::Describe(fields);
    fields("Platform", _platform);
    for (size_t index = 0; index < AccountCount; ++index) {
        fields(Format("AccountButton{0}", index + 1), _accountButtons[index]);
        fields(Format("AccountName{0}", index + 1), _accountNames[index]);
    }
    fields("CancelButton", _cancelButton);
}

void SignInSheetWindow::SubConstruct() {
    _windowManager->RegisterWindow(*this);
}

void SignInSheetWindow::Initialize() {
    BaseWindow::Initialize();
    for (size_t index = 0; index < AccountCount; ++index) {
        _accountButtons[index]->onClick.Add(this, [this, index] {
            if (!_sheets.empty() && index < _sheets.front().Accounts.size()) {
                Choose(std::string(_sheets.front().Accounts[index].Key));
            }
        });
    }
    _cancelButton->onClick.Add(this, [this] { Choose(std::nullopt); });
}

void SignInSheetWindow::Dispose() {
    BaseWindow::Dispose();
    for (UIButton2022* button : _accountButtons) {
        button->onClick.Remove(this);
    }
    _cancelButton->onClick.Remove(this);
}

void SignInSheetWindow::Show(const Services::SignInSheetRequest& request, Answer answer) {
    _sheets.push_back({.Platform = request.Platform,
                       .Accounts = {request.Accounts.begin(), request.Accounts.end()},
                       .OnAnswer = std::move(answer)});
    if (_sheets.size() == 1 && !IsShowing()) {
        _windowManager->Show<SignInSheetWindow>();
    }
}

std::string_view SignInSheetWindow::GetShownPlatform() const {
    return IsShowing() && !_isAnswered && !_sheets.empty() ? std::string_view(_sheets.front().Platform)
                                                           : std::string_view();
}

void SignInSheetWindow::OnShowBegin(const WindowArgs& args) {
    BaseWindow::OnShowBegin(args);
    _isAnswered = false;
    _isShowComplete = false;
    _choice.reset();
    const Sheet& sheet = _sheets.front();
    _platform->SetText(sheet.Platform == "Google" ? "Google Play" : sheet.Platform);
    for (size_t index = 0; index < AccountCount; ++index) {
        const bool isOffered = index < sheet.Accounts.size();
        _accountButtons[index]->Object().SetActive(isOffered);
        if (isOffered) {
            _accountNames[index]->SetText(std::string(sheet.Accounts[index].Name));
        }
    }
    SetButtonsInteractable(true);
}

void SignInSheetWindow::Choose(std::optional<std::string> account) {
    if (GetShownPlatform().empty()) {
        return;
    }
    _choice = std::move(account);
    SetButtonsInteractable(false);
    _windowManager->Hide(*this);
}

void SignInSheetWindow::OnHideBegin() {
    BaseWindow::OnHideBegin();
    _isShowComplete = false;
    if (_isAnswered || _sheets.empty()) {
        return;
    }
    // Whatever hides the sheet answers it, once: an account, or Cancel for the cross, the back key or a hide of all.
    _isAnswered = true;
    const Sheet answered = std::move(_sheets.front());
    _sheets.pop_front();
    answered.OnAnswer(_choice);
}

void SignInSheetWindow::OnHideComplete() {
    BaseWindow::OnHideComplete();
    if (!_sheets.empty()) {
        _windowManager->Show<SignInSheetWindow>();
    }
}

void SignInSheetWindow::SetButtonsInteractable(bool isInteractable) {
    for (UIButton2022* button : _accountButtons) {
        button->SetInteractable(isInteractable);
    }
    _cancelButton->SetInteractable(isInteractable);
}

}  // namespace Game
