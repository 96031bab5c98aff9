#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "engine/scene/scenes.h"
#include "ui/framework/widgets/buttons/ui_button_2022.h"
#include "ui/framework/windows/base_window.h"
#include "ui/framework/windows/window_manager.h"

namespace Game {

/// The sheet of a test service, drawn by the game over everything in place of a platform's own, with the stamp that
/// marks it as a test: what the sheet asks, and its choice buttons. Every sheet is answered exactly once: the cross,
/// the back key and a window manager that hides everything answer Cancel. Sheets asked for while one shows wait their
/// turn.
///
/// A subclass names itself, what one sheet holds and what it answers, fills the window in `ShowSheet` and adds its
/// buttons in `Initialize`:
///
///     class StoreSheetWindow final : public PlatformSheetWindow<StoreSheetWindow, StoreSheetRequest, StoreSheetChoice>
template <class TWindow, class TSheet, class TChoice>
class PlatformSheetWindow : public BaseWindow {
public:
    using Answer = std::function<void(TChoice choice)>;

    using BaseWindow::Show;

    void Dispose() override {
        BaseWindow::Dispose();
        for (UIButton2022* button : _choiceButtons) {
            button->onClick.Remove(this);
        }
    }

    /// What the buttons do, and the script's command through them.
    void Choose(TChoice choice) {
        if (!GetShownSheet()) {
            return;
        }
        _choice = std::move(choice);
        SetButtonsInteractable(false);
        _windowManager->Hide(*this);
    }
    void OnCloseClick() override { Choose(_cancel); }

    /// The sheet on the screen; none between sheets.
    const TSheet* GetShownSheet() const {
        return IsShowing() && !_isAnswered && !_sheets.empty() ? &_sheets.front().Sheet : nullptr;
    }
    /// A sheet waits for its answer, and has come fully into view.
    bool IsSettled() const { return _isShowComplete && GetShownSheet(); }
    /// The window of the scenes now loaded, while it is settled; what the script's command waits for.
    static BaseWindow* FindSettled() {
        TWindow* window = Scenes::FindComponent<TWindow>();
        return window && window->IsSettled() ? window : nullptr;
    }

protected:
    explicit PlatformSheetWindow(TChoice cancel) : _cancel(std::move(cancel)), _choice(_cancel) {}

    /// Puts a sheet in line, and shows it at once if none is on the screen.
    void Ask(TSheet sheet, Answer answer) {
        _sheets.push_back({.Sheet = std::move(sheet), .OnAnswer = std::move(answer)});
        if (_sheets.size() == 1 && !IsShowing()) {
            _windowManager->template Show<TWindow>();
        }
    }

    /// Fills the window with the sheet that is about to show.
    virtual void ShowSheet(const TSheet& sheet) = 0;

    /// Makes a button of the sheet answer through `onClick`; once a choice is made, no button takes taps.
    void AddChoiceButton(UIButton2022& button, std::function<void()> onClick) {
        button.onClick.Add(this, std::move(onClick));
        _choiceButtons.push_back(&button);
    }

    void OnShowBegin(const WindowArgs& args) override {
        BaseWindow::OnShowBegin(args);
        _isAnswered = false;
        _isShowComplete = false;
        _choice = _cancel;
        ShowSheet(_sheets.front().Sheet);
        SetButtonsInteractable(true);
    }
    void OnShowComplete() override { _isShowComplete = true; }

    void OnHideBegin() override {
        BaseWindow::OnHideBegin();
        _isShowComplete = false;
        if (_isAnswered || _sheets.empty()) {
            return;
        }
        // Whatever hides the sheet answers it, once: a choice, or Cancel for the cross, the back key or a hide of all.
        _isAnswered = true;
        const Waiting answered = std::move(_sheets.front());
        _sheets.pop_front();
        answered.OnAnswer(_choice);
    }

    void OnHideComplete() override {
        BaseWindow::OnHideComplete();
        if (!_sheets.empty()) {
            _windowManager->template Show<TWindow>();
        }
    }

private:
    struct Waiting {
        TSheet Sheet;
        Answer OnAnswer;
    };

    void SubConstruct() { _windowManager->RegisterWindow(*this); }

    void SetButtonsInteractable(bool isInteractable) {
        for (UIButton2022* button : _choiceButtons) {
            button->SetInteractable(isInteractable);
        }
    }

    const TChoice _cancel;
    std::deque<Waiting> _sheets;
    /// The sheet on the screen is answered, or is being.
    bool _isAnswered = true;
    bool _isShowComplete = false;
    TChoice _choice;
    std::vector<UIButton2022*> _choiceButtons;

    InjectStep _subConstruct{this, &PlatformSheetWindow::SubConstruct};
};

}  // namespace Game
