#include "ui/level/bars/tapable_bar_manager.h"

#include "engine/container/signal_bus.h"
#include "level/feedback/tap_bar_signals.h"

namespace Game {

void TapableBarManager::Initialize() {
    _signalBus->Subscribe(this, &TapableBarManager::OnStarted);
    _signalBus->Subscribe(this, &TapableBarManager::OnUpdated);
    _signalBus->Subscribe(this, &TapableBarManager::OnStoped);
}

void TapableBarManager::Dispose() {
    _signalBus->Unsubscribe(this, &TapableBarManager::OnStarted);
    _signalBus->Unsubscribe(this, &TapableBarManager::OnUpdated);
    _signalBus->Unsubscribe(this, &TapableBarManager::OnStoped);
}

TapableBar* TapableBarManager::FindBar(const BaseState* state) const {
    const auto found = _currentBars.find(state);
    return found != _currentBars.end() ? found->second : nullptr;
}

void TapableBarManager::OnStarted(const TapableBarStartedSignal& signal) {
    if (signal.ManyInteractState == nullptr || _currentBars.contains(signal.ManyInteractState)) {
        return;
    }
    _currentBars[signal.ManyInteractState] =
        &_tapableBarPool->Spawn(signal.ManyInteractState, signal.Value, signal.MaxValue);
}

void TapableBarManager::OnUpdated(const TapableBarUpdatedSignal& signal) {
    if (TapableBar* bar = FindBar(signal.ManyInteractState)) {
        bar->SetProgress(signal.Value);
    }
}

void TapableBarManager::OnStoped(const TapableBarStopedSignal& signal) {
    TapableBar* bar = FindBar(signal.ManyInteractState);
    if (bar == nullptr) {
        return;
    }
    _currentBars.erase(signal.ManyInteractState);
    _tapableBarPool->Despawn(*bar);
}

}  // namespace Game
