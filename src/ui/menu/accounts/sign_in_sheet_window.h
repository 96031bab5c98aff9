#pragma once

#include <array>
#include <deque>

#include "services/signin/sign_in_platform.h"
#include "ui/framework/windows/base_window.h"

namespace Engine {
class Text;
}  // namespace Engine

namespace Game {

class UIButton2022;

/// The test sign-in's sheet, drawn by the game over everything in place of a platform's own: the platform's name, its
/// test accounts, and Cancel. Every sheet is answered exactly once: the cross, the back key and a window manager that
/// hides everything answer Cancel. Sheets asked for while one shows wait their turn.
class SignInSheetWindow final : public BaseWindow, public Services::ISignInSheet {
public:
    static constexpr size_t AccountCount = 3;

    using BaseWindow::Show;

    void Describe(Fields& fields) override;
    void Initialize() override;
    void Dispose() override;

    void Show(const Services::SignInSheetRequest& request, Answer answer) override;
    /// What the buttons do: an account's key, or nothing for Cancel.
    void Choose(std::optional<std::string> account);
    void OnCloseClick() override { Choose(std::nullopt); }

    /// The platform of the sheet on the screen; empty between sheets.
    std::string_view GetShownPlatform() const;
    /// A sheet waits for its answer, and has come fully into view.
    bool IsSettled() const { return _isShowComplete && !GetShownPlatform().empty(); }

protected:
    void OnShowBegin(const WindowArgs& args) override;
    void OnShowComplete() override { _isShowComplete = true; }
    void OnHideBegin() override;
    void OnHideComplete() override;

private:
    struct Sheet {
        std::string Platform;
        std::vector<Services::SignInSheetAccount> Accounts;
        Answer OnAnswer;
    };

    void SubConstruct();
    void SetButtonsInteractable(bool isInteractable);

    std::deque<Sheet> _sheets;
    bool _isAnswered = true;
    bool _isShowComplete = false;
    std::optional<std::string> _choice;

    // Designer settings

    Engine::Text* _platform = nullptr;
    std::array<UIButton2022*, AccountCount> _accountButtons{};
    std::array<Engine::Text*, AccountCount> _accountNames{};
    UIButton2022* _cancelButton = nullptr;

    InjectStep _subConstruct{this, &SignInSheetWindow::SubConstruct};
};

}  // namespace Game
