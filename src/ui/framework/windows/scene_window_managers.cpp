/*
 * Each scene manager sends itself in a register signal when it starts, and sends the same signal
 * without a manager when it ends.
 */
#include "engine/container/signal_bus.h"
#include "ui/framework/windows/game_window_manager.h"
#include "ui/framework/windows/menu_window_manager.h"
#include "ui/framework/windows/window_signals.h"

namespace Game {

void GameWindowManager::Initialize() {
    // The base subscribes first, so the manager already follows its signals when listeners learn
    // of it.
    WindowManager::Initialize();
    _signalBus->Fire(GameWindowRegisterSignal{this});
}

void GameWindowManager::Dispose() {
    WindowManager::Dispose();
    _signalBus->Fire(GameWindowRegisterSignal{});
}

void MenuWindowManager::Initialize() {
    WindowManager::Initialize();
    _signalBus->Fire(MenuWindowRegisterSignal{this});
}

void MenuWindowManager::Dispose() {
    WindowManager::Dispose();
    _signalBus->Fire(MenuWindowRegisterSignal{});
}

}  // namespace Game
