/*
 * Sends the Escape key and the back signal down one path. Open windows get the press first, and
 * only if none takes it does the game state decide between the quit dialog, the pause window and
 * doing nothing. Among windows, one that refuses to close stops the search, then the general, the
 * menu and the level managers are tried in that order. The menu and level managers come from
 * mirrors and may be null, so they are checked before use.
 */
#include "ui/level/pause/back_button_handler.h"

#include "core/logging/log.h"
#include "engine/container/signal_bus.h"
#include "engine/input/input.h"
#include "engine/runtime/runtime.h"
#include "level/states/game_manager.h"
#include "ui/framework/dialogs/fast_message_window.h"
#include "ui/framework/dialogs/generic_dialog_window.h"
#include "ui/framework/windows/window_manager_mirrors.h"
#include "ui/framework/windows/window_queue_manager.h"
#include "ui/level/pause/pause_window.h"

namespace Game {

void BackButtonHandler::Initialize() {
    _signalBus->Subscribe<BackButtonPressedSignal>(this, &BackButtonHandler::OnBackButtonClick);
}

void BackButtonHandler::Dispose() {
    _signalBus->Unsubscribe<BackButtonPressedSignal>(this);
}

void BackButtonHandler::Tick() {
    if (Input::WasPressed(Key::Escape)) {
        OnBackButtonClick();
    }
}

void BackButtonHandler::OnBackButtonClick() {
    if (TryCloseWindow()) {
        return;
    }
    const GameState state = _gameManager->GetCurrentState();
    if (state == GameState::Menu) {
        ShowQuitDialog();
        return;
    }
    GameWindowManager* levelManager = _gameWindowManagerMirror->GetManager();
    // Without a level manager there is nothing to show the pause window with, so the press is
    // dropped, as it is in other states.
    if ((state == GameState::PreGameplay || state == GameState::Gameplay) && levelManager) {
        levelManager->Show<PauseWindow>();
    }
}

// True means that the press is used up, not that a window closed. This keeps a refused press from
// opening the quit dialog or the pause window.
bool BackButtonHandler::TryCloseWindow() {
    if (IsHeldByTopWindow()) {
        return true;
    }
    if (_windowManager->IsShowingAny() && TryCloseCurrentWindow(*_windowManager)) {
        return true;
    }
    // Reached with windows showing only when the general manager had no last opened window to
    // offer. That is remembered, so the press still counts as used if no later manager takes it.
    bool wasShowing = _windowManager->IsShowingAny();
    if (MenuWindowManager* menuManager = _menuWindowManagerMirror->GetManager();
        menuManager && menuManager->IsShowingAny()) {
        if (TryCloseCurrentWindow(*menuManager)) {
            return true;
        }
        wasShowing = true;
    }
    if (GameWindowManager* levelManager = _gameWindowManagerMirror->GetManager();
        levelManager && levelManager->IsShowingAny()) {
        TryCloseCurrentWindow(*levelManager);
        // The result of the attempt doesn't matter here: a level window in sight uses up the press
        // either way.
        return true;
    }
    return wasShowing;
}

// Walks from the newest entry back and lets the first showing window that is not a toast decide.
// With a pause window, a dialog and a toast queued in that order, the toast is skipped and the
// dialog answers; the pause window is not asked.
bool BackButtonHandler::IsHeldByTopWindow() const {
    const std::vector<WindowData>& queue = _windowQueueManager->WindowQueue();
    for (auto entry = queue.rbegin(); entry != queue.rend(); ++entry) {
        // A toast lies over the windows without taking their input.
        if (IWindow* window = entry->Window.Get();
            window && window->IsShowing() && !dynamic_cast<FastMessageWindow*>(window)) {
            return !window->CanBeClosed();
        }
    }
    return false;
}

bool BackButtonHandler::TryCloseCurrentWindow(WindowManager& manager) {
    IWindow* window = manager.GetLastOpenedWindow();
    if (!window) {
        return false;
    }
    // The window may belong to another manager: that one asks it and hides it, so that it is really closed.
    WindowManager& owner = FindOwner(*window, manager);
    // The owner's answer comes before the hiding: on a refusal the window stays open, yet the
    // method still returns true because a window was there.
    if (owner.OnBackButton(*window)) {
        owner.Hide(*window);
    }
    return true;
}

// The dialog goes through the general window manager. Its texts are localization keys, and the yes
// button alone carries an action.
void BackButtonHandler::ShowQuitDialog() {
    GenericDialogWindow::WindowParams params{
        .HeaderText = "ui.window.exit.header",
        .DescriptionText = "ui.window.exit.description",
        .LocalizeText = true,
        .AllowCloseButton = true,
        .Buttons = {{.Text = "ui.common.no", .LocalizeText = true, .State = ButtonState::Red},
                    {.ClickAction =
                         [] {
                             Log::Trace(GameLogTag::UI, "BackButtonHandler: the player quits the game");
                             Runtime::RequestQuit();
                         },
                     .Text = "ui.common.yes",
                     .LocalizeText = true}}};
    _windowManager->Show<GenericDialogWindow>({std::move(params)});
}

WindowManager& BackButtonHandler::FindOwner(const IWindow& window, WindowManager& asked) const {
    // The casts bring three manager types to one base so that they fit one list. A mirror without
    // a manager adds a null, which the loop skips.
    for (WindowManager* manager : {static_cast<WindowManager*>(_windowManager.Get()),
                                   static_cast<WindowManager*>(_menuWindowManagerMirror->GetManager()),
                                   static_cast<WindowManager*>(_gameWindowManagerMirror->GetManager())}) {
        if (manager && manager->IsRegistered(window)) {
            return *manager;
        }
    }
    return asked;
}

}  // namespace Game
