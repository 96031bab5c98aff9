#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "services/signin/sign_in_platform.h"
#include "ui/framework/windows/platform_sheet_window.h"

namespace Engine {
class Text;
}  // namespace Engine

namespace Game {

/// What one sign-in sheet offers.
struct SignInSheet {
    std::string Platform;
    std::vector<Services::SignInSheetAccount> Accounts;
};

/// The test sign-in's sheet: the platform's name, its test accounts, and Cancel. A choice is an account's key, or
/// nothing for Cancel.
class SignInSheetWindow final : public PlatformSheetWindow<SignInSheetWindow, SignInSheet, std::optional<std::string>>,
                                public Services::ISignInSheet {
public:
    static constexpr size_t AccountCount = 3;

    using Answer = Services::ISignInSheet::Answer;
    using PlatformSheetWindow::Show;

    SignInSheetWindow() : PlatformSheetWindow(std::nullopt) {}

    void Describe(Fields& fields) override;
    void Initialize() override;

    void Show(const Services::SignInSheetRequest& request, Answer answer) override;

    /// The platform of the sheet on the screen; empty between sheets.
    std::string_view GetShownPlatform() const;

protected:
    void ShowSheet(const SignInSheet& sheet) override;

private:
    // Designer settings

    Engine::Text* _platform = nullptr;
    std::array<UIButton2022*, AccountCount> _accountButtons{};
    std::array<Engine::Text*, AccountCount> _accountNames{};
    UIButton2022* _cancelButton = nullptr;
};

}  // namespace Game
