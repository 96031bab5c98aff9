#pragma once

#include "engine/container/signal_bus.h"
#include "ui/framework/windows/game_window_manager.h"
#include "ui/framework/windows/menu_window_manager.h"
#include "ui/framework/windows/window_signals.h"

namespace Game {

/// Remembers the window manager of the current scene of one kind, so that the project's services can reach it.
template <class Manager, class RegisterSignal>
class WindowManagerMirror : public Service, public IInitializable, public IDisposable {
public:
    /// Null while no such scene runs.
    Manager* GetManager() const { return _windowManager.Get(); }

    void Initialize() override { _signalBus->Subscribe(this, &WindowManagerMirror::OnRegister); }
    void Dispose() override { _signalBus->Unsubscribe(this, &WindowManagerMirror::OnRegister); }

private:
    void OnRegister(const RegisterSignal& signal) { _windowManager = signal.WindowManager; }

    /// Held weakly, as the manager goes with its scene.
    Weak<Manager> _windowManager;

    Inject<SignalBus> _signalBus;
};

class GameWindowManagerMirror final : public WindowManagerMirror<GameWindowManager, GameWindowRegisterSignal> {};
class MenuWindowManagerMirror final : public WindowManagerMirror<MenuWindowManager, MenuWindowRegisterSignal> {};

}  // namespace Game
