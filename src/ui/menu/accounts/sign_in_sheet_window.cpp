/*
 * Shows a platform's test accounts on a fixed row of buttons and turns a tap into an account key,
 * or into nothing for Cancel. Show copies the request into a SignInSheet and passes it to Ask with
 * the caller's answer; ShowSheet fills the widgets, and the buttons report through Choose.
 */
#include "ui/menu/accounts/sign_in_sheet_window.h"

#include "engine/data/fields.h"
#include "engine/data/format.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"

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

void SignInSheetWindow::Initialize() {
    BaseWindow::Initialize();
    for (size_t index = 0; index < AccountCount; ++index) {
        AddChoiceButton(*_accountButtons[index], [this, index] {
            // The buttons are wired once but the sheets change, so the account is looked up at the
            // tap. With no sheet shown, or no account at this index, the tap does nothing.
            const SignInSheet* sheet = GetShownSheet();
            if (sheet && index < sheet->Accounts.size()) {
                Choose(std::string(sheet->Accounts[index].Key));
            }
        });
    }
    AddChoiceButton(*_cancelButton, [this] { Choose(std::nullopt); });
}

void SignInSheetWindow::Show(const Services::SignInSheetRequest& request, Answer answer) {
    Ask({.Platform = request.Platform, .Accounts = {request.Accounts.begin(), request.Accounts.end()}},
        std::move(answer));
}

std::string_view SignInSheetWindow::GetShownPlatform() const {
    const SignInSheet* sheet = GetShownSheet();
    return sheet ? std::string_view(sheet->Platform) : std::string_view();
}

void SignInSheetWindow::ShowSheet(const SignInSheet& sheet) {
    _platform->SetText(sheet.Platform == "Google" ? "Google Play" : sheet.Platform);
    for (size_t index = 0; index < AccountCount; ++index) {
        const bool isOffered = index < sheet.Accounts.size();
        // With two accounts the third button is hidden; an account past the third gets no button.
        _accountButtons[index]->Object().SetActive(isOffered);
        if (isOffered) {
            _accountNames[index]->SetText(std::string(sheet.Accounts[index].Name));
        }
    }
}

}  // namespace Game
