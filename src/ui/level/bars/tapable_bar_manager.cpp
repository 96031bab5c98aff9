/*
 * Keeps one pooled tap bar per state, from its start signal to its stop. The entry list records
 * which bar belongs to which state: the handlers look states up there, and both the stop handler
 * and Tick give bars back through Release. Updates for a state without a bar are dropped.
 */
#include "ui/level/bars/tapable_bar_manager.h"

#include <algorithm>

#include "engine/container/signal_bus.h"
#include "interactables/framework/base_state.h"
#include "level/feedback/tap_bar_signals.h"

namespace Game {

void TapableBarManager::Initialize() {
    _signalBus->Subscribe(this, &TapableBarManager::OnStarted);
    _signalBus->Subscribe(this, &TapableBarManager::OnUpdated);
    _signalBus->Subscribe(this, &TapableBarManager::OnStoped);
}

void TapableBarManager::Tick() {
    // Counts down because Release erases the entry, which shifts only those already visited.
    for (size_t index = _currentBars.size(); index-- > 0;) {
        if (!_currentBars[index].State) {
            Release(_currentBars.cbegin() + static_cast<std::ptrdiff_t>(index));
        }
    }
}

void TapableBarManager::Dispose() {
    _signalBus->Unsubscribe(this, &TapableBarManager::OnStarted);
    _signalBus->Unsubscribe(this, &TapableBarManager::OnUpdated);
    _signalBus->Unsubscribe(this, &TapableBarManager::OnStoped);
}

TapableBar* TapableBarManager::FindBar(const BaseState* state) const {
    const auto found = Find(state);
    return found != _currentBars.end() ? found->Bar : nullptr;
}

std::vector<TapableBarManager::Entry>::const_iterator TapableBarManager::Find(const BaseState* state) const {
    // A null state matches nothing, not even an entry whose state is gone.
    return std::ranges::find_if(_currentBars,
                                [state](const Entry& entry) { return state != nullptr && entry.State == state; });
}

void TapableBarManager::OnStarted(const TapableBarStartedSignal& signal) {
    // A repeated start leaves the existing bar and its progress as they are.
    if (signal.ManyInteractState == nullptr || FindBar(signal.ManyInteractState) != nullptr) {
        return;
    }
    _currentBars.push_back({.State = signal.ManyInteractState,
                            .Bar = &_tapableBarPool->Spawn(signal.ManyInteractState, signal.Value, signal.MaxValue)});
}

void TapableBarManager::OnUpdated(const TapableBarUpdatedSignal& signal) {
    if (TapableBar* bar = FindBar(signal.ManyInteractState)) {
        bar->SetProgress(signal.Value);
    }
}

void TapableBarManager::OnStoped(const TapableBarStopedSignal& signal) {
    if (const auto found = Find(signal.ManyInteractState); found != _currentBars.end()) {
        Release(found);
    }
}

void TapableBarManager::Release(std::vector<Entry>::const_iterator entry) {
    // The pointer is copied out first, as erase invalidates the iterator; the entry is gone before
    // the bar returns to the pool.
    TapableBar* bar = entry->Bar;
    _currentBars.erase(entry);
    _tapableBarPool->Despawn(*bar);
}

}  // namespace Game
