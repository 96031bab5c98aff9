#pragma once

#include "core/prelude.h"

namespace Game {

class GameManager;
class GameWindowManagerMirror;
class IWindow;
class MenuWindowManagerMirror;
class WindowManager;
class WindowQueueManager;

/// Handled like the back key.
struct BackButtonPressedSignal {};

/// Turns the back key into closing the newest window, asking whether to quit in the menu, or pausing the level.
class BackButtonHandler final : public Service, public IInitializable, public ITickable, public IDisposable {
public:
    void OnBackButtonClick();
    /// Whether the key went to a window, even one that refused to close.
    bool TryCloseWindow();
    /// Whether the manager had a window that may be closed; it is closed when it accepts the key.
    bool TryCloseCurrentWindow(WindowManager& manager);
    /// Asks whether to quit the game; yes quits.
    void ShowQuitDialog();

    void Initialize() override;
    void Tick() override;
    void Dispose() override;

private:
    /// The newest window in sight may not be closed, so the key stays with it: the windows beneath it, which the
    /// player cannot reach, keep their place, and the dialog its question.
    bool IsHeldByTopWindow() const;
    /// The manager that has the window registered, or else the one asked.
    WindowManager& FindOwner(const IWindow& window, WindowManager& asked) const;

    Inject<SignalBus> _signalBus;
    Inject<WindowManager> _windowManager;
    Inject<MenuWindowManagerMirror> _menuWindowManagerMirror;
    Inject<GameWindowManagerMirror> _gameWindowManagerMirror;
    Inject<GameManager> _gameManager;
    Inject<WindowQueueManager> _windowQueueManager;
};

}  // namespace Game
