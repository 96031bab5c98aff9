/*
 * Keeps the queue of menu tips and shows the front one when no tip window is up. A tip stays
 * queued while it shows; the window's completion signal removes it and brings up the next.
 */
#include "ui/menu/tutorial/menu_tutorial_manager.h"

#include <algorithm>

#include "engine/container/signal_bus.h"
#include "ui/framework/windows/window_manager.h"
#include "ui/menu/tutorial/menu_tutorial_window.h"

namespace Game {

void MenuTutorialManager::Initialize() {
    _signalBus->Subscribe(this, &MenuTutorialManager::OnTutorialComplete);
}

void MenuTutorialManager::Dispose() {
    _signalBus->Unsubscribe<TutorialCompleteSignal>(this);
}

void MenuTutorialManager::AddTutorialToOrder(std::shared_ptr<MenuTutorialWindowParams> params) {
    const bool isQueued = std::ranges::any_of(
        _tutorialsOrder, [&](const auto& queued) { return queued->IdTutorial == params->IdTutorial; });
    if (!isQueued) {
        // The new tip goes ahead even of the one on screen: with A showing, adding B and then C
        // gives C, B, A, and C follows A.
        _tutorialsOrder.insert(_tutorialsOrder.begin(), std::move(params));
    }
    ShowTutorial();
}

void MenuTutorialManager::ShowTutorial() {
    if (_tutorialsOrder.empty() || _windowManager->IsShowingWindow<MenuTutorialWindow>()) {
        return;
    }
    _windowManager->Show<MenuTutorialWindow>({_tutorialsOrder.front()});
}

void MenuTutorialManager::OnTutorialComplete(const TutorialCompleteSignal& signal) {
    // Matched by pointer, because the finished tip need not be at the front any more.
    std::erase_if(_tutorialsOrder, [&](const auto& queued) { return queued.get() == signal.TutorialWindowParams; });
    ShowTutorial();
}

}  // namespace Game
